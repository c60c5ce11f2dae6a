/*
 * Builds sprites that share ownership of their page textures, and looks them up by name. Load
 * reads the index text, fetches the pages it lists and hands both to Parse, which checks each
 * entry and makes a sprite through FromRegion. A sprite's page number is a position in the list of
 * pages, so the order of that list must be kept. Helpers report malformed input by throwing; Load
 * and Parse catch this, log it and return null, so a caller gets a complete atlas or none.
 */
#include "engine/render/atlas.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kLog = "SpriteAtlas";

// Pixels divided by texture size: on a 256 by 128 texture, x = 64 gives u0 = 0.25 and y = 32 gives
// v0 = 0.25.
UvRect UvOf(const Texture& texture, const Rect& rect) {
    const auto w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
    return {rect.x / w, rect.y / h, rect.xMax() / w, rect.yMax() / h};
}

// Reads an array of exactly N numbers. A wrong length throws here and a non-numeric element throws
// in get, both to be caught by Parse.
template <std::size_t N>
std::array<float, N> Numbers(const nlohmann::json& value, std::string_view what) {
    if (!value.is_array() || value.size() != N)
        throw std::runtime_error(fmt::format("\"{0}\" needs {1} numbers", what, N));
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = value[i].get<float>();
    return out;
}

}  // namespace

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name, glm::vec2 pivot) {
    Sprite sprite;
    sprite.name = std::move(name);
    // The size has to be read before the pointer is moved into the sprite, as `texture` is null
    // afterwards. A null texture gives a sprite for which IsValid is false.
    if (texture) sprite.rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite.texture = std::move(texture);
    sprite.pivot = pivot;
    return sprite;
}

Sprite Sprite::FromRegion(std::shared_ptr<Texture> texture, std::string name, Rect rect, SpriteBorder border,
                          glm::vec2 pivot) {
    Sprite sprite;
    sprite.name = std::move(name);
    sprite.rect = rect;
    // Also has to come before the move. Without a texture the UV rect keeps its default, since
    // there is no size to divide by.
    if (texture) sprite.uv = UvOf(*texture, rect);
    sprite.texture = std::move(texture);
    sprite.border = border;
    sprite.pivot = pivot;
    return sprite;
}

SpriteAtlas::SpriteAtlas(std::vector<Sprite> sprites) : _sprites(std::move(sprites)) {
    // try_emplace leaves an existing entry alone, which is what makes the first of several equal
    // names win. The map holds positions in _sprites, so that vector must not be reordered
    // afterwards.
    for (std::size_t i = 0; i < _sprites.size(); ++i) _byName.try_emplace(_sprites[i].name, i);
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto found = _byName.find(std::string(name));
    // The pointer refers into the atlas's own vector and is valid only while the atlas lives.
    return found == _byName.end() ? nullptr : &_sprites[found->second];
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    names.reserve(_sprites.size());
    for (const auto& sprite : _sprites) names.push_back(sprite.name);
    return names;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(std::string_view indexJson, std::vector<std::shared_ptr<Texture>> pages,
                                                std::string_view debugName) {
    try {
        const auto index = nlohmann::json::parse(indexJson);
        std::vector<Sprite> sprites;
        for (const auto& entry : index.at("sprites")) {
            const auto name = entry.at("name").get<std::string>();
            const auto page = entry.value("page", 0);
            // The range is tested before the element is read. A null page in the list counts as
            // missing, so each parsed sprite has a texture.
            if (page < 0 || static_cast<std::size_t>(page) >= pages.size() || !pages[static_cast<std::size_t>(page)])
                throw std::runtime_error(fmt::format("sprite \"{0}\" is on page {1}, which is missing", name, page));
            const auto r = Numbers<4>(entry.at("rect"), "rect");
            SpriteBorder border;
            if (entry.contains("border")) {
                const auto b = Numbers<4>(entry["border"], "border");
                border = {b[0], b[1], b[2], b[3]};
            }
            glm::vec2 pivot{0.5f, 0.5f};
            if (entry.contains("pivot")) {
                const auto p = Numbers<2>(entry["pivot"], "pivot");
                pivot = {p[0], p[1]};
            }
            sprites.push_back(Sprite::FromRegion(pages[static_cast<std::size_t>(page)], name, {r[0], r[1], r[2], r[3]},
                                                 border, pivot));
            // FromRegion has no parameter for this, so it is set on the sprite just stored;
            // without the key the default of 100 stays.
            if (entry.contains("pixelsPerUnit")) sprites.back().pixelsPerUnit = entry["pixelsPerUnit"].get<float>();
        }
        return std::make_shared<SpriteAtlas>(std::move(sprites));
    } catch (const std::exception& error) {
        Log::Error(kLog, "{0}: {1}", debugName, error.what());
        return nullptr;
    }
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& indexPath) {
    std::ifstream in(indexPath, std::ios::binary);
    if (!in) {
        Log::Error(kLog, "cannot open atlas {0}", indexPath.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> pageNames;
    try {
        // This first pass over the text only collects page names; Parse reads the same text again
        // for the sprites.
        const auto index = nlohmann::json::parse(text.str());
        // "pages" wins when both keys are present. With neither, at() throws and the load fails.
        if (index.contains("pages"))
            pageNames = index["pages"].get<std::vector<std::string>>();
        else
            pageNames.push_back(index.at("page").get<std::string>());
    } catch (const std::exception& error) {
        Log::Error(kLog, "{0}: {1}", indexPath.string(), error.what());
        return nullptr;
    }
    std::vector<std::shared_ptr<Texture>> pages;
    for (const auto& name : pageNames) {
        // Pages are added in index order, so that "page": 1 in a sprite means the second name. One
        // failed page abandons the whole atlas, because skipping it would shift the numbers of
        // those after it.
        auto page = TextureCache::Get(indexPath.parent_path() / name);
        if (!page) return nullptr;  // the texture loader has said why
        pages.push_back(std::move(page));
    }
    return Parse(text.str(), std::move(pages), indexPath.string());
}

}  // namespace engine
