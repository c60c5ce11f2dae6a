#pragma once
// The die-number picker of the choose-the-number power-up: six faces, the chosen one blinking green. It opens
// on the six. Confirming shows the piece buttons of the pieces that face can move and answers the face index
// (0 to 5); aborting cancels the power-up in the turn controls and answers -1. A higher dialog hides it for a
// while without losing the choice.

#include <array>
#include <functional>

#include "engine/core/handle.h"
#include "engine/render/render_types.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "ui/dialogs/base_popup.h"

namespace gameplay {

class PopupPowerUpDieNumber final : public ui::BasePopup {
public:
    static constexpr ui::PopupPriority PRIORITY = ui::PopupPriority::HIGH;
    static constexpr int FACES = 6;
    static constexpr int SIX = 5;
    static constexpr int ABORTED = -1;
    // Seconds between two blinks of the chosen face.
    static constexpr float BLINK_SECONDS = 0.15f;

    static void show(std::function<void(int face)> callback);

    // The faces (index 0 to 5).
    void SetDie(int number);
    void ConfirmDie();
    void Abort();
    [[nodiscard]] bool IsVisible() const { return node().activeSelf(); }
    [[nodiscard]] int Selected() const { return _selected; }

    // Set by the builder: the frame behind each face, faces 1 to 6.
    std::array<engine::Handle<engine::Image>, FACES> diceFrames;
    // The gold ring round each face, shown round the chosen one.
    std::array<engine::Handle<engine::Node>, FACES> rings;
    engine::Color green{64 / 255.0f, 215 / 255.0f, 102 / 255.0f, 1};
    engine::Color white = engine::Color::White();
    float timer = 0;

protected:
    void OnDisplay(const ui::PopupTask& popupTask) override;
    void Update(float dt) override;

private:
    void Complete(const std::function<void(int)>& callback) const;
    // Lights the chosen face and rings it.
    void Paint();

    int _selected = SIX;
};

}  // namespace gameplay
