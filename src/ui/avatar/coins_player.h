#pragma once
// The local player's coins beside an avatar: a counter that counts to each new balance with the coin sound.
// Once connected to the player's data it follows every change of the balance while it is enabled.

#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "ui/widgets/counter_text.h"

namespace ui {

class CoinsPlayer final : public engine::Component {
public:
    // The counter's node is active.
    [[nodiscard]] bool visible() const;
    void setVisible(bool visible);

    [[nodiscard]] std::int64_t value() const { return _value; }
    // Stores the balance and counts the label to it (as a 32-bit number).
    void setValue(std::int64_t value);

    // Shows the counter and follows the local player's balance from now on.
    void connectToData();

    engine::Handle<engine::Image> icon;
    engine::Handle<CounterText> amount;
    // Whether the balance is read again each time the counter is enabled (else only once the start-up
    // reply has arrived).
    bool refreshOnAwake = true;
    bool listeningToChange = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void StopListening();

    std::int64_t _value = 0;
    bool _localPlayer = false;
    engine::Connection _coinsChange;
};

}  // namespace ui
