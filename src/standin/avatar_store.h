#pragma once
// The players' pictures: the avatar post stores the picture of the device's account as "<id>.jpg" in a folder
// of its own, and the picture address the game builds ("/img/avatars/<id>.jpg") serves it back. A name is
// used for a file only when it is an account id as the stand-in makes them (letters and digits), so no name
// from a request can reach outside the folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "standin/accounts.h"

namespace standin {

struct WebAnswer;

class AvatarStore {
public:
    // The path under which pictures are asked for.
    static constexpr std::string_view PICTURE_PATH = "/img/avatars/";
    static constexpr std::string_view PICTURE_EXTENSION = ".jpg";

    AvatarStore(AccountStore& accounts, std::filesystem::path folder);

    // The avatar post's fields: "did" names the device (whose account is made when it has none), "pack" is the
    // picture in Base64.
    WebAnswer Upload(const std::vector<std::pair<std::string, std::string>>& fields);
    // The picture at `path` (the request's whole path), or none, logged, for a path that names none.
    [[nodiscard]] std::optional<std::string> Picture(std::string_view path) const;

private:
    AccountStore& _accounts;
    std::filesystem::path _folder;
};

}  // namespace standin
