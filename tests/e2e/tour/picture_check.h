#pragma once
// Reads a saved picture back from disk and tells whether it shows a screen: a blank or failed frame (one flat
// colour, a cleared window) has only a handful of colours, a drawn screen has hundreds.

#include <filesystem>
#include <optional>

namespace tour {

// Fewer distinct colours than this and the picture counts as blank.
inline constexpr int BLANK_BELOW_COLOURS = 64;

struct PictureFacts {
    int width = 0;
    int height = 0;
    int colours = 0;  // distinct RGB colours, counted up to a cap
};

// None when the file is missing or is not a picture.
[[nodiscard]] std::optional<PictureFacts> ReadPicture(const std::filesystem::path& file);

}  // namespace tour
