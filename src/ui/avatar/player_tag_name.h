#pragma once
// The name tag of the seat whose turn it is: a frame with the player's name that appears some seconds into
// the turn, after blinking for a while, so a player who waits knows whose move it is. Hidden at once when
// the turn moves on.

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ui {

class PlayerTagName final : public engine::Component {
public:
    // Seconds from the start of a turn until the tag stays on.
    static constexpr float SHOW_DELAY = 4;
    // Over the last second before it stays, the tag flips on and off every this many seconds.
    static constexpr float BLINK_WINDOW = 1;
    static constexpr float BLINK_PERIOD = 0.1f;
    // The name of a seat nobody holds.
    static constexpr std::string_view NO_NAME = "- - -";

    [[nodiscard]] static bool IsValidPlayerName(std::string_view name) { return !name.empty() && name != NO_NAME; }

    // Shows `name` in the tag; the tag's frame and text are on exactly when it is a player's name.
    void SetPlayerName(const std::string& name);
    // Hides the tag; with `visible` and a player's name, starts the delay that shows it.
    void ShowDelayed(bool visible);
    // Frame and text off, no delay, the tag's node inactive.
    void Hide();

    [[nodiscard]] float delay() const { return _delay; }

    engine::Handle<engine::Label> playerName;
    engine::Handle<engine::Image> frame;

protected:
    void Update(float dt) override;

private:
    void SetShown(bool shown);
    [[nodiscard]] bool Shown() const;

    float _delay = 0;
    float _flashing = 0;
};

}  // namespace ui
