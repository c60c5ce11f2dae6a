#pragma once
// The identity the desktop's log-ins sign in as: a JSON profile in the form the social network's graph
// answers ("id", "first_name" and, optionally, "email" and the other profile fields) and an optional picture.
// Without one, every log-in of the desktop reports that it is not available.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/picture.h"

namespace platform {

struct TestIdentity {
    std::string profileJson;  // the profile as written, answered to graph requests
    std::string id;
    std::string firstName;
    std::string email;
    std::optional<Picture> picture;

    // None (with a log line) when the profile cannot be read, is not a JSON object or has no text "id". An
    // empty picture path means no picture; one that cannot be read is logged and left out.
    static std::optional<TestIdentity> Load(const std::filesystem::path& profile, const std::filesystem::path& picture);
    static std::optional<TestIdentity> FromJson(const std::string& profileJson);
};

}  // namespace platform
