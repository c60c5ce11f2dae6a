/*
 * Turns a sprite's sidecar text into its border and pivot, leaving the splitting into words and
 * the errors that name a line to TextSource.
 */
#include "atlas_pack/sprite_meta.h"

#include <cmath>

#include "common/text_source.h"

namespace tools {

SpriteMeta ReadSpriteMeta(const std::filesystem::path& path, double scale) {
    SpriteMeta meta;
    if (!std::filesystem::exists(path)) return meta;
    const TextSource source(path);
    for (const auto& line : source.Lines()) {
        // The first word exists because TextSource drops lines without words.
        const auto& word = line.words[0];
        if (word == "border") {
            source.ExpectWords(line, 5, 5);
            std::array<int, 4> border{};
            for (std::size_t i = 0; i < 4; ++i) {
                const double inset = source.Number(line, line.words[i + 1]);
                if (inset < 0) source.Fail(line, "a border inset is not negative");
                // Scaled first, rounded after: an inset of 2.5 at scale 1.5 is 3.75 and becomes 4.
                border[i] = static_cast<int>(std::lround(inset * scale));
            }
            // A later border line replaces an earlier one.
            meta.border = border;
        } else if (word == "pivot") {
            source.ExpectWords(line, 3, 3);
            meta.pivot = std::array<double, 2>{source.Number(line, line.words[1]), source.Number(line, line.words[2])};
        } else {
            source.Fail(line, "unknown line \"" + word + "\" (a sidecar holds \"border\" and \"pivot\")");
        }
    }
    return meta;
}

}  // namespace tools
