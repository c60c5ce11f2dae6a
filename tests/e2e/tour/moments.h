#pragma once
// The moments of a game worth a picture, read off the game scene's board while the walk steps frames. They
// only tell when to save; the walk never acts through them.

namespace e2e {
class Game;
}

namespace tour::moments {

// A captured piece is on its way back to jail.
[[nodiscard]] bool CaptureUnderWay();
// The board is at rest with two pieces of `seat` on the same ring cell.
[[nodiscard]] bool StackAtRest(const e2e::Game& game, int seat);
// A fireball flies and has left its caster's cell behind: two cells flown, or one on a short flight. It
// follows one flight from its first frame, so it is checked every frame.
class FireballInFlight {
public:
    [[nodiscard]] bool operator()();

private:
    int _start = -1;  // the ring cell the flight followed left from; -1 while none flies
};
// A piece of the local seat stands on the ring, where a fireball can be cast from.
[[nodiscard]] bool LocalPieceOnTheRing();

}  // namespace tour::moments
