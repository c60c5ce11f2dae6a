/*
 * Gives the core services a view of the table without tying them to the game scene. Each answer is
 * looked up at the moment of the call, so nothing is held on to when the scene goes.
 */
#include "gameplay/room/open_table_link.h"

#include "core/services/service_links.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/client/app_connection.h"

namespace gameplay {

namespace {

class SceneTable final : public core::OpenTable {
public:
    [[nodiscard]] bool Open() const override {
        const net::AppConnection* app = net::AppConnection::instance();
        return GamePlayAssetsManager::instance() != nullptr && app != nullptr && app->current_room != nullptr;
    }
    [[nodiscard]] bool Autoplay() const override {
        const GamePlayAssetsManager* scene = GamePlayAssetsManager::instance();
        return scene != nullptr && scene->IsAutoModeEnabled();
    }
    void SetAutoplay(bool on) override {
        if (GamePlayAssetsManager* scene = GamePlayAssetsManager::instance()) scene->SetAutoMode(on, true);
    }
};

}  // namespace

void InstallOpenTableLink() {
    // Static, so the address handed to Install stays valid after this function returns.
    static SceneTable table;
    core::ServiceLinks::Install(&table);
}

}  // namespace gameplay
