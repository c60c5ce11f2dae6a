#pragma once
// The game's button: a press that shrinks the picture and swaps it for its pressed drawing, the button sounds,
// and a click that runs either at once or when the short press animation has played. All buttons share one
// touch lock: while a button is held, or for 0.2 s after any button was touched, a second button's click is
// refused, and the carousels refuse drags. Built on the engine's pointer events, not on engine::Button.

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/render/atlas.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace ui {

class UIOptionButton : public engine::Component, public engine::PointerHandler {
public:
    // Length of the press animation, seconds.
    static constexpr float TIME_LIMIT = 0.1f;
    // Picture scale while pressed.
    static constexpr float DOWN_SCALE = 0.95f;
    // How far the picture grows back during the press animation (0.95 → 0.98, then the rest scale).
    static constexpr float RELEASE_GROWTH = 0.03f;
    // Seconds after a button touch during which other buttons and the carousels are locked.
    static constexpr double TOUCH_LOCK_SECONDS = 0.2;

    // True while some button is held down, or less than TOUCH_LOCK_SECONDS of real time have passed since the
    // last button touch.
    [[nodiscard]] static bool TouchInUse();
    // Forgets the held button and puts the last touch at time 0.
    static void ResetTouch();
    // Forgets the button of the touch window and starts the lock afresh from now.
    static void resetLastTouch();

    // The picture, looked up on the button's node when not set; its scale is then the rest scale.
    engine::Image* GetImage();

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnPointerClick(const engine::PointerEventData& event) override;

    // Released and pressed pictures; either may be absent.
    std::optional<engine::Sprite> imageUP, imageDown;
    // True: the click action runs on the click; false: when the press animation ends.
    bool invokeOnClick = false;
    engine::Signal<> onClick;
    bool checkLastTouchTime = true;
    bool animateScale = true;
    bool playSounds = true;
    // Which option the button stands for, for the menu graph's tasks.
    int index = 0;
    engine::Handle<engine::Image> img;
    // The finger is still on the button.
    bool pointerInside = false;
    // Seconds left of the press animation.
    float timer = 0;
    glm::vec3 initialScale{1.0f};

    // The touch lock, shared by every button for the whole run. Times are the engine's scaled seconds.
    static inline double lastTouchTime = 0;
    static inline engine::Handle<UIOptionButton> AnyButtonPressed;
    static inline engine::Handle<UIOptionButton> lastTouchButton;

protected:
    void Update(float dt) override;
    // A button switched off while held lets go, as if the finger had slid off it (without the sound).
    void OnDisable() override;

private:
    void RecordTouch();
    // The finger is lifted (or the button switched off): the held look goes unless a click follows.
    void Release(bool withSound);
    void RunClick();
    void ShowReleased();
    void PlaySound(std::string_view sound) const;

    bool _scaleRecorded = false;
    // This press was taken (the pressed look is shown and the button holds the lock).
    bool _held = false;
    // Lifted over the button: the click comes in the same dispatch, unless a drag took the press.
    bool _awaitingClick = false;
};

}  // namespace ui
