#pragma once
// A component that writes every notice it gets into a shared journal, with optional per-notice actions, so a
// test can read the order of a node's life as a list of lines.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine::testing {

struct Journal {
    std::vector<std::string> lines;
    void Write(std::string line) { lines.push_back(std::move(line)); }
    // The lines written since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string tag) : _journal(&journal), _tag(std::move(tag)) {}

    std::function<void()> onAwake, onStart, onUpdate, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void Start() override { Note("Start", onStart); }
    void OnEnable() override { Note("OnEnable", {}); }
    void OnDisable() override { Note("OnDisable", {}); }
    void Update(float) override { Note("Update", onUpdate); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(1)" : "Focus(0)", {}); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(1)" : "Pause(0)", {}); }
    void OnApplicationQuit() override { Note("Quit", {}); }

private:
    void Note(const char* notice, const std::function<void()>& action) {
        _journal->Write(_tag + "." + notice);
        if (action) action();
    }

    Journal* _journal;
    std::string _tag;
};

}  // namespace engine::testing
