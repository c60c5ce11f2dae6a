/*
 * Builds an identity from a JSON profile. Load reads the file and leaves parsing and checking to
 * FromJson, then adds the picture, whose failure does not cost the identity.
 */
#include "platform/test_identity.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace platform {

namespace {

constexpr std::string_view LOG_SOURCE = "TestIdentity";

std::string TextField(const nlohmann::json& profile, const char* name) {
    const auto found = profile.find(name);
    // A missing field and one that is not text both give an empty string, so a numeric id such as
    // 42 is refused by FromJson just like an absent one.
    return found != profile.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::optional<TestIdentity> TestIdentity::FromJson(const std::string& profileJson) {
    // The last argument turns exceptions off; malformed text comes back as a discarded value
    // instead.
    const nlohmann::json profile = nlohmann::json::parse(profileJson, nullptr, false);
    if (profile.is_discarded() || !profile.is_object()) {
        engine::Log::Error(LOG_SOURCE, "the test identity's profile is not a JSON object");
        return std::nullopt;
    }
    TestIdentity identity;
    // The text is kept whole because graph requests may need fields that are not picked out below.
    identity.profileJson = profileJson;
    identity.id = TextField(profile, "id");
    identity.firstName = TextField(profile, "first_name");
    identity.email = TextField(profile, "email");
    if (identity.id.empty()) {
        engine::Log::Error(LOG_SOURCE, "the test identity's profile has no text \"id\"");
        return std::nullopt;
    }
    return identity;
}

std::optional<TestIdentity> TestIdentity::Load(const std::filesystem::path& profile,
                                               const std::filesystem::path& picture) {
    // Binary mode keeps the bytes as written, without line-end translation.
    std::ifstream in(profile, std::ios::binary);
    if (!in) {
        engine::Log::Error(LOG_SOURCE, "cannot read the test identity's profile {0}", profile.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto identity = FromJson(text.str());
    if (identity && !picture.empty()) identity->picture = Picture::Load(picture);
    return identity;
}

}  // namespace platform
