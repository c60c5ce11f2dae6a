#pragma once
// The line form of the small saved files: "name=value", one a line, with the value written from a typed field
// and read back into it. Whole numbers are plain decimal digits; reals use the device's number format; a list
// is its items joined by ",". A reader splits a line at its first "=", so a value may hold "=".
//
// A line break inside a value (names come from outside) would start a new line in the file, so every line
// break of a written line becomes a blank.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/utils/text_parsing.h"
#include "engine/platform/number_format.h"

namespace core {

namespace detail {
template <typename T>
struct IsList : std::false_type {};
template <typename T, typename A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

struct KeyValueCodec {
    // The written form of one value.
    template <typename T>
    static std::string getStringFromValue(const T& value) {
        if constexpr (detail::IsOptional<T>::value) {
            return value ? getStringFromValue(*value) : std::string();  // an absent value is empty text
        } else if constexpr (detail::IsList<T>::value) {
            return getStringFromList(value);
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return engine::NumberFormat::Device().FormatRoundTrip(value);
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
            return getStringFromValue(value.x) + "|" + getStringFromValue(value.y) + "|" + getStringFromValue(value.z);
        } else if constexpr (std::is_same_v<T, glm::quat>) {
            return getStringFromValue(value.x) + "|" + getStringFromValue(value.y) + "|" + getStringFromValue(value.z) +
                   "|" + getStringFromValue(value.w);
        } else {
            return std::string(std::string_view(value));
        }
    }

    // Items joined by ","; a "," goes before an item only once some text has been built, so leading items
    // whose text is empty leave no trace.
    template <typename T>
    static std::string getStringFromList(const std::vector<T>& list) {
        std::string text;
        for (const auto& item : list) {
            if (!text.empty()) text += ',';
            text += getStringFromValue(item);
        }
        return text;
    }

    // Appends "name=value" to `lines` and returns it, for the caller's integrity text.
    template <typename T>
    static std::string addToTextLines(std::vector<std::string>& lines, std::string_view name, const T& value) {
        std::string line = WithoutLineBreaks(std::string(name) + "=" + getStringFromValue(value));
        lines.push_back(line);
        return line;
    }

    // Converts `text` into `value`; on failure `value` stays as it was and the result is false.
    template <typename T>
    static bool loadGenericFromString(T& value, std::string_view text) {
        if constexpr (std::is_same_v<T, bool>) {
            auto parsed = ParseBool(text);
            if (parsed) value = *parsed;
            return parsed.has_value();
        } else if constexpr (std::is_enum_v<T>) {
            auto parsed = ParseWhole<std::underlying_type_t<T>>(text);
            if (parsed) value = static_cast<T>(*parsed);  // also a number that names no member
            return parsed.has_value();
        } else if constexpr (std::is_integral_v<T>) {
            auto parsed = ParseWhole<T>(text);
            if (parsed) value = *parsed;
            return parsed.has_value();
        } else if constexpr (std::is_same_v<T, float>) {
            auto parsed = engine::NumberFormat::Device().ParseFloat(text);
            if (parsed) value = *parsed;
            return parsed.has_value();
        } else if constexpr (std::is_same_v<T, double>) {
            auto parsed = engine::NumberFormat::Device().ParseDouble(text);
            if (parsed) value = *parsed;
            return parsed.has_value();
        } else if constexpr (std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::quat>) {
            constexpr std::size_t COMPONENTS = std::is_same_v<T, glm::vec3> ? 3 : 4;
            auto parts = SplitAll(text, '|');
            if (parts.size() < COMPONENTS) return false;
            float c[4] = {};
            for (std::size_t i = 0; i < COMPONENTS; ++i) {
                auto parsed = engine::NumberFormat::Device().ParseFloat(parts[i]);
                if (!parsed) return false;
                c[i] = *parsed;
            }
            value.x = c[0];
            value.y = c[1];
            value.z = c[2];
            if constexpr (COMPONENTS == 4) value.w = c[3];
            return true;
        } else {
            static_assert(std::is_same_v<T, std::string>, "no text form for this type");
            value = std::string(text);
            return true;
        }
    }

    // Clears `list`, then appends each ","-separated piece in order; the first piece that does not convert
    // ends the reading. True when every piece converted.
    template <typename T>
    static bool loadListFromString(std::vector<T>& list, std::string_view text) {
        list.clear();
        for (std::string_view piece : SplitAll(text, ',')) {
            T item{};
            if (!loadGenericFromString(item, piece)) return false;
            list.push_back(std::move(item));
        }
        return true;
    }

    // Reads a field from the value text of its line. No text (no line for the name) gives `defaultValue` and
    // false; a value that does not convert keeps the field's earlier value and still gives true, so a reader
    // that stops at the first false stops only at a missing value.
    template <typename T>
    static bool loadValueFromString(T& field, std::optional<std::string_view> valueText, const T& defaultValue) {
        if (!valueText) {
            field = defaultValue;
            return false;
        }
        if constexpr (detail::IsList<T>::value) {
            loadListFromString(field, *valueText);
        } else {
            loadGenericFromString(field, *valueText);
        }
        return true;
    }
};

}  // namespace core
