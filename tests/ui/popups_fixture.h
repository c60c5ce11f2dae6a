#pragma once
// The dialog queue on a root of a loop the test steps, under a clock that moves with the steps: English texts
// from the baked resources, a sound manager on a silent device whose plays the test can count, and either
// the game's own dialogs or small dialogs of the test's that write what happens to them into a journal.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../core/core_test_support.h"
#include "../engine/platform_temp_folder.h"
#include "core/app_storage.h"
#include "core/localization/localization_manager.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_output.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/number_format.h"
#include "engine/scene/loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "net/dialogs.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_simple_status.h"
#include "ui/dialogs/popups.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_option_button.h"

namespace popups_test {

// A dialog of the tests: it shows the request's "label" and writes "show <label>" when it does.
template <int Tag>
class TestDialog final : public ui::BasePopup {
public:
    explicit TestDialog(std::vector<std::string>& journal) : _journal(&journal) {}
    std::string shown;

protected:
    void OnDisplay(const ui::PopupTask& task) override {
        shown = task.GetParam<std::string>("label", "");
        _journal->push_back("show " + shown);
    }

private:
    std::vector<std::string>* _journal;
};

using DialogA = TestDialog<0>;
using DialogB = TestDialog<1>;
using DialogC = TestDialog<2>;
using Instant = TestDialog<3>;   // no animator: opens and closes at once
using Unlisted = TestDialog<4>;  // not under the queue object

class PopupsTest : public ::testing::Test {
protected:
    static constexpr int SCREEN_WIDTH = 1080;
    static constexpr int SCREEN_HEIGHT = 1920;

    void SetUp() override {
        engine::Log::SilenceSink();
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(LUDO_SHARE_DIR));
        engine::NumberFormat::SetDevice(engine::NumberFormat::EnUS());
        core::LocalizationManager::Reset();
        core::LocalizationManager::instance().load("en");
        core::SoundOutput::Install(device);
        ui::UIOptionButton::ResetTouch();
        ui::PopupSimpleStatus::showing_intended = false;
        loop.input().InjectScreen(SCREEN_WIDTH, SCREEN_HEIGHT, 0);

        std::vector<std::shared_ptr<const engine::AudioClip>> clips;
        for (const char* name : {"pop_window", "status_window", "confirm_window", "button_down", "button_out"})
            clips.push_back(engine::AudioClip::FromSamples(name, RATE, 1, std::vector<float>(RATE / 10, 0.5f)));
        sound = &Scene().CreateRoot("sound").AddComponent<core::SoundManager>(std::move(clips));

        root = &Scene().CreateRoot("--POPUPS--");
        engine::RectTransform::Of(*root);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        root->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        loop.scenes().Clear();
        core::SoundOutput::Install(nullptr);
        core::LocalizationManager::Reset();
        engine::Log::RestoreSink();
    }

    [[nodiscard]] engine::Scene& Scene() { return loop.scenes().ActiveScene(); }

    // The queue with the test's dialogs: A, B and C slide, Instant has no animator.
    void BuildTestDialogs() {
        queue = &root->AddComponent<ui::Popups>();
        AddTestDialog<DialogA>("A", true);
        AddTestDialog<DialogB>("B", true);
        AddTestDialog<DialogC>("C", true);
        AddTestDialog<Instant>("Instant", false);
        Started();
    }
    // The queue with the game's dialogs, as the loading scene builds it.
    void BuildGameDialogs() {
        theme = ui::Theme::Load(core::AppStorage::Resources(), fonts);
        ASSERT_TRUE(theme) << "the baked kit under " << LUDO_SHARE_DIR;
        ui::BuildPopups(*root, *theme);
        queue = root->GetComponent<ui::Popups>();
        Started();
    }

    // Requests the test dialog T; its callback writes "done <label>" and then runs `then`.
    template <typename T>
    void Request(ui::PopupPriority priority, const std::string& label, bool autoDismiss = true,
                 std::function<void()> then = {}) {
        auto params = std::make_shared<ui::PopupParams>();
        (*params)["label"] = label;
        (*params)["onComplete"] = ui::PopupAction([this, label, then] {
            journal.push_back("done " + label);
            if (then) then();
        });
        ui::Popups::Get<T>()->AddToQueue(priority, autoDismiss, std::move(params));
    }

    // Closes the dialog on screen with its own button's way out and lets it slide away.
    void CloseShown() {
        ASSERT_NE(queue->ShownPopup(), nullptr);
        queue->ShownPopup()->hide();
        Seconds(1);
    }

    // Closes every dialog in turn, the queue advancing after each.
    void CloseEverything() {
        for (int i = 0; i < 20 && queue->isThereAnyPopupShown(); ++i) CloseShown();
        EXPECT_FALSE(queue->isThereAnyPopupShown()) << "a dialog would not close";
    }

    // Steps the loop for `seconds` of frame time, moving the clock along.
    void Seconds(double seconds) {
        const int steps = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < steps; ++i) {
            clock.Advance(std::chrono::nanoseconds(16'666'667));
            loop.Step();
        }
    }

    // Sound effects started so far (each takes the next source of the pool).
    [[nodiscard]] std::size_t SoundsPlayed() {
        const std::size_t index = sound->poolIndex();
        played += (index + core::SoundManager::POOL_SIZE - lastIndex) % core::SoundManager::POOL_SIZE;
        lastIndex = index;
        return played;
    }
    [[nodiscard]] std::string LastSound() const {
        const auto& clip = sound->poolSource(sound->poolIndex()).clip();
        return clip ? clip->Name() : "";
    }

    static constexpr int RATE = 48000;
    TempFolder temp;
    engine::ManualClock clock;
    engine::ScopedClock useClock{clock};
    std::shared_ptr<engine::AudioDevice> device =
        std::make_shared<engine::AudioDevice>(engine::AudioDeviceOptions{.sampleRate = RATE, .output = false});
    engine::Loop loop;
    engine::FontLibrary fonts;
    std::unique_ptr<ui::Theme> theme;
    core::SoundManager* sound = nullptr;
    engine::Node* root = nullptr;
    ui::Popups* queue = nullptr;
    std::vector<std::string> journal;
    LogRecorder log;

private:
    template <typename T>
    void AddTestDialog(std::string name, bool slides) {
        engine::Node& dialog = root->AddChild(std::move(name));
        dialog.SetActive(false);
        dialog.AddComponent<T>(journal);
        if (slides) {
            // The game's slide over the parts it moves.
            engine::AddRectChild(dialog, "Shade");
            engine::AddRectChild(engine::AddRectChild(dialog, "Stage").node(), "Window");
            dialog.AddComponent<engine::Animator>(ui::popup_layout::SlideController());
        }
    }
    void Started() {
        queue->ClearAllIncludingCache();
        loop.Step();  // the queue starts
        (void)SoundsPlayed();
    }

    std::size_t played = 0;
    std::size_t lastIndex = core::SoundManager::POOL_SIZE - 1;
};

}  // namespace popups_test
