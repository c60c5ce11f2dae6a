#pragma once
// The players the stand-in knows: one key=value file per account in the data folder, so that coins, experience,
// links, rewards and claims survive a restart. An account is made by the first start-up (or avatar) post of a
// device, and moves to another device id with a merge; its login token changes with every start-up reply. Safe
// to use from the web thread and the game thread at once.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // Unix seconds of the last identification.
    std::uint32_t seen = 0;

    // The players this one follows, each with whether their news is wanted. Followers are the accounts that
    // follow this one.
    std::map<std::string, bool, std::less<>> following;
    std::uint32_t likes = 0;    // likes received
    std::uint32_t pokes = 0;    // likes given
    std::uint32_t reports = 0;  // reports received
    std::uint32_t chats = 0;    // table messages sent

    // The collect bonus: Unix seconds of the last one, and how many were collected.
    std::uint32_t collected_at = 0;
    std::uint32_t collects = 0;
    // Achievements granted and achievements whose prize has been paid, one bit each.
    std::uint32_t achievements_granted = 0;
    std::uint32_t achievements_collected = 0;
    // Coin claims: the token the next claim must be made with, and the checks of the claims paid last (the
    // oldest first), so that a claim sent again is not paid again.
    std::uint32_t purchase_token = 0;
    std::vector<std::string> claims;
};

// Unix seconds of the clock.
std::uint32_t UnixNow();

// An account id as the stand-in makes them: "S" and letters or digits, nothing that could leave a folder.
bool IsAccountId(std::string_view uid);

class AccountStore {
public:
    // Reads every account file of `folder` (made when missing). Files that cannot be read are logged and left.
    explicit AccountStore(std::filesystem::path folder);

    // The account of a device, made (and saved) when it has none.
    Account ForDevice(std::string_view did, std::string_view nickname);
    std::optional<Account> Find(std::string_view uid) const;
    std::optional<Account> FindByToken(std::string_view token) const;
    // The account a device starts up into: the one whose device id it is, or none.
    std::optional<Account> FindByDevice(std::string_view did) const;
    // Every account, in the order of their ids.
    std::vector<Account> All() const;
    // How many accounts `match` holds for, without copying any.
    std::size_t Count(const std::function<bool(const Account&)>& match) const;
    // Stores the account and writes its file; false (logged) when the file cannot be written.
    bool Save(const Account& account);
    // Changes a stored account in place and writes it; the account as changed, or none when it is unknown.
    std::optional<Account> Update(std::string_view uid, const std::function<void(Account&)>& change);

    // Moves the account of device `from` to device `to`, which has none of its own; false when `from` has none
    // or `to` has one.
    bool MoveDevice(std::string_view from, std::string_view to);

    // The file name of an account.
    static std::string FileName(std::string_view uid);
    [[nodiscard]] const std::filesystem::path& Folder() const { return _folder; }

private:
    bool Write(const Account& account) const;
    [[nodiscard]] std::optional<Account> FindWhere(const std::function<bool(const Account&)>& match) const;

    std::filesystem::path _folder;
    mutable std::mutex _lock;
    std::map<std::string, Account, std::less<>> _accounts;  // by uid
};

// Reads an account from its file's lines; none when the uid is missing or a number does not parse.
std::optional<Account> ParseAccount(std::string_view text);
std::string FormatAccount(const Account& account);

}  // namespace standin
