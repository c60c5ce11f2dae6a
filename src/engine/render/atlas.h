#pragma once
// Sprites and sprite atlases. A sprite is a named region of a texture with a pixel size, an optional 9-slice
// border and a pivot. An atlas is our own small format: a JSON index next to one or more PNG pages,
//
//   { "pages": ["flags_0.png"],
//     "sprites": [ { "name": "AR", "page": 0, "rect": [x, y, w, h],
//                    "border": [left, top, right, bottom], "pivot": [0.5, 0.5] }, ... ] }
//
// "page" (default 0), "border" (default none) and "pivot" (default centre) may be left out; a single page may
// be written "page": "file.png" instead of "pages". Rects are in page pixels from the top-left corner; the
// pivot is normalised with (0, 0) the top-left corner. Page paths are relative to the index file.

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/render_types.h"
#include "engine/render/texture.h"

namespace engine {

// 9-slice insets in sprite pixels: the corners keep their size, the edges stretch one way, the middle both.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;  // in the texture's pixels, top-left origin
    UvRect uv;  // the same region, normalised
    SpriteBorder border;
    glm::vec2 pivot{0.5f, 0.5f};  // normalised, (0, 0) = top-left
    float pixelsPerUnit = 100;    // world units per pixel for a sprite drawn in 3D

    // The whole of `texture` as one sprite (a downloaded picture, a single image).
    static Sprite FromTexture(std::shared_ptr<Texture> texture, std::string name = {}, glm::vec2 pivot = {0.5f, 0.5f});
    // A region of `texture`; the UV rect is derived from `rect`.
    static Sprite FromRegion(std::shared_ptr<Texture> texture, std::string name, Rect rect, SpriteBorder border = {},
                             glm::vec2 pivot = {0.5f, 0.5f});

    [[nodiscard]] bool IsValid() const { return texture != nullptr; }
    // Size in pixels.
    [[nodiscard]] glm::vec2 size() const { return {rect.width, rect.height}; }
    // The texture scale (xy) and offset (zw) that map a mesh's 0..1 UVs onto this sprite's region, for a
    // material's "_MainTex_ST".
    [[nodiscard]] glm::vec4 MainTexScaleOffset() const { return {uv.u1 - uv.u0, uv.v1 - uv.v0, uv.u0, uv.v0}; }
};

class SpriteAtlas {
public:
    // Reads an index file and its pages. Null, with an error logged, when the index or a page cannot be read
    // or the index is malformed.
    static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& indexPath);
    // Builds an atlas from index text over pages already loaded (the index's "pages" entries are ignored).
    // Null, with an error logged, when the text is malformed or names a page that is not given.
    static std::shared_ptr<SpriteAtlas> Parse(std::string_view indexJson, std::vector<std::shared_ptr<Texture>> pages,
                                              std::string_view debugName = "atlas");
    // Built in code from sprites (a sprite sheet cut by a builder).
    explicit SpriteAtlas(std::vector<Sprite> sprites);

    // The sprite called `name`, or nullptr. Names repeat in some atlases: the first wins.
    [[nodiscard]] const Sprite* Find(std::string_view name) const;
    // Every sprite name, in index order (repeats included).
    [[nodiscard]] std::vector<std::string> Names() const;
    [[nodiscard]] std::span<const Sprite> Sprites() const { return _sprites; }
    [[nodiscard]] std::size_t Count() const { return _sprites.size(); }

private:
    std::vector<Sprite> _sprites;
    std::unordered_map<std::string, std::size_t> _byName;
};

}  // namespace engine
