/*
 * Stores the die meshes and files flag sprites under a key taken from their names. Adding
 * normalises the key through FlagCode, whereas looking up uses the code as given, so callers must
 * pass it in upper case.
 */
#include "core/startup/generic_assets.h"

#include <cctype>

#include "engine/core/log.h"

namespace core {

namespace {
constexpr std::string_view LOG_SOURCE = "GenericAssets";
constexpr std::size_t CODE_LENGTH = 2;
}  // namespace

void GenericAssets::setDiceModels(std::span<const std::shared_ptr<engine::Mesh>> meshes,
                                  std::span<const std::shared_ptr<engine::Mesh>> hiddenMeshes) {
    diceModels.assign(meshes.begin(), meshes.end());
    diceHiddenModels.assign(hiddenMeshes.begin(), hiddenMeshes.end());
}

const engine::Sprite* GenericAssets::getCountryFlag(std::string_view code) const {
    // The pointer refers into the map: adding flags keeps it valid, clearing the map does not.
    if (auto found = country_flags.find(code); found != country_flags.end()) return &found->second;
    engine::Log::Info(LOG_SOURCE, "COUNTRY FLAG NOT FOUND [{0}]", code);
    return nullptr;
}

std::string GenericAssets::FlagCode(std::string_view spriteName) {
    // A shorter name gives a shorter key, and an empty one an empty key.
    std::string code(spriteName.substr(0, CODE_LENGTH));
    // toupper is undefined for negative values, hence the unsigned char step.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

bool GenericAssets::addCountryFlag(const engine::Sprite& sprite) {
    std::string code = FlagCode(sprite.name);
    if (country_flags.contains(code)) {
        engine::Log::Info(LOG_SOURCE, "existing country code flag {0}", code);
        return false;
    }
    country_flags.emplace(std::move(code), sprite);
    return true;
}

}  // namespace core
