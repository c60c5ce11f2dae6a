#pragma once
// One tile of the power-up dialogs: a coloured tile with its pictogram and a pill for its price or count, in
// one of three looks: normal, glowing (a gold ring round it) and disabled (greyed). While `flashing`, the look
// swaps between glow and normal every quarter of a second, which the ring shows as a pulse. A tap fires
// `onChosen` with the tile's power-up once the press has played; on a disabled tile it plays the button's
// sounds and squeeze and chooses nothing.

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace gameplay {

class PowerUpOption final : public engine::Component {
public:
    enum class Look { Normal, Glow, Disabled };

    static constexpr float FLASH_PERIOD = 0.25f;
    // The ring's strength in the normal half of a flash.
    static constexpr float DIM_GLOW = 0.45f;
    // The pictogram's opacity on a disabled tile.
    static constexpr float DISABLED_PICTOGRAM = 0.55f;

    // The power-up the tile stands for (a `Domain::PowerUp` id).
    int PowerUpIndex = 0;
    bool flashing = false;
    bool disabled = false;
    engine::Signal<int> onChosen;

    // Set by the builder.
    engine::Handle<engine::Image> face;
    engine::Handle<engine::Node> glow;        // the ring
    engine::Handle<engine::Label> pictogram;  // faded with the tile
    engine::Handle<engine::Label> price;      // the price or the count
    engine::Handle<engine::Node> priceHolder;
    engine::Color normalColour = engine::Color::White();
    engine::Color disabledColour = engine::Color::White();

    [[nodiscard]] Look look() const { return _look; }
    void SetAsDisabled();
    // The normal look, or the disabled one while disabled.
    void ResetImage();
    void SetGlowImage();
    // The tile's price in coins; its pill shows only when there is one.
    void SetPrice(std::int64_t coins);
    // A text in the pill (a count), or no pill for an empty text.
    void SetBadge(const std::string& text);
    // The tap, after the press has played.
    void Tapped();

protected:
    void Update(float dt) override;

private:
    void Show(Look look);

    Look _look = Look::Normal;
    float _flashingTimer = 0;
};

}  // namespace gameplay
