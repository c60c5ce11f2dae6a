/*
 * Watches the screen size every frame and, when it changes, sets the canvases, the camera, the top
 * panel and the waiting label for the new shape. Apply sets every value outright from one flag, so
 * repeating it gives the same layout, and it skips any target that is absent.
 */
#include "gameplay/hud/landscape_detector.h"

#include "engine/input/input.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/dialogs/popups.h"
#include "ui/theme/screen_shape.h"

namespace gameplay {

void LandscapeDetector::Update(float /*dt*/) {
    const engine::Input& input = engine::Input::Current();
    // The stored size starts at 0 by 0, so the first Update with a real screen applies a layout
    // even if the screen never turns.
    if (input.ScreenWidth() == screenWidth && input.ScreenHeight() == screenHeight) return;
    screenWidth = input.ScreenWidth();
    screenHeight = input.ScreenHeight();
    Apply(!IsLandscape(screenWidth, screenHeight));
}

bool LandscapeDetector::IsLandscape(std::int32_t width, std::int32_t height) {
    return ui::IsLandscape({static_cast<float>(width), static_cast<float>(height)});
}

void LandscapeDetector::Apply(bool portrait) {
    const float match = portrait ? PORTRAIT_MATCH : LANDSCAPE_MATCH;
    if (engine::CanvasScaler* scaler = scaler1.get()) scaler->SetMatchWidthOrHeight(match);
    if (engine::CanvasScaler* scaler = scaler2.get()) scaler->SetMatchWidthOrHeight(match);
    // The popups have a canvas of their own, which must be matched too or dialogs would scale
    // differently from the game screen.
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
