/*
 * Collects the child nodes as windows at the start, then flips one each time a randomly drawn
 * pause runs out.
 */
#include "gameplay/effects/background_windows.h"

namespace gameplay {

void BackgroundWindows::Start() {
    windows.clear();
    for (engine::Node* child : node().Children()) {
        child->SetActive(true);
        windows.emplace_back(child);
    }
}

void BackgroundWindows::Update(float dt) {
    // The timer starts at 0, so the first Update already flips a window.
    timer -= dt;
    if (timer > 0) return;
    timer = _random.Range(MIN_PAUSE, MAX_PAUSE);
    if (windows.empty()) return;
    if (engine::Node* window =
            windows[static_cast<std::size_t>(_random.Range(0, static_cast<int>(windows.size())))].get())
        window->SetActive(!window->activeSelf());
}

}  // namespace gameplay
