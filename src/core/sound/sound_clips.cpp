/*
 * Finds a clip by name in a cache that is filled first by Add and then from the resource files on
 * demand. Failed look-ups are cached as null, so a missing file is searched for once and later
 * calls go straight to the silent result.
 */
#include "core/sound/sound_clips.h"

#include "core/app_storage.h"
#include "engine/core/log.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "SoundManager";

}  // namespace

void SoundClips::Add(std::span<const std::shared_ptr<const engine::AudioClip>> clips) {
    // emplace keeps an existing entry, even a null one left by Find, so scene clips must be added
    // before their names are first looked up.
    for (const auto& clip : clips)
        if (clip) _clips.emplace(clip->Name(), clip);
}

std::shared_ptr<const engine::AudioClip> SoundClips::Find(const std::string& name, std::string_view what) {
    auto found = _clips.find(name);
    if (found == _clips.end()) found = _clips.emplace(name, Load(name)).first;
    if (found->second) return found->second;
    std::string report = std::string(what) + " " + name;
    if (_reported.insert(report).second) engine::Log::Error(LOG_SOURCE, "Unable to play {0}", report);
    return nullptr;
}

std::shared_ptr<const engine::AudioClip> SoundClips::Load(const std::string& name) const {
    const engine::Resources& resources = AppStorage::Resources();
    engine::ClipLoad loaded;
    // Effects are tried first, so a name present in both folders gives the effect.
    if (auto file = resources.Find(std::string(EFFECTS_FOLDER) + name, {".wav"})) {
        loaded = engine::AudioClip::LoadWavFile(name, *file);
    } else if (auto track = resources.Find(std::string(MUSIC_FOLDER) + name, {".wav"})) {
        loaded = engine::AudioClip::OpenWavStream(name, *track);
    } else {
        return nullptr;
    }
    if (!loaded) engine::Log::Error(LOG_SOURCE, "{0}", loaded.error);
    return loaded.clip;
}

}  // namespace core
