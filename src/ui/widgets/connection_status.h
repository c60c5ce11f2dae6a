#pragma once
// The connection-quality bars of the top bar: how long the server took to answer the last package, in five
// levels, a blinking "no link" sign while the client is disconnected, and a pulse each time a keep-alive goes
// out. Nothing shows during an offline game or when no TCP client exists. Tapping it opens the server-ping
// dialog, whose "reset" sends the start-up request again or rebuilds the link.

#include <array>
#include <cstdint>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui/widgets/ui_option_button.h"

namespace ui {

class ConnectionStatus : public engine::Component {
public:
    enum class Latency : std::uint8_t { Excellent, Good, Okish, Low, Bad };
    static constexpr int LATENCY_LEVELS = 5;

    // The level of a package latency in seconds: below 0.25 excellent, 0.5 good, 1 okish, 1.5 low, else bad.
    [[nodiscard]] static Latency LevelOf(float seconds);

    // Frames the disconnected sign is shown, then hidden, in turn.
    static constexpr int BLINK_FRAMES = 10;
    // The frame counter wraps to 0 here.
    static constexpr int COUNTER_WRAP = 2147483646;

    // What the sign is to show of the link in a frame.
    struct Link {
        bool present = false;  // a TCP client exists and no offline game runs
        bool ready = false;    // it is connected and identified
        float latency = 0;     // of its last package, seconds
    };
    // Shows `link` for one frame: nothing, the bars of its latency, or the disconnected sign, which blinks ten
    // frames on and ten off over the frames it is shown.
    void Show(const Link& link);

    // Opens the server-ping dialog (bound to `button`).
    void ButtonClick();
    // The dialog's "reset".
    void ResetConnectionClick();

    engine::Handle<engine::Animator> pulse;
    engine::Handle<UIOptionButton> button;
    engine::Handle<engine::Node> latencyExcellent, latencyGood, latencyOkish, latencyLow, latencyBad;
    engine::Handle<engine::Node> latencyDisconnected;

protected:
    void Update(float dt) override;

private:
    [[nodiscard]] engine::Node* Picture(Latency level) const;

    int _counter = 0;
};

}  // namespace ui
