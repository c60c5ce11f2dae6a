#include "gameplay/effects/layout/background_windows_layout.h"

#include <array>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/effects/layout/effect_textures.h"
#include "gameplay/effects/window_panes.h"

namespace gameplay::layout {

namespace {

// The city pictures are 1080 × 1920; the big windows of the buildings beyond the roof are 26 × 34, their top
// left corners at these points (the same in the day and the night picture).
constexpr glm::vec2 PICTURE{1080, 1920};
constexpr glm::vec2 WINDOW{26, 34};
constexpr std::array<glm::vec2, 127> WINDOWS = {
    {{-7, 1174},   {37, 1174},  {81, 1174},   {-7, 1232},  {37, 1232},   {81, 1232},  {-7, 1290},   {37, 1290},
     {81, 1290},   {-7, 1348},  {37, 1348},   {81, 1348},  {-7, 1406},   {37, 1406},  {81, 1406},   {-7, 1464},
     {37, 1464},   {81, 1464},  {-7, 1522},   {37, 1522},  {81, 1522},   {186, 1054}, {230, 1054},  {186, 1112},
     {230, 1112},  {186, 1170}, {230, 1170},  {186, 1228}, {230, 1228},  {186, 1286}, {230, 1286},  {186, 1344},
     {230, 1344},  {186, 1402}, {230, 1402},  {186, 1460}, {230, 1460},  {186, 1518}, {230, 1518},  {337, 1234},
     {381, 1234},  {425, 1234}, {337, 1292},  {381, 1292}, {425, 1292},  {337, 1350}, {381, 1350},  {425, 1350},
     {337, 1408},  {381, 1408}, {425, 1408},  {337, 1466}, {381, 1466},  {425, 1466}, {337, 1524},  {381, 1524},
     {425, 1524},  {523, 974},  {567, 974},   {523, 1032}, {567, 1032},  {523, 1090}, {567, 1090},  {523, 1148},
     {567, 1148},  {523, 1206}, {567, 1206},  {523, 1264}, {567, 1264},  {523, 1322}, {567, 1322},  {523, 1380},
     {567, 1380},  {523, 1438}, {567, 1438},  {523, 1496}, {567, 1496},  {658, 1144}, {702, 1144},  {746, 1144},
     {658, 1202},  {702, 1202}, {746, 1202},  {658, 1260}, {702, 1260},  {746, 1260}, {658, 1318},  {702, 1318},
     {746, 1318},  {658, 1376}, {702, 1376},  {746, 1376}, {658, 1434},  {702, 1434}, {746, 1434},  {658, 1492},
     {702, 1492},  {746, 1492}, {658, 1550},  {702, 1550}, {746, 1550},  {843, 1264}, {887, 1264},  {843, 1322},
     {887, 1322},  {843, 1380}, {887, 1380},  {843, 1438}, {887, 1438},  {843, 1496}, {887, 1496},  {986, 1104},
     {1030, 1104}, {986, 1162}, {1030, 1162}, {986, 1220}, {1030, 1220}, {986, 1278}, {1030, 1278}, {986, 1336},
     {1030, 1336}, {986, 1394}, {1030, 1394}, {986, 1452}, {1030, 1452}, {986, 1510}, {1030, 1510}}};

// Lit windows: warm lamplight glowing into the dark by night, a paler light by day.
constexpr engine::Color NIGHT_LIGHT = engine::Color::FromRgba32(0xFFD66BFF);
constexpr engine::Color DAY_LIGHT = engine::Color::FromRgba32(0xFFF1C4FF);
// Just in front of the picture.
constexpr float IN_FRONT = -0.05f;

}  // namespace

BackgroundWindows& BuildBackgroundWindows(engine::Node& backdrop, bool night) {
    engine::Node& node = backdrop.AddChild("BackgroundWindows");
    auto& windows = node.AddComponent<BackgroundWindows>();
    auto material = engine::Material::Create(engine::BuiltinShader::Unlit, "window_light");
    material->SetMainTexture(night ? WindowGlowTexture() : WindowPaneTexture());
    material->SetColor(night ? NIGHT_LIGHT : DAY_LIGHT);
    material->blend = engine::BlendMode::Alpha;
    material->depthWrite = false;
    // The windows are drawn together, as one mesh of the panes that are on.
    node.AddComponent<engine::MeshRenderer>(nullptr, material).stillLayer = true;
    node.AddComponent<WindowPanes>();
    // The picture spans the backdrop's unit quad; the overlay's pane fills WindowGlow::PANE of it.
    const glm::vec2 size = WINDOW / PICTURE / WindowGlow::PANE;
    for (std::size_t i = 0; i < WINDOWS.size(); ++i) {
        const glm::vec2 centre = (WINDOWS[i] + WINDOW * 0.5f) / PICTURE;
        engine::Node& window = node.AddChild("Window" + std::to_string(i));
        window.transform().SetLocalPosition({centre.x - 0.5f, 0.5f - centre.y, IN_FRONT});
        window.transform().SetLocalScale({size.x, size.y, 1});
    }
    return windows;
}

}  // namespace gameplay::layout
