#pragma once
// One request to show a dialog: which dialog class shows it, its place in the queue, whether a higher request
// drops it for good, what runs once it has slid out, and the named parameters the dialog fills itself from.
// The parameters are the very map the requester built; a dialog shown again later reads them once more.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace ui {

// The order of the queue: a higher request pre-empts a lower one on screen; equal ones wait their turn.
enum class PopupPriority : std::int32_t { LOW = 0, NORMAL = 1, HIGH = 2, EXTRA_HIGH = 3 };

using PopupAction = std::function<void()>;
// Values are texts (localisation keys), numbers, flags and actions, by name.
using PopupParams = std::map<std::string, std::any, std::less<>>;

// The full name of a class as the source writes it ("ui::PopupGenericInfo"), for log lines.
[[nodiscard]] std::string ClassName(std::type_index type);

class PopupTask {
public:
    // The parameter under which a request stores the action that reads the dialog's result.
    static constexpr std::string_view ON_COMPLETE = "onComplete";

    PopupTask(std::type_index type, PopupPriority priority, bool autoDismiss, std::shared_ptr<const PopupParams> params)
        : Type(type), Priority(priority), AutoDismiss(autoDismiss), SavedParams(std::move(params)) {}

    std::type_index Type;
    PopupPriority Priority;
    bool AutoDismiss;
    // Run in order once the dialog has slid out; the queue's advance step is always last.
    std::vector<PopupAction> CompletionActions;
    std::shared_ptr<const PopupParams> SavedParams;

    // The value under `key` as a T, or `defaultValue` when the key is absent. Numbers convert between their
    // types, a text may be stored as a C string, and a stored null action reads as an empty action. A value of
    // another kind is a programming error: it is logged and the default is returned.
    template <typename T>
    [[nodiscard]] T GetParam(std::string_view key, T defaultValue) const {
        const std::any* value = Find(key);
        if (value == nullptr) return defaultValue;
        if (const T* same = std::any_cast<T>(value)) return *same;
        if constexpr (std::is_arithmetic_v<T>) {
            if (const auto number = AsNumber(*value)) return static_cast<T>(*number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (const auto text = AsText(*value)) return *text;
        } else if constexpr (std::is_same_v<T, PopupAction>) {
            if (IsNull(*value)) return PopupAction{};
        }
        WrongType(key, *value, typeid(T));
        return defaultValue;
    }

private:
    [[nodiscard]] const std::any* Find(std::string_view key) const;
    [[nodiscard]] static std::optional<double> AsNumber(const std::any& value);
    [[nodiscard]] static std::optional<std::string> AsText(const std::any& value);
    [[nodiscard]] static bool IsNull(const std::any& value);
    void WrongType(std::string_view key, const std::any& value, const std::type_info& wanted) const;
};

}  // namespace ui
