/*
 * Keeps the push token and the scheduled and delivered lists in one JSON file, with no copy in
 * memory between calls. Each operation starts with Read, which also moves due entries to the
 * delivered list, and those that change something end with Write, which replaces the whole file.
 * The move happens in the returned copy alone: until a Write stores it, the next Read works it out
 * again from the stored due times.
 */
#include "platform/kept_notifications.h"

#include <chrono>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace platform {

namespace {

constexpr std::string_view LOG_SOURCE = "Notifications";
constexpr int TOKEN_WORDS = 2;  // 64 random bits each

// Whole seconds, the unit in which "due" and "delaySeconds" are stored and compared.
std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Current().Now().time_since_epoch()).count();
}

// Keeps only what a delivered notification shows; timing and sound are dropped. A field of the
// wrong type throws, which the try block in Read catches.
nlohmann::json Delivered(const nlohmann::json& scheduled) {
    return {{"identifier", scheduled.value("identifier", "")},
            {"title", scheduled.value("title", "")},
            {"body", scheduled.value("body", "")},
            {"userInfo", scheduled.value("userInfo", nlohmann::json::object())}};
}

}  // namespace

// Both lists begin as arrays so that an empty one is written as [] and not null.
struct KeptNotifications::Kept {
    std::string token;
    nlohmann::json scheduled = nlohmann::json::array();
    nlohmann::json delivered = nlohmann::json::array();
};

KeptNotifications::Kept KeptNotifications::Read() const {
    Kept kept;
    // A missing file is the ordinary first start, not damage, so nothing is logged or set aside.
    if (!_folder.Exists(FILE_NAME)) return kept;
    const engine::ReadResult read = _folder.Read(FILE_NAME);
    // The false turns off parse exceptions: malformed JSON comes back as a discarded value and
    // shares the branch below with a failed read.
    const nlohmann::json file = read.ok() ? nlohmann::json::parse(*read.bytes, nullptr, false)
                                          : nlohmann::json(nlohmann::json::value_t::discarded);
    if (file.is_discarded() || !file.is_object()) {
        KeepDamaged("it cannot be read");
        return kept;
    }
    // Reading a field as a type it does not have throws. What was gathered up to then is still
    // returned, and the entries after it are left out.
    try {
        kept.token = file.value("token", "");
        const nlohmann::json delivered = file.value("delivered", nlohmann::json::array());
        for (const auto& entry : delivered)
            if (entry.is_object()) kept.delivered.push_back(entry);

        const std::int64_t now = NowSeconds();
        for (auto entry : file.value("scheduled", nlohmann::json::array())) {
            if (!entry.is_object()) continue;
            // An entry without a due time reads as 0, long past, and so counts as delivered at
            // once.
            std::int64_t due = entry.value("due", std::int64_t{0});
            const std::int64_t every = entry.value("delaySeconds", std::int64_t{0});
            // The test for a positive interval also protects the division below from a zero
            // divisor.
            const bool repeats = entry.value("repeats", false) && every > 0;
            // An entry whose due time equals the present is already due.
            if (due > now) {
                kept.scheduled.push_back(entry);
                continue;
            }
            kept.delivered.push_back(Delivered(entry));
            if (!repeats) continue;
            // A repeating one delivered once however often it fell due while nobody looked.
            due += ((now - due) / every + 1) * every;
            // With due 100, an interval of 60 and now 250, the step is (150 / 60 + 1) * 60 = 180,
            // giving 280. The + 1 keeps the new time later than now even when now falls exactly on
            // a due time.
            entry["due"] = due;
            kept.scheduled.push_back(entry);
        }
    } catch (const nlohmann::json::exception& error) {
        KeepDamaged(fmt::format("a damaged entry: {0}", error.what()));
    }
    return kept;
}

void KeptNotifications::KeepDamaged(std::string_view reason) const {
    // The next write replaces the file, so its bytes are kept beside it first.
    const std::string kept = std::string(FILE_NAME) + ".damaged";
    if (engine::IoResult copied = _folder.Copy(FILE_NAME, kept, true); !copied) {
        engine::Log::Error(LOG_SOURCE, "{0} is damaged ({1}) and could not be set aside: {2}", FILE_NAME, reason,
                           copied.error);
        // Leaves here so that the message below, which says the content was kept, is logged only
        // when that is true.
        return;
    }
    engine::Log::Warning(LOG_SOURCE, "{0} is damaged ({1}); its content is kept in {2}, starting without it", FILE_NAME,
                         reason, kept);
}

// Writes all three parts each time, so callers pass what Read returned with their change applied;
// a Kept built from nothing would erase the rest.
bool KeptNotifications::Write(const Kept& kept) const {
    const nlohmann::json file = {{"token", kept.token}, {"scheduled", kept.scheduled}, {"delivered", kept.delivered}};
    const engine::IoResult written = _folder.Write(FILE_NAME, file.dump(2));
    if (!written) engine::Log::Error(LOG_SOURCE, "cannot write {0}: {1}", FILE_NAME, written.error);
    return written.ok();
}

std::string KeptNotifications::Token() const { return Read().token; }

void KeptNotifications::RegisterForPush(std::function<void(const std::string& token)> done,
                                        std::function<void(const std::string& error)> failed) {
    Kept kept = Read();
    // A token already kept is handed out again, so repeated registrations get the same one.
    if (kept.token.empty()) {
        kept.token = std::string(TOKEN_PREFIX);
        // Each word becomes 16 hex digits, padded with zeros, so the prefix is followed by 32
        // digits whatever the random values are.
        for (int word = 0; word < TOKEN_WORDS; ++word)
            kept.token += fmt::format("{:016x}", engine::Random::Default().NextBits());
        // The token is handed out only once it is stored; otherwise the next registration would
        // make a different one.
        if (!Write(kept)) {
            if (failed) failed("the token cannot be kept in the data folder");
            return;
        }
    }
    if (done) done(kept.token);
}

// Adds an entry without looking for an equal identifier, so scheduling the same one twice keeps
// both. The callback runs either way, and an empty string means success.
void KeptNotifications::Schedule(const LocalNotification& notification,
                                 std::function<void(const std::string& error)> done) {
    Kept kept = Read();
    kept.scheduled.push_back({{"identifier", notification.identifier},
                              {"title", notification.title},
                              {"body", notification.body},
                              {"sound", notification.sound},
                              {"userInfo", notification.userInfo},
                              {"delaySeconds", notification.delaySeconds},
                              {"repeats", notification.repeats},
                              {"due", NowSeconds() + notification.delaySeconds}});
    const bool written = Write(kept);
    if (done) done(written ? std::string() : std::string("the data folder cannot be written"));
}

void KeptNotifications::CancelAllScheduled() {
    Kept kept = Read();
    kept.scheduled = nlohmann::json::array();
    // This also stores the entries Read has just moved to the delivered list, so cancelling does
    // not lose what was already due.
    Write(kept);
}

void KeptNotifications::FetchDelivered(std::function<void(const std::vector<DeliveredNotification>&)> done,
                                       std::function<void(const std::string& error)> /*failed*/) {
    const Kept kept = Read();
    std::vector<DeliveredNotification> delivered;
    for (const auto& entry : kept.delivered) {
        DeliveredNotification one{entry.value("identifier", ""), entry.value("title", ""), entry.value("body", ""), {}};
        const auto info = entry.find("userInfo");
        // Only string values of userInfo are passed on; numbers, lists and nested objects are left
        // out.
        if (info != entry.end() && info->is_object())
            for (const auto& [key, value] : info->items())
                if (value.is_string()) one.userInfo.emplace(key, value.get<std::string>());
        delivered.push_back(std::move(one));
    }
    if (done) done(delivered);
}

// Read comes first, so notifications that fell due since the last write are removed too, while
// repeating ones stay scheduled at their next time.
void KeptNotifications::RemoveAllDelivered() {
    Kept kept = Read();
    kept.delivered = nlohmann::json::array();
    Write(kept);
}

// Reads the file anew, so the count can grow between two calls merely because time has passed.
std::size_t KeptNotifications::DeliveredCount() const { return Read().delivered.size(); }

std::size_t KeptNotifications::ScheduledCount() const { return Read().scheduled.size(); }

}  // namespace platform
