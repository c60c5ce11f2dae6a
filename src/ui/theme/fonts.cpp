/*
 * Turns the font names of fonts.h into stacks within the caller's font library; the first entry
 * that fails to open gives up the whole stack, so callers get a complete one or none.
 */
#include "ui/theme/fonts.h"

#include <string>

#include "engine/core/log.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "Theme";

std::optional<engine::FontId> Open(engine::FontLibrary& library, const engine::Resources& resources,
                                   std::string_view name) {
    const auto path = resources.Find(name, {""});
    if (!path) {
        engine::Log::Error(kLog, "missing font {0}", name);
        return std::nullopt;
    }
    auto id = library.Load(*path);
    if (!id) engine::Log::Error(kLog, "{0} is not a font", name);
    return id;
}

}  // namespace

std::optional<engine::FontStack> LoadTextFonts(engine::FontLibrary& library, const engine::Resources& resources) {
    engine::FontStack stack(library);
    for (const auto& files : Fonts::TextStack) {
        // Both weights are opened before either is tested, so one pass logs faults in both.
        const auto regular = Open(library, resources, files.regular);
        const auto bold = Open(library, resources, files.bold);
        if (!regular || !bold) return std::nullopt;
        // The order of these calls is the fallback order, so TextStack must be walked front to
        // back.
        stack.Add(*regular, *bold);
    }
    return stack;
}

std::optional<engine::FontStack> LoadIconFonts(engine::FontLibrary& library, const engine::Resources& resources) {
    const auto icons = Open(library, resources, Fonts::IconFont);
    if (!icons) return std::nullopt;
    engine::FontStack stack(library);
    stack.Add(*icons);
    return stack;
}

}  // namespace ui
