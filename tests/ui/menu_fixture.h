#pragma once
// The game's dialog queue (see popups_fixture.h) with a fresh player record and stored preferences, the
// protocol constants of the net tests, and, when a test asks for it, the menu scene's listener beside a
// connection owner whose TCP clients run stepped: `PumpClient` turns their timer and reader by hand, so the
// offline host answers within the frame that follows.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/data/data_loader.h"
#include "core/prefs/game_configuration.h"
#include "net/client/app_connection.h"
#include "net/support/net_settings.h"
#include "popups_fixture.h"
#include "ui/dialogs/popup_local_game.h"
#include "ui/menu/main_menu_communication_proxy.h"

namespace menu_test {

class MenuTest : public popups_test::PopupsTest {
protected:
    void SetUp() override {
        test_support::UseNetTestSettings();
        PopupsTest::SetUp();
        core::DataLoader::Reset();
        core::GameConfiguration::ResetForNewRun();
        BuildGameDialogs();
    }
    void TearDown() override {
        PopupsTest::TearDown();
        core::DataLoader::Reset();
        core::GameConfiguration::ResetForNewRun();
    }

    [[nodiscard]] static ui::PopupLocalGame& LocalGame() { return *ui::Popups::Get<ui::PopupLocalGame>(); }

    // The connection owner (its clients stepped) and the menu's listener, started.
    ui::MainMenuCommunicationProxy& StartMenu() {
        app = &Scene().CreateRoot("--CONNECTION--").AddComponent<net::AppConnection>();
        app->clientThreads = net::KelmTCPClient::Threads::Stepped;
        // The start-up request goes to a port that refuses at once; its failure is waited for, so that the
        // status it holds up comes and goes before the test begins.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (app->httpManager->GetStartupRequest()->IsLoading() && std::chrono::steady_clock::now() < deadline) {
            loop.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        proxy = &Scene().CreateRoot("MenuListener").AddComponent<ui::MainMenuCommunicationProxy>();
        Seconds(1);
        return *proxy;
    }

    // Stands in for the game scene and notes every scene loaded from now on.
    void WatchSceneLoads() {
        loop.scenes().Register(std::string(ui::MainMenuCommunicationProxy::GAME_PLAY_SCENE),
                               [](engine::Scene& scene) { scene.CreateRoot("Board"); });
        loop.scenes().sceneLoaded.Connect([this](engine::Scene& scene) { loaded.push_back(scene.name()); }, *root);
    }

    // One turn of the current client's timer (the flush to the host) and reader (the host's answers).
    void PumpClient() {
        if (!app || !app->tcp_client) return;
        app->tcp_client->TimerTurn();
        app->tcp_client->ReaderTurn();
    }

    // The shown text of the label under `path` of the dialog on screen.
    [[nodiscard]] std::string ShownText(std::string_view name) const {
        const ui::BasePopup* shown = queue->ShownPopup();
        if (shown == nullptr) return {};
        const engine::Node* node = shown->node().Find(name);
        const auto* label = node ? node->GetComponent<engine::Label>() : nullptr;
        return label ? label->text() : std::string();
    }

    net::AppConnection* app = nullptr;
    ui::MainMenuCommunicationProxy* proxy = nullptr;
    std::vector<std::string> loaded;
};

}  // namespace menu_test
