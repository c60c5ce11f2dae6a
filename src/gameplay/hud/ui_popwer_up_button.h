#pragma once
// The power-up button of the power-up dialogs and of the game screen: a press shrinks it a little with a
// sound, and its action fires a tenth of a second after the tap, while it grows back; it can blink between its
// glow and normal looks to call for attention (twice as fast when urgent), and a disabled button shows its
// disabled look and, though it still answers a tap with its sounds, fires nothing.

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/render/atlas.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace gameplay {

class UIPopwerUpButton final : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float TIME_LIMIT = 0.1f;
    static constexpr float DOWN_SCALE = 0.97f;
    static constexpr float FLASH_SECONDS = 0.25f;

    // The power-up it stands for, read by its owners.
    int PowerUpIndex = 0;
    engine::Handle<engine::Label> price;
    engine::Signal<> onClick;
    std::optional<engine::Sprite> spriteGlow, spriteNormal, spriteDisabled;
    bool flashing = false;
    bool disabled = false;
    bool fast_flashing = false;
    // Its own image when not set.
    engine::Handle<engine::Image> img;
    bool pointerInside = false;
    // The click delay left.
    float timer = 0;
    float flashingTimer = 0;
    // Taken from the image the first time (zero until then).
    glm::vec3 initialScale{0};

    void SetAsDisabled();
    void ResetImage();
    void SetGlowImage();
    void initImage();
    void extractImage();
    [[nodiscard]] static float ease(float start, float end, float value) {
        return (end - start) * value * value + start;
    }

    // Which look the image shows.
    [[nodiscard]] bool ShowsGlow() const { return Shows(spriteGlow); }
    [[nodiscard]] bool ShowsNormal() const { return Shows(spriteNormal); }
    [[nodiscard]] bool ShowsDisabled() const { return Shows(spriteDisabled); }

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnPointerClick(const engine::PointerEventData& event) override;

protected:
    void Start() override { extractImage(); }
    void Update(float dt) override;

private:
    void SetLook(const std::optional<engine::Sprite>& look);
    [[nodiscard]] bool Shows(const std::optional<engine::Sprite>& look) const;
    void SetScale(float factor);
};

}  // namespace gameplay
