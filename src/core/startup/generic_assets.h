#pragma once
// Shared pictures and meshes the registry keeps for the whole run: the country flags by upper-case two-letter
// code (the seat avatars and player slots show them) and the die meshes of the start-up component.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/mesh.h"

namespace core {

class GenericAssets {
public:
    using MeshList = std::vector<std::shared_ptr<engine::Mesh>>;

    // Copies of the start-up component's lists (the same meshes in new lists).
    MeshList diceModels;
    MeshList diceHiddenModels;
    // Upper-case two-letter country code → its flag.
    std::map<std::string, engine::Sprite, std::less<>> country_flags;
    // The start-up component has given its meshes and loaded the flags.
    bool givenByStartup = false;

    void setDiceModels(std::span<const std::shared_ptr<engine::Mesh>> meshes,
                       std::span<const std::shared_ptr<engine::Mesh>> hiddenMeshes);

    // The flag of `code`, or null after a log line.
    [[nodiscard]] const engine::Sprite* getCountryFlag(std::string_view code) const;

    // Files `sprite` under the first two characters of its name in upper case. The first sprite of a code
    // wins; a later one is logged and dropped (returns false).
    bool addCountryFlag(const engine::Sprite& sprite);
    // The key a flag sprite is filed under.
    [[nodiscard]] static std::string FlagCode(std::string_view spriteName);
};

}  // namespace core
