// ludo-atlas-pack: packs PNG sprites into atlas pages and writes the index the renderer reads.
//
//   ludo-atlas-pack --name NAME --out DIR [--meta DIR] [--scale S] [--fit WxH] [--upper-names]
//                   [--padding PX] [--max-size PX] SPRITE.png...
//
// A sprite is named after its file (upper-cased with --upper-names); when two files give one name, the first
// wins. --meta names the folder of `NAME.sprite` sidecars (see sprite_meta.h); --scale is the factor the
// drawings were rendered at, so sidecar insets written in drawing units land on the right pixels. --fit
// resizes every sprite to one size first (the country flags).

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "atlas_pack/packer.h"
#include "common/command_line.h"
#include "common/text_source.h"

namespace tools {
namespace {

struct Options {
    std::string name;
    std::filesystem::path out, meta;
    double scale = 1;
    std::optional<std::pair<int, int>> fit;
    bool upperNames = false;
    int padding = 2;
    int maxSize = 2048;
    std::vector<std::filesystem::path> inputs;
};

std::optional<Options> ReadOptions(CommandLine& line) {
    Options options;
    while (line.Next()) {
        const std::string arg = line.Current();
        if (arg == "--name")
            options.name = line.Value();
        else if (arg == "--out")
            options.out = line.Value();
        else if (arg == "--meta")
            options.meta = line.Value();
        else if (arg == "--scale")
            options.scale = std::stod(line.Value());
        else if (arg == "--upper-names")
            options.upperNames = true;
        else if (arg == "--padding")
            options.padding = std::stoi(line.Value());
        else if (arg == "--max-size")
            options.maxSize = std::stoi(line.Value());
        else if (arg == "--fit") {
            int w = 0, h = 0;
            if (std::sscanf(line.Value().c_str(), "%dx%d", &w, &h) != 2 || w < 1 || h < 1) return std::nullopt;
            options.fit = std::pair{w, h};
        } else if (arg.starts_with("--"))
            return std::nullopt;
        else
            options.inputs.emplace_back(arg);
    }
    if (options.name.empty() || options.out.empty() || options.inputs.empty()) return std::nullopt;
    return options;
}

SpriteImage LoadSprite(const std::filesystem::path& path, const Options& options) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) throw SourceError(path.string() + ": " + stbi_failure_reason());
    SpriteImage sprite;
    sprite.name = path.stem().string();
    if (options.upperNames)
        std::transform(sprite.name.begin(), sprite.name.end(), sprite.name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (options.fit) {
        sprite.width = options.fit->first;
        sprite.height = options.fit->second;
        sprite.rgba.resize(static_cast<std::size_t>(sprite.width * sprite.height * 4));
        // Filtered in linear light with alpha weighting, so small flags keep their colours and edges.
        stbir_resize_uint8_srgb(pixels, width, height, 0, sprite.rgba.data(), sprite.width, sprite.height, 0, 4, 3, 0);
    } else {
        sprite.width = width;
        sprite.height = height;
        sprite.rgba.assign(pixels, pixels + static_cast<std::size_t>(width * height * 4));
    }
    stbi_image_free(pixels);
    if (!options.meta.empty()) {
        sprite.meta = ReadSpriteMeta(options.meta / (path.stem().string() + ".sprite"), options.scale);
        if (const auto& b = sprite.meta.border;
            b && ((*b)[0] + (*b)[2] >= sprite.width || (*b)[1] + (*b)[3] >= sprite.height))
            throw SourceError(sprite.name + ": the 9-slice border leaves no middle to stretch");
    }
    return sprite;
}

void WritePng(const std::filesystem::path& path, const AtlasPage& page) {
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &bytes, page.width, page.height, 4, page.rgba.data(), page.width * 4))
        throw SourceError(path.string() + ": cannot encode the page");
    WriteFileAtomically(path, bytes);
}

void Pack(const Options& options) {
    std::vector<SpriteImage> sprites;
    std::set<std::string> names;
    for (const auto& input : options.inputs) {
        auto sprite = LoadSprite(input, options);
        if (names.insert(sprite.name).second) sprites.push_back(std::move(sprite));
    }
    const PackedAtlas atlas = PackSprites(sprites, options.padding, options.maxSize);
    for (std::size_t i = 0; i < atlas.pages.size(); ++i)
        WritePng(options.out / (options.name + "_" + std::to_string(i) + ".png"), atlas.pages[i]);
    // Pages left over from an earlier, larger packing would only confuse a reader of the folder.
    for (std::size_t i = atlas.pages.size();; ++i) {
        const auto stale = options.out / (options.name + "_" + std::to_string(i) + ".png");
        if (!std::filesystem::remove(stale)) break;
    }
    WriteFileAtomically(options.out / (options.name + ".json"), AtlasIndexJson(options.name, sprites, atlas));
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    return tools::RunBaker(
        "ludo-atlas-pack",
        "usage: ludo-atlas-pack --name NAME --out DIR [--meta DIR] [--scale S] [--fit WxH] [--upper-names]\n"
        "                       [--padding PX] [--max-size PX] SPRITE.png...\n",
        argc, argv, tools::ReadOptions, tools::Pack);
}
