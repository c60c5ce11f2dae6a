#include "gameplay/hud/landscape_detector.h"

#include "engine/input/input.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/dialogs/popups.h"

namespace gameplay {

void LandscapeDetector::Update(float /*dt*/) {
    const engine::Input& input = engine::Input::Current();
    if (input.ScreenWidth() == screenWidth) return;
    screenWidth = input.ScreenWidth();
    screenHeight = input.ScreenHeight();
    const bool landscape = screenHeight > 0 &&
                           static_cast<float>(screenWidth) / static_cast<float>(screenHeight) > LANDSCAPE_RATIO &&
                           portraid;
    Apply(!landscape);
}

void LandscapeDetector::Apply(bool portrait) {
    const float match = portrait ? PORTRAIT_MATCH : LANDSCAPE_MATCH;
    if (engine::CanvasScaler* scaler = scaler1.get()) scaler->SetMatchWidthOrHeight(match);
    if (engine::CanvasScaler* scaler = scaler2.get()) scaler->SetMatchWidthOrHeight(match);
    if (ui::Popups* popups = ui::Popups::instance())
        if (auto* scaler = popups->node().GetComponent<engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(match);
    if (engine::Camera* camera = cam.get())
        camera->fieldOfView = portrait ? PORTRAIT_FIELD_OF_VIEW : LANDSCAPE_FIELD_OF_VIEW;
    if (engine::Node* panel = paneltopPortrait.get()) panel->SetActive(portrait);
    if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance())
        if (engine::Label* waiting = registry->waitingForOthers.get()) waiting->SetEnabled(portrait);
    portraid = portrait;
}

}  // namespace gameplay
