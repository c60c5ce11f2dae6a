#pragma once
// The fireball power-up in flight: a ball of fire that leaves its caster's cell and flies along the ring, one
// cell at a time and ever faster, to the cell the board chose. There it burns every piece standing on the
// cell back to jail, unless the cell is a safe one or empty, in which case it fizzles out in a puff. The board
// reads `IsRunning()` to hold the next state until the flight and its captures are over.
//
// The object carries its trail (`particles`, emitting while it flies), the glowing ball (`head`) and the burst
// it makes on a hit (`burst`); the builder makes all three.

#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "gameplay/board/pieces/kavrex_character.h"

namespace gameplay {

class Cell;

class Fireball final : public engine::Component {
public:
    using TeamColour = KavrexCharacter::TeamColour;
    static constexpr int RING = 48;
    // The farthest a fireball flies, in cells.
    static constexpr int MAX_STEPS = 11;
    // The flight's timer drops by this at each cell (a quarter of the way counts one whole cell).
    static constexpr float TIME_LIMIT = 0.25f;
    static constexpr float START_SPEED = 0.5f;
    static constexpr float ACCELERATION = 0.1f;  // per frame
    static constexpr float TOP_SPEED = 4;

    enum class State : int { MOVING = 0, TELEPORTING = 1, END = 2 };

    engine::Handle<engine::ParticleSystem> particles;
    // The ball itself, hidden once it hits, and the burst of the hit.
    engine::Handle<engine::Node> head;
    engine::Handle<engine::ParticleSystem> burst;

    float timer = 0;
    TeamColour team = TeamColour::Yellow;
    std::array<Cell*, RING> cells{};
    // Shared board indices; `to` may pass 47 and is taken modulo 48.
    int from = 0, to = 0;
    float speed = START_SPEED;
    State state = State::END;
    // The cell it flies to next, or none before the first step.
    Cell* dest = nullptr;

    // Starts a flight from shared index `from` to `to` over the board's ring cells.
    void Show(TeamColour colour, const std::array<Cell*, RING>& ring, int fromIndex, int toIndex);
    [[nodiscard]] bool IsRunning() const { return state != State::END; }

    // The pieces the hit sends to jail, while they fly there.
    [[nodiscard]] const std::vector<engine::Handle<KavrexCharacter>>& victims() const { return _victims; }

protected:
    void Update(float dt) override;

private:
    void Fly(float dt);
    void Arrive();
    void End();
    [[nodiscard]] Cell* RingCell(int index) const;

    std::vector<engine::Handle<KavrexCharacter>> _victims;
};

}  // namespace gameplay
