/*
 * Supplies the untemplated half of PopupTask::GetParam(): finding a value by name, converting what
 * is stored and logging a mismatch. GetParam() tries the exact type first and comes here when that
 * fails. An empty optional from a conversion means that the stored type is not accepted, which
 * leads to WrongType() and the default.
 */
#include "ui/dialogs/popup_task.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "Popups";

// Tries the listed types one after another. The pointer form of any_cast gives null on a mismatch
// instead of throwing, so at most one attempt sets the result. Passing through double rounds
// integers beyond 2^53.
template <typename... Numbers>
std::optional<double> AnyNumber(const std::any& value) {
    std::optional<double> found;
    const auto take = [&found](const auto* number) {
        if (number != nullptr && !found) found = static_cast<double>(*number);
    };
    (take(std::any_cast<Numbers>(&value)), ...);
    return found;
}

}  // namespace

std::string ClassName(std::type_index type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

const std::any* PopupTask::Find(std::string_view key) const {
    if (!SavedParams) return nullptr;
    const auto found = SavedParams->find(key);
    return found != SavedParams->end() ? &found->second : nullptr;
}

std::optional<double> PopupTask::AsNumber(const std::any& value) {
    return AnyNumber<bool, int, unsigned, long, unsigned long, long long, unsigned long long, float, double>(value);
}

std::optional<std::string> PopupTask::AsText(const std::any& value) {
    // A null C string reads as empty text, since building a std::string from a null pointer is
    // undefined.
    if (const auto* text = std::any_cast<const char*>(&value)) return *text ? std::string(*text) : std::string();
    if (const auto* view = std::any_cast<std::string_view>(&value)) return std::string(*view);
    return std::nullopt;
}

bool PopupTask::IsNull(const std::any& value) { return std::any_cast<std::nullptr_t>(&value) != nullptr; }

void PopupTask::WrongType(std::string_view key, const std::any& value, const std::type_info& wanted) const {
    engine::Log::Error(kLog, "the parameter {0} of {1} holds a {2}, not a {3}", key, ClassName(Type),
                       ClassName(value.type()), ClassName(wanted));
}

}  // namespace ui
