#pragma once
// The panel of the twelve emote buttons, opened from the chat bubble over one of the local seat's pieces. A
// tap on an emote sends it to the table for that piece and closes the panel; the table shows it over the
// piece, to the sender too. The panel grows out of the bubble and shrinks back, and it is hidden while
// closed.

#include <array>
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "rules/domain.h"

namespace gameplay {

class EmotesPanel final : public engine::Component {
public:
    using PieceDecision = LudoLogicCodes::PieceDecision;
    static constexpr int EMOTES = 12;
    // Seconds to open or close.
    static constexpr float OPEN_SECONDS = 0.15f;

    // Set by the builder: what grows and shrinks (the panel's own node when not set).
    engine::Handle<engine::Node> window;
    bool hideOnIdleEnters = false;
    bool isIdle = true;
    // The local piece index the next emote is sent for.
    std::uint8_t piece = 0;

    // Open or closed; the panel follows over OPEN_SECONDS.
    [[nodiscard]] bool state() const { return _state; }
    void toggleEmotes();
    // Opens the panel for that piece; nothing for NONE.
    void Show(PieceDecision decision);
    void Close() { SetState(false); }
    // Emote button `index` (0..11).
    void broadcastEmote(int index);
    void onIdleEnter();
    void onIdleLeave() { isIdle = false; }

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void SetState(bool open);
    engine::Node& Window();

    bool _state = false;
    float _openness = 0;
};

}  // namespace gameplay
