#pragma once
// The sound manager's clips by name: those the scene hands over, then the baked files among the resources,
// "audio/sfx/<name>.wav" held whole in memory and "audio/music/<name>.wav" streamed while it plays. A file is
// read on its first use and kept; a name with no clip is reported once and stays silent.

#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio_clip.h"

namespace core {

class SoundClips {
public:
    static constexpr std::string_view EFFECTS_FOLDER = "audio/sfx/";
    static constexpr std::string_view MUSIC_FOLDER = "audio/music/";

    // Clips named by their event or variant name; a later clip of a name already held is ignored.
    void Add(std::span<const std::shared_ptr<const engine::AudioClip>> clips);

    // The clip of `name`, or none after the error "Unable to play <what> <name>" (once per name and what).
    std::shared_ptr<const engine::AudioClip> Find(const std::string& name, std::string_view what);

private:
    std::shared_ptr<const engine::AudioClip> Load(const std::string& name) const;

    std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> _clips;  // null: no such clip
    std::set<std::string, std::less<>> _reported;
};

}  // namespace core
