#include "ui/widgets/picture_address.h"

#include <fmt/format.h>

#include "core/settings.h"
#include "core/utils/text_time_web.h"
#include "net/client/app_connection.h"

namespace ui::picture_address {

std::string AvatarStore() {
    const core::Settings& settings = core::Settings::Current();
    if (auto store = settings.Find(AVATAR_STORE_SETTING)) return *store;
    const std::string endpoint = settings.Find(core::SettingKeys::ENDPOINT).value_or("");
    const std::size_t scheme = endpoint.find("://");
    const std::size_t path = endpoint.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return endpoint.substr(0, path) + std::string(DEFAULT_AVATAR_STORE_PATH);
}

std::string RemotePicture(std::string_view id) {
    if (id.empty()) return {};
    if (core::TextTimeWeb::isFacebookAccount(id)) {
        // No picture service named: the default picture stays.
        const std::string host = net::AppConnection::SocialPictureHost();
        return host.empty() ? std::string() : host + fmt::format(fmt::runtime(SOCIAL_PICTURE_PATH), id);
    }
    // An id is the server's text: every character an address gives a meaning to is escaped, so an id can
    // neither leave the store nor add a query.
    return AvatarStore() + core::TextTimeWeb::EscapeURL(id) + std::string(PICTURE_EXTENSION);
}

}  // namespace ui::picture_address
