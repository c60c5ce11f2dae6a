#include "standin/accounts.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>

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
constexpr std::size_t UID_DIGITS = 12;

// A nickname as a value line can hold it: no line breaks.
std::string OneLine(std::string_view text) {
    std::string line(text);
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

}  // namespace

std::string FormatAccount(const Account& account) {
    return fmt::format(
        "uid={0}\ndid={1}\nnickname={2}\ntoken={3}\ncoins={4}\nxp={5}\ngames_played={6}\ngames_completed={7}\n"
        "games_won={8}\ndice1={9}\ndice2={10}\ndie={11}\ncreated={12}\npublic={13}\n",
        account.uid, OneLine(account.did), OneLine(account.nickname), account.token,
        static_cast<std::int64_t>(std::llround(account.coins)), static_cast<std::int64_t>(std::llround(account.xp)),
        account.games_played, account.games_completed, account.games_won, account.dice1, account.dice2, account.die,
        account.created, account.public_profile);
}

std::optional<Account> ParseAccount(std::string_view text) {
    Account account;
    bool ok = true;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) continue;
        const auto saved = core::SplitSavedLine(line);
        if (!saved) return std::nullopt;
        const std::string_view name = saved->name;
        const std::string_view value = saved->value;
        auto count = [&](std::uint32_t& field) {
            const auto parsed = core::ParseWhole<std::uint32_t>(value);
            if (parsed) field = *parsed;
            ok = ok && parsed.has_value();
        };
        auto amount = [&](double& field) {
            const auto parsed = ParseAmount(value);
            if (parsed) field = *parsed;
            ok = ok && parsed.has_value();
        };
        if (name == "uid") {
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
        } else if (name == "games_played") {
            count(account.games_played);
        } else if (name == "games_completed") {
            count(account.games_completed);
        } else if (name == "games_won") {
            count(account.games_won);
        } else if (name == "dice1") {
            count(account.dice1);
        } else if (name == "dice2") {
            count(account.dice2);
        } else if (name == "die") {
            count(account.die);
        } else if (name == "created") {
            count(account.created);
        } else if (name == "public") {
            count(account.public_profile);
        }
    }
    if (!ok || account.uid.empty()) return std::nullopt;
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
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(FILE_PREFIX) || !name.ends_with(FILE_SUFFIX)) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto account = ParseAccount(text.str());
        if (!account || FileName(account->uid) != name) {
            engine::Log::Error(LOG_SOURCE, "the account file {0} cannot be read; it is left alone", name);
            continue;
        }
        _accounts.insert_or_assign(account->uid, std::move(*account));
    }
    engine::Log::Info(LOG_SOURCE, "{0} accounts in {1}", _accounts.size(), _folder.string());
}

Account AccountStore::ForDevice(std::string_view did, std::string_view nickname) {
    const std::string uid = "S" + core::Hashing::GetMD5Hash(did).substr(0, UID_DIGITS);
    {
        std::lock_guard lock(_lock);
        if (auto found = _accounts.find(uid); found != _accounts.end()) return found->second;
    }
    Account account;
    account.uid = uid;
    account.did = did;
    account.nickname = nickname.empty() ? fmt::format("Player {0}", uid.substr(1, 4)) : std::string(nickname);
    account.coins = rules::STARTING_COINS;
    account.created = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Current().Now().time_since_epoch()).count());
    Save(account);
    engine::Log::Info(LOG_SOURCE, "new account {0}", uid);
    return account;
}

std::optional<Account> AccountStore::Find(std::string_view uid) const {
    std::lock_guard lock(_lock);
    if (auto found = _accounts.find(uid); found != _accounts.end()) return found->second;
    return std::nullopt;
}

std::optional<Account> AccountStore::FindByToken(std::string_view token) const {
    if (token.empty()) return std::nullopt;
    std::lock_guard lock(_lock);
    for (const auto& [uid, account] : _accounts)
        if (account.token == token) return account;
    return std::nullopt;
}

bool AccountStore::Save(const Account& account) {
    std::lock_guard lock(_lock);
    _accounts.insert_or_assign(account.uid, account);
    return Write(account);
}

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
        out.flush();
        if (!out) {
            engine::Log::Error(LOG_SOURCE, "cannot write {0}", temporary.string());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        engine::Log::Error(LOG_SOURCE, "cannot replace {0}: {1}", target.string(), error.message());
        return false;
    }
    return true;
}

}  // namespace standin
