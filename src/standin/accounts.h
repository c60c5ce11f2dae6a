#pragma once
// The players the stand-in knows: one key=value file per account in the data folder, so that coins and
// experience survive a restart. An account is made by the first start-up post of a device; its login token
// changes with every start-up reply. Safe to use from the web thread and the game thread at once.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

struct Account {
    std::string uid;  // the player's id: "S" and hexadecimal digits
    std::string did;  // the device id it was made for
    std::string nickname;
    std::string token;  // the login token of the last start-up reply
    double coins = 0;
    double xp = 0;
    std::uint32_t games_played = 0;
    std::uint32_t games_completed = 0;
    std::uint32_t games_won = 0;
    // The die designs owned (1-32 and 33-64, one bit each) and the one equipped.
    std::uint32_t dice1 = 0;
    std::uint32_t dice2 = 0;
    std::uint32_t die = 0;
    // Unix seconds of the account's making, and whether its profile is public.
    std::uint32_t created = 0;
    std::uint32_t public_profile = 1;
};

class AccountStore {
public:
    // Reads every account file of `folder` (made when missing). Files that cannot be read are logged and left.
    explicit AccountStore(std::filesystem::path folder);

    // The account of a device, made (and saved) when it has none.
    Account ForDevice(std::string_view did, std::string_view nickname);
    std::optional<Account> Find(std::string_view uid) const;
    std::optional<Account> FindByToken(std::string_view token) const;
    // Stores the account and writes its file; false (logged) when the file cannot be written.
    bool Save(const Account& account);
    // Changes a stored account in place and writes it; the account as changed, or none when it is unknown.
    std::optional<Account> Update(std::string_view uid, const std::function<void(Account&)>& change);

    // The file name of an account.
    static std::string FileName(std::string_view uid);
    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }

private:
    bool Write(const Account& account) const;

    std::filesystem::path _folder;
    mutable std::mutex _lock;
    std::map<std::string, Account, std::less<>> _accounts;  // by uid
};

// Reads an account from its file's lines; none when the uid is missing or a number does not parse.
std::optional<Account> ParseAccount(std::string_view text);
std::string FormatAccount(const Account& account);

}  // namespace standin
