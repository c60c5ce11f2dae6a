/*
 * Stores the picture posted for a device's account on disk and reads it back for a request path.
 * Upload finds or makes the account, decodes the Base64 text, writes a temporary file and renames
 * it over the old picture. Picture cuts the account id out of the path and opens the file of that
 * name. Both build the file name from the id and PICTURE_EXTENSION, which is what lets one find
 * what the other stored.
 */
#include "standin/avatar_store.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "core/utils/hashing.h"
#include "engine/core/log.h"
#include "net/http/http_manager.h"
#include "standin/startup_gate.h"

namespace standin {

namespace {

constexpr std::string_view LOG_SOURCE = "standin";
constexpr int REFUSED = 400;

}  // namespace

AvatarStore::AvatarStore(AccountStore& accounts, std::filesystem::path folder)
    : _accounts(accounts), _folder(std::move(folder)) {}

WebAnswer AvatarStore::Upload(const std::vector<std::pair<std::string, std::string>>& fields) {
    // The game may post the picture before its first start-up is answered: the account is made here then.
    const std::string did = FormField(fields, "did");
    if (did.empty()) {
        engine::Log::Warning(LOG_SOURCE, "an avatar post without a device id is refused");
        return {REFUSED, "e=no device id&r=0"};
    }
    const Account account = _accounts.ForDevice(did, "");
    const std::string pack = FormField(fields, "pack");
    // The length is tested first, so an overlong text is never decoded. It ends as nullopt, like
    // text that does not decode, and gets the same answer.
    const auto picture =
        pack.size() <= net::HttpAvatarRequest::MAX_PICTURE_TEXT ? core::Hashing::Base64Decode(pack) : std::nullopt;
    if (!picture || picture->empty()) {
        engine::Log::Warning(LOG_SOURCE, "{0}: an avatar post without a picture in Base64 is refused", account.uid);
        return {REFUSED, "e=no picture&r=0"};
    }
    // The result is not looked at here: if the folder is missing, the stream below cannot open its
    // file and the post is answered with 500.
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    const std::filesystem::path target = _folder / (account.uid + std::string(PICTURE_EXTENSION));
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        // The inner block closes the stream before the rename. The flush comes before the test, so
        // that errors of buffered writes are seen too.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(picture->data()), static_cast<std::streamsize>(picture->size()));
        out.flush();
        if (!out) {
            engine::Log::Error(LOG_SOURCE, "cannot write {0}", temporary.string());
            return {500, "e=cannot store&r=0"};
        }
    }
    // The target is replaced only by a completely written file; a failed write leaves the earlier
    // picture in place.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        engine::Log::Error(LOG_SOURCE, "cannot replace {0}: {1}", target.string(), error.message());
        return {500, "e=cannot store&r=0"};
    }
    engine::Log::Info(LOG_SOURCE, "{0}: a picture of {1} bytes is stored", account.uid, picture->size());
    return {200, "e=&r=1"};
}

std::optional<std::string> AvatarStore::Picture(std::string_view path) const {
    std::string_view name = path;
    // The prefix holds no dot, so prefix and extension cannot overlap and the length below cannot
    // wrap. "/img/avatars/ab12.jpg" has 21 characters: less 13 and 4, the name is the 4 characters
    // "ab12".
    const bool shaped = name.starts_with(PICTURE_PATH) && name.ends_with(PICTURE_EXTENSION);
    if (shaped) name = name.substr(PICTURE_PATH.size(), name.size() - PICTURE_PATH.size() - PICTURE_EXTENSION.size());
    if (!shaped || !IsAccountId(name)) {
        engine::Log::Warning(LOG_SOURCE, "a picture asked for as \"{0}\" is refused: it names no player", path);
        return std::nullopt;
    }
    std::ifstream in(_folder / (std::string(name) + std::string(PICTURE_EXTENSION)), std::ios::binary);
    if (!in) return std::nullopt;  // a player without a picture: the game shows its default one
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace standin
