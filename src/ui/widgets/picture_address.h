#pragma once
// Where a player's picture is fetched from, for every widget that shows one: a social-network account (a
// decimal id) at the network's picture address, any other account in the avatar store as the id, escaped for
// an address, and ".jpg".

#include <string>
#include <string_view>

namespace ui::picture_address {

// The setting with the base address of the avatar store.
inline constexpr std::string_view AVATAR_STORE_SETTING = "avatar_store";
// Where the store is when no setting names it: this path on the web endpoint's server.
inline constexpr std::string_view DEFAULT_AVATAR_STORE_PATH = "/img/avatars/";
inline constexpr std::string_view SOCIAL_PICTURE_PATH = "{0}/picture?type=square&width=256&height=256";
inline constexpr std::string_view PICTURE_EXTENSION = ".jpg";

// The avatar store's base address: the setting, or the store's path on the web endpoint's server.
[[nodiscard]] std::string AvatarStore();

// The address of the picture of a social or server account; "" for an empty id.
[[nodiscard]] std::string RemotePicture(std::string_view id);

}  // namespace ui::picture_address
