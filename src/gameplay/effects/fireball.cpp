/*
 * Flies a ball over the ring cells and settles what happens where it lands. Show loads the route
 * and sets MOVING, and Fly advances the node until Arrive decides the outcome. A hit goes through
 * TELEPORTING, which waits for the burnt pieces, while a miss goes straight to END. End also
 * deactivates the node, so Show has to activate it again for the next flight.
 */
#include "gameplay/effects/fireball.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "core/game_utils.h"
#include "core/sound/sound_manager.h"
#include "gameplay/board/cell.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay {

namespace {

void Play(std::string_view sound) {
    if (core::SoundManager* manager = core::SoundManager::instance()) manager->play(sound);
}

// Every particle system at or below `root`: started afresh, or stopped.
void PlayAll(engine::Node* root) {
    if (!root) return;
    for (engine::ParticleSystem* system : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->Clear();
        system->Play();
    }
}
void StopAll(engine::Node* root, bool clear) {
    if (!root) return;
    for (engine::ParticleSystem* system : root->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->Stop(clear);
}

glm::vec3 PlaceOf(const Cell* cell) {
    return cell && cell->transform ? cell->transform->transform().WorldPosition() : glm::vec3(0);
}

}  // namespace

// The double modulo also wraps negative indices: 50 gives 2 and -1 gives 47.
Cell* Fireball::RingCell(int index) const { return cells[static_cast<std::size_t>(((index % RING) + RING) % RING)]; }

void Fireball::Show(TeamColour colour, const std::array<Cell*, RING>& ring, int fromIndex, int toIndex) {
    team = colour;
    cells = ring;
    from = fromIndex;
    to = toIndex;
    dest = nullptr;
    _victims.clear();
    node().SetActive(true);
    node().transform().SetWorldPosition(PlaceOf(RingCell(from)));
    engine::Node* ball = head.get();
    if (ball) ball->SetActive(true);
    PlayAll(ball);
    if (engine::ParticleSystem* trail = particles.get()) PlayAll(&trail->node());
    // Clears what an earlier hit may have left, as the same object is flown again.
    if (engine::ParticleSystem* hit = burst.get()) StopAll(&hit->node(), true);
    timer = 0;
    speed = START_SPEED;
    Play(core::SoundManager::SOUND_FIREWORK_ROCKET_LAUNCH);
    state = State::MOVING;
}

void Fireball::Update(float dt) {
    switch (state) {
        case State::MOVING:
            Fly(dt);
            break;
        case State::TELEPORTING:
            // An empty handle counts as finished, so a piece that no longer exists cannot hold up
            // the end.
            if (std::none_of(_victims.begin(), _victims.end(), [](const engine::Handle<KavrexCharacter>& piece) {
                    return piece && piece->IsTeleportingToJail();
                }))
                End();
            break;
        case State::END:
            break;
    }
}

void Fireball::Fly(float dt) {
    timer += dt * speed;
    // Speed scales the timer, not the distance: at the top speed of 4 a cell takes 0.25 / 4 =
    // 0.0625 seconds.
    speed = std::min(speed + ACCELERATION, TOP_SPEED);
    const float t = timer / TIME_LIMIT;
    // Indices are compared unwrapped, so a flight from 45 to 50 runs five cells and ends on ring
    // cell 2.
    if (from < to) {
        dest = RingCell(from + 1);
        node().transform().SetWorldPosition(
            glm::mix(PlaceOf(RingCell(from)), PlaceOf(dest), std::clamp(t, 0.0f, 1.0f)));
        if (t >= 1) {
            ++from;
            // The remainder carries over into the next cell, and at most one cell is passed per
            // frame.
            timer -= TIME_LIMIT;
        }
    }
    // t still holds the value from before the subtraction, so the ball arrives in the same frame
    // it completes the last cell.
    if (from >= to && t >= 1) Arrive();
}

void Fireball::Arrive() {
    // With from equal to to no step has set dest, so the target cell is looked up here.
    if (!dest) dest = RingCell(to);
    if (!dest) {
        End();
        return;
    }
    if (!dest->pieces.empty() && !core::GameUtils::isSafeCell(dest->Id())) {
        // Looping over a copy keeps the iteration valid if teleportToJail changes the cell's own
        // list.
        for (KavrexCharacter* piece : std::vector<KavrexCharacter*>(dest->pieces)) {
            _victims.emplace_back(piece);
            piece->teleportToJail();
        }
        Play(core::SoundManager::SOUND_TELEPORT1);
        if (engine::Node* ball = head.get()) ball->SetActive(false);
        if (engine::ParticleSystem* trail = particles.get()) StopAll(&trail->node(), false);
        if (engine::ParticleSystem* hit = burst.get()) PlayAll(&hit->node());
        state = State::TELEPORTING;
        return;
    }
    if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance()) registry->ShowPuff(PlaceOf(dest));
    End();
}

void Fireball::End() {
    state = State::END;
    node().SetActive(false);
}

}  // namespace gameplay
