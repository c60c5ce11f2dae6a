#include "core/login/facebook_manager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/data/data_loader.h"
#include "core/services/service_links.h"
#include "core/utils/text_time_web.h"
#include "engine/core/log.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "FacebookManager";

// A text field of the reply; numbers are written as the reply has them.
std::string Field(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::string Decoded(const std::string& text) {
    return TextTimeWeb::decodeEncodedNonAsciiCharacters(text).value_or(text);
}

// Two parts joined by `separator`, or the one that is present.
std::string Joined(const std::string& first, const std::string& second, std::string_view separator) {
    if (first.empty() || second.empty()) return first + second;
    return first + std::string(separator) + second;
}

}  // namespace

FacebookManager::FacebookManager(std::shared_ptr<platform::SocialNetwork> service) : _service(std::move(service)) {
    if (!_service) return;
    _service->SetGameShownHandler(
        [](bool shown) { engine::Log::Info(LOG_SOURCE, "FacebookManager :: Is game shown: {0}", shown); });
    _service->Init([this] { OnInitialised(); });
}

void FacebookManager::OnInitialised() {
    isInitialized = _service->IsInitialized();
    isLoggedIn = _service->IsLoggedIn();
    const PlayerData& player = DataLoader::player();
    if (isLoggedIn) {
        user_id = player.fb_id;
        first_name = player.fb_name;
        friends_ids_coma_separated = player.fb_friends;
        friends_names_pipe_separated = player.fb_friends_name;
    } else if (player.IsValid() && !player.fb_id.empty()) {
        user_id = player.fb_id;
        first_name = player.fb_name;
        email = player.fb_email;
        isLoggedIn = true;
        emailAvailable = !email.empty();
    }
    _service->ActivateApp();
    engine::Log::Info(LOG_SOURCE, "FacebookManager :: isInitialized: {0}, isLoggedIn: {1}, id:{2} as '{3}'",
                      isInitialized, isLoggedIn, user_id, first_name);
}

void FacebookManager::login() {
    if (!_service || !isInitialized) return;
    logging = true;
    responseError = ErrorResponses::NONE;
    _service->LogIn({"public_profile"},
                    [this](const platform::SocialNetwork::LoginResult* result) { OnLogin(result); });
}

void FacebookManager::OnLogin(const platform::SocialNetwork::LoginResult* result) {
    auto fail = [this](ErrorResponses error, std::string response) {
        responseError = error;
        LastResponse = std::move(response);
        logging = false;
    };
    if (result == nullptr) return fail(ErrorResponses::NULL_RESULT, "Null Response");
    if (!result->error.empty()) return fail(ErrorResponses::DEFINED_ERROR, result->error);
    if (result->cancelled) return fail(ErrorResponses::CANCELLED, "Cancelled");
    if (result->rawResult.empty()) return fail(ErrorResponses::UNDEFINED, "Empty Response");
    if (!_service->IsLoggedIn()) return fail(ErrorResponses::ERROR, result->rawResult);

    isLoggedIn = true;
    LastResponse = "Login was successful!";
    std::string fields = "first_name";
    const auto& granted = result->grantedPermissions;
    if (std::find(granted.begin(), granted.end(), "email") != granted.end()) {
        fields += ",email";
        emailAvailable = true;
    }
    _service->GraphGet("/me?fields=" + fields,
                       [this](const platform::SocialNetwork::GraphReply& reply) { OnProfile(reply); });
}

bool FacebookManager::ReadProfile(const std::string& json) {
    const nlohmann::json profile = nlohmann::json::parse(json, nullptr, false);
    if (profile.is_discarded() || !profile.is_object()) {
        responseError = ErrorResponses::ERROR;
        LastResponse = "the profile reply is not a JSON object";
        return false;
    }
    if (!profile.contains("id")) {
        responseError = ErrorResponses::NO_ID_FOUND;
        return false;
    }
    user_id = Field(profile, "id");
    first_name = Decoded(Field(profile, "first_name"));
    if (profile.contains("gender")) gender = Field(profile, "gender");
    if (profile.contains("timezone")) timezone = Field(profile, "timezone");
    if (profile.contains("locale")) locale = Field(profile, "locale");
    if (const auto range = profile.find("age_range"); range != profile.end() && range->is_object())
        age_range = Joined(Field(*range, "min"), Field(*range, "max"), ",");
    if (const auto place = profile.find("location"); place != profile.end() && place->is_object())
        location = Joined(Field(*place, "id"), Field(*place, "name"), "|");
    email = Decoded(Field(profile, "email"));
    emailAvailable = !email.empty();
    return true;
}

void FacebookManager::OnProfile(const platform::SocialNetwork::GraphReply& reply) {
    if (!reply.error.empty()) {
        responseError = ErrorResponses::DEFINED_ERROR;
        LastResponse = reply.error;
    } else if (!_service->IsLoggedIn()) {
        responseError = ErrorResponses::CANCELLED;
    } else if (ReadProfile(reply.text)) {
        SavedData();
        DataLoader::device().SetNewDeviceID(user_id);
        if (ServiceLinks::Server().Connected()) ServiceLinks::Server().SendNickname(first_name);
    }
    logging = false;
}

void FacebookManager::logout() {
    if (_service) _service->LogOut();
    isLoggedIn = false;
    user_id.clear();
    SavedData();
}

void FacebookManager::ActivateApp() {
    if (!_service) return;
    if (!_service->IsInitialized()) {
        _service->Init([this] { OnInitialised(); });
        return;
    }
    _service->ActivateApp();
}

void FacebookManager::uploadExtraProfileData() {
    const std::pair<std::uint8_t, const std::string*> extras[] = {{EXTRA_GENDER_SLOT, &gender},
                                                                  {EXTRA_LOCALE_SLOT, &locale},
                                                                  {EXTRA_AGE_RANGE_SLOT, &age_range},
                                                                  {EXTRA_LOCATION_SLOT, &location},
                                                                  {EXTRA_TIME_ZONE_SLOT, &timezone}};
    for (const auto& [slot, value] : extras) {
        if (!value->empty()) ServiceLinks::Server().SendPlayerExtra(slot, *value);
    }
}

void FacebookManager::SavedData() {
    PlayerData& player = DataLoader::player();
    player.fb_name = first_name;
    player.fb_id = user_id;
    player.fb_email = email;
    player.fb_friends = friends_ids_coma_separated;
    player.fb_friends_name = friends_names_pipe_separated;
    player.save();
}

}  // namespace core
