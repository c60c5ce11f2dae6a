/*
 * Keeps player accounts in a map by uid and mirrors each one to a text file of its own. The
 * constructor loads the files, the lookups return copies, and ForDevice, Save, Update and
 * MoveDevice change the map and then rewrite the one file concerned. A single mutex covers the map
 * and the writing, and it is not recursive, so callbacks run under it must not call the store.
 * FormatAccount and ParseAccount are the two halves of the file format: a new field has to be
 * added to both.
 */
#include "standin/accounts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/data/saved_lines.h"
#include "core/utils/hashing.h"
#include "core/utils/text_parsing.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "standin/standin_rules.h"

namespace standin {

namespace {

constexpr std::string_view LOG_SOURCE = "standin";
constexpr std::string_view FILE_PREFIX = "account_";
constexpr std::string_view FILE_SUFFIX = ".txt";
// With the leading "S" a made uid has 13 characters, which is within MAX_UID.
constexpr std::size_t UID_DIGITS = 12;
constexpr std::size_t MAX_UID = 32;

// A nickname as a value line can hold it: no line breaks.
std::string OneLine(std::string_view text) {
    std::string line(text);
    // A break inside a value would start a new line in the file, which ParseAccount would read as
    // another field.
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

// Whole numbers only: the client takes coins and experience as whole amounts.
std::optional<double> ParseAmount(std::string_view text) {
    const auto value = core::ParseWhole<std::int64_t>(text);
    if (!value || *value < 0) return std::nullopt;
    return static_cast<double>(*value);
}

// "S1:1,S2:0": each followed account with whether its news is wanted.
std::string FormatFollowing(const std::map<std::string, bool, std::less<>>& following) {
    // An empty map gives an empty text, which ParseFollowing accepts as following nobody.
    std::string text;
    for (const auto& [uid, news] : following) {
        if (!text.empty()) text += ',';
        text += fmt::format("{0}:{1}", uid, news ? 1 : 0);
    }
    return text;
}

// Of two entries for one uid the later wins. On false the map may already hold the entries before
// the bad one, so the caller has to drop the result, as ParseAccount does.
bool ParseFollowing(std::string_view text, std::map<std::string, bool, std::less<>>& following) {
    if (text.empty()) return true;
    for (const std::string_view entry : core::SplitAll(text, ',')) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) return false;
        const std::string_view uid = entry.substr(0, colon);
        // Everything after the first colon has to be exactly 0 or 1, so "S1:1:0" is refused.
        const std::string_view news = entry.substr(colon + 1);
        if (!IsAccountId(uid) || (news != "0" && news != "1")) return false;
        following.insert_or_assign(std::string(uid), news == "1");
    }
    return true;
}

// A claim check: 32 lower-case hexadecimal digits.
bool IsCheck(std::string_view text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Keeps the order of the file, since the position in the list tells which claim is oldest.
bool ParseClaims(std::string_view text, std::vector<std::string>& claims) {
    if (text.empty()) return true;
    for (const std::string_view check : core::SplitAll(text, ',')) {
        if (!IsCheck(check)) return false;
        claims.emplace_back(check);
    }
    return true;
}

}  // namespace

// Reads the engine's current clock, so every time stored in an account follows that clock.
std::uint32_t UnixNow() {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Current().Now().time_since_epoch()).count());
}

// "S1" passes; "S" alone, "s1" and "S/1" do not. The uid becomes part of a file name, so widening
// the allowed characters also changes which paths can be formed.
bool IsAccountId(std::string_view uid) {
    return uid.size() > 1 && uid.size() <= MAX_UID && uid.front() == 'S' &&
           std::all_of(uid.begin(), uid.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

// The names before the equals signs must match those in ParseAccount, but the order of the lines
// is free. The uid and token are written as they are and must hold no line breaks.
std::string FormatAccount(const Account& account) {
    // Coins and xp are rounded to whole numbers, 12.6 to 13, because ParseAmount takes nothing
    // else. They must not be negative either, or the file is refused at the next load.
    return fmt::format(
               "uid={0}\ndid={1}\nnickname={2}\ntoken={3}\ncoins={4}\nxp={5}\ngames_played={6}\ngames_completed={7}\n"
               "games_won={8}\ndice1={9}\ndice2={10}\ndie={11}\ncreated={12}\npublic={13}\n",
               account.uid, OneLine(account.did), OneLine(account.nickname), account.token,
               static_cast<std::int64_t>(std::llround(account.coins)),
               static_cast<std::int64_t>(std::llround(account.xp)), account.games_played, account.games_completed,
               account.games_won, account.dice1, account.dice2, account.die, account.created, account.public_profile) +
           fmt::format(
               "seen={0}\nfollowing={1}\nlikes={2}\npokes={3}\nreports={4}\nchats={5}\ncollected_at={6}\n"
               "collects={7}\nachievements_granted={8}\nachievements_collected={9}\npurchase_token={10}\n"
               "claims={11}\n",
               account.seen, FormatFollowing(account.following), account.likes, account.pokes, account.reports,
               account.chats, account.collected_at, account.collects, account.achievements_granted,
               account.achievements_collected, account.purchase_token, fmt::join(account.claims, ","));
}

// A name that is not known is skipped and a missing one keeps its default, so files with more or
// fewer fields still load. A line that cannot be split ends the reading at once, while a bad value
// clears ok and the account is refused at the end.
std::optional<Account> ParseAccount(std::string_view text) {
    // The counters of an account file, by line name.
    static constexpr std::pair<std::string_view, std::uint32_t Account::*> COUNTERS[] = {
        {"games_played", &Account::games_played},
        {"games_completed", &Account::games_completed},
        {"games_won", &Account::games_won},
        {"dice1", &Account::dice1},
        {"dice2", &Account::dice2},
        {"die", &Account::die},
        {"created", &Account::created},
        {"public", &Account::public_profile},
        {"seen", &Account::seen},
        {"likes", &Account::likes},
        {"pokes", &Account::pokes},
        {"reports", &Account::reports},
        {"chats", &Account::chats},
        {"collected_at", &Account::collected_at},
        {"collects", &Account::collects},
        {"achievements_granted", &Account::achievements_granted},
        {"achievements_collected", &Account::achievements_collected},
        {"purchase_token", &Account::purchase_token},
    };
    Account account;
    bool ok = true;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        const auto saved = core::SplitSavedLine(line);
        if (!saved) return std::nullopt;
        const std::string_view name = saved->name;
        const std::string_view value = saved->value;
        // On a bad amount the field keeps its value and ok turns false; later good lines cannot
        // set it back.
        auto amount = [&](double& field) {
            const auto parsed = ParseAmount(value);
            if (parsed) field = *parsed;
            ok = ok && parsed.has_value();
        };
        const auto counter = std::find_if(std::begin(COUNTERS), std::end(COUNTERS),
                                          [&](const auto& entry) { return entry.first == name; });
        if (counter != std::end(COUNTERS)) {
            const auto parsed = core::ParseWhole<std::uint32_t>(value);
            // The table holds pointers to members, so the line "die=5" finds Account::die and sets
            // that field of this account to 5.
            if (parsed) account.*(counter->second) = *parsed;
            ok = ok && parsed.has_value();
        } else if (name == "uid") {
            account.uid = value;
        } else if (name == "did") {
            account.did = value;
        } else if (name == "nickname") {
            account.nickname = value;
        } else if (name == "token") {
            account.token = value;
        } else if (name == "coins") {
            amount(account.coins);
        } else if (name == "xp") {
            amount(account.xp);
        } else if (name == "following") {
            ok = ok && ParseFollowing(value, account.following);
        } else if (name == "claims") {
            ok = ok && ParseClaims(value, account.claims);
        }
    }
    // The uid is checked last because its line may stand anywhere in the file. It becomes the map
    // key and the file name.
    if (!ok || !IsAccountId(account.uid)) return std::nullopt;
    return account;
}

std::string AccountStore::FileName(std::string_view uid) {
    return fmt::format("{0}{1}{2}", FILE_PREFIX, uid, FILE_SUFFIX);
}

AccountStore::AccountStore(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error)
        engine::Log::Error(LOG_SOURCE, "cannot make the data folder {0}: {1}", _folder.string(), error.message());
    // If the folder cannot be opened, the error code overload gives an empty range, and the store
    // starts with no accounts instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        const std::string name = entry.path().filename().string();
        // Also passes over a temporary file left by an interrupted write, since its name ends in
        // ".tmp".
        if (!name.starts_with(FILE_PREFIX) || !name.ends_with(FILE_SUFFIX)) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto account = ParseAccount(text.str());
        // A file must carry the name its uid gives. A copy of account S1 saved as account_S2.txt
        // is skipped; otherwise it could replace the real S1 in the map.
        if (!account || FileName(account->uid) != name) {
            engine::Log::Error(LOG_SOURCE, "the account file {0} cannot be read; it is left alone", name);
            continue;
        }
        _accounts.insert_or_assign(account->uid, std::move(*account));
    }
    engine::Log::Info(LOG_SOURCE, "{0} accounts in {1}", _accounts.size(), _folder.string());
}

Account AccountStore::ForDevice(std::string_view did, std::string_view nickname) {
    // One lock throughout: two start-ups of one device at once make one account.
    std::lock_guard lock(_lock);
    for (const auto& [uid, account] : _accounts)
        if (account.did == did) return account;
    // The id comes from the device id; one taken by an account that moved to another device is passed over.
    std::string uid = "S" + core::Hashing::GetMD5Hash(did).substr(0, UID_DIGITS);
    // The first retry hashes the device id with "#1" added, the next with "#2", until an id is
    // free. The same device id and the same taken ids always lead to the same result.
    for (int attempt = 1; _accounts.contains(uid); ++attempt)
        uid = "S" + core::Hashing::GetMD5Hash(fmt::format("{0}#{1}", did, attempt)).substr(0, UID_DIGITS);
    Account account;
    account.uid = uid;
    account.did = did;
    // The default name skips the "S" and takes the next four characters, so uid "Sab12..." becomes
    // "Player ab12".
    account.nickname = nickname.empty() ? fmt::format("Player {0}", uid.substr(1, 4)) : std::string(nickname);
    account.coins = rules::STARTING_COINS;
    account.created = UnixNow();
    // The account is in the map before its file is written. If the write fails, Write logs it and
    // the account is still returned and usable until the program ends.
    _accounts.insert_or_assign(uid, account);
    Write(account);
    engine::Log::Info(LOG_SOURCE, "new account {0}", uid);
    return account;
}

// The result is a copy, so changing it does nothing to the store until it is passed to Save.
std::optional<Account> AccountStore::Find(std::string_view uid) const {
    std::lock_guard lock(_lock);
    if (auto found = _accounts.find(uid); found != _accounts.end()) return found->second;
    return std::nullopt;
}

// Goes through the accounts in uid order and copies the first match. The match function runs with
// the lock held.
std::optional<Account> AccountStore::FindWhere(const std::function<bool(const Account&)>& match) const {
    std::lock_guard lock(_lock);
    for (const auto& [uid, account] : _accounts)
        if (match(account)) return account;
    return std::nullopt;
}

std::optional<Account> AccountStore::FindByToken(std::string_view token) const {
    // An account that has had no login yet holds an empty token, so an empty search would
    // otherwise find it.
    if (token.empty()) return std::nullopt;
    return FindWhere([&](const Account& account) { return account.token == token; });
}

std::optional<Account> AccountStore::FindByDevice(std::string_view did) const {
    if (did.empty()) return std::nullopt;
    return FindWhere([&](const Account& account) { return account.did == did; });
}

// A snapshot: the accounts may change as soon as the lock is released.
std::vector<Account> AccountStore::All() const {
    std::lock_guard lock(_lock);
    std::vector<Account> all;
    all.reserve(_accounts.size());
    for (const auto& [uid, account] : _accounts) all.push_back(account);
    return all;
}

std::size_t AccountStore::Count(const std::function<bool(const Account&)>& match) const {
    std::lock_guard lock(_lock);
    return static_cast<std::size_t>(
        std::count_if(_accounts.begin(), _accounts.end(), [&](const auto& entry) { return match(entry.second); }));
}

// Looks at every account before changing one, because the owner of the target id may come after
// the moving account. Equal ids also give false. The uid stays as it was, so the file keeps its
// name.
bool AccountStore::MoveDevice(std::string_view from, std::string_view to) {
    if (from.empty() || to.empty()) return false;
    std::lock_guard lock(_lock);
    Account* moving = nullptr;
    for (auto& [uid, account] : _accounts) {
        if (account.did == to) return false;
        if (account.did == from) moving = &account;
    }
    if (moving == nullptr) return false;
    moving->did = to;
    // False here means that the file was not written; the map already has the new device id.
    return Write(*moving);
}

// Replaces the whole stored account, including anything another thread changed since the caller
// took its copy. Use Update to change single fields.
bool AccountStore::Save(const Account& account) {
    std::lock_guard lock(_lock);
    _accounts.insert_or_assign(account.uid, account);
    return Write(account);
}

// Reads, changes and writes under one lock, so two updates of one account cannot lose each other's
// work. The change function must leave the uid alone, as the map key would no longer fit it. A
// failed write is only logged, and the changed account is returned all the same.
std::optional<Account> AccountStore::Update(std::string_view uid, const std::function<void(Account&)>& change) {
    std::lock_guard lock(_lock);
    auto found = _accounts.find(uid);
    if (found == _accounts.end()) return std::nullopt;
    change(found->second);
    Write(found->second);
    return found->second;
}

// Written beside, then renamed over: a crash leaves the old file or the new one, never half of one.
bool AccountStore::Write(const Account& account) const {
    const std::filesystem::path target = _folder / FileName(account.uid);
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << FormatAccount(account);
        // Pushes the buffered text out now, so that a full disk shows in the check below, before
        // the old file is replaced.
        out.flush();
        if (!out) {
            engine::Log::Error(LOG_SOURCE, "cannot write {0}", temporary.string());
            return false;
        }
    }
    std::error_code error;
    // The block above has closed the stream by now, which matters on Windows, where an open file
    // usually cannot be renamed. Both paths are in one folder, so the rename does not cross file
    // systems.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        engine::Log::Error(LOG_SOURCE, "cannot replace {0}: {1}", target.string(), error.message());
        return false;
    }
    return true;
}

}  // namespace standin
