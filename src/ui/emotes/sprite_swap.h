#pragma once
// Plays a cartoon as a sequence of single drawings swapped on one interface image at fixed times: one of the
// twelve emotes or the running figure (see emote_steps.h). Each frame shows every key frame whose time has
// come, in order, so a long frame skips nothing; the last drawing stays once the list has run out, unless the
// list loops. The drawings come from a map shared by every instance, filled once per run from the two baked
// atlases.

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/platform/resources.h"
#include "engine/render/atlas.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

namespace ui {

class SpriteSwap final : public engine::Component {
public:
    struct SpriteAnimationStep {
        float time = 0;   // seconds from the start of the sequence
        std::string key;  // the drawing's name in the shared map
    };
    using Steps = std::vector<SpriteAnimationStep>;

    // The atlases of the drawings, as resource names.
    static constexpr std::string_view EMOTES_BUNDLE = "atlases/emotes_atlas";
    static constexpr std::string_view RUNNING_BUNDLE = "atlases/kavrex_running";
    // setAnimation's number of the running figure.
    static constexpr int RUNNING = 99;
    static constexpr float NEVER = std::numeric_limits<float>::max();

    // Drawing name → drawing, for every instance.
    static std::map<std::string, engine::Sprite, std::less<>>& sprites_dict();
    // Fills the shared map from both atlases, once per run; a missing atlas is logged and its drawings stay
    // absent. Returns the number of drawings in the map.
    static std::size_t loadEmotes(const engine::Resources& resources);

    // Emote `n`'s list (1..12; any other number but RUNNING gives emote 1's), or the running figure's.
    [[nodiscard]] static const Steps& StepsOf(int anim);
    [[nodiscard]] static std::string FrameName(int emote, int frame);
    [[nodiscard]] static std::string RunningFrameName(int frame);

    // The image whose drawing is swapped: this node's own when not set.
    engine::Handle<engine::Image> img;
    bool loop = false;

    // Chooses the list; it starts from its beginning when the component starts or at the next reset().
    void setAnimation(int anim);
    // Back to the list's first key frame, shown at once.
    void reset();
    // Shows every key frame whose time has come.
    void validateStep();
    // Moves the cartoon on by `dt` seconds (what each frame does).
    void Advance(float dt);
    // The list being played; null until one is chosen.
    [[nodiscard]] const Steps* steps() const { return _steps; }
    [[nodiscard]] float timer() const { return _timer; }

protected:
    void Start() override;
    void Update(float dt) override;

private:
    engine::Image* Target();

    const Steps* _steps = nullptr;
    float _nextTrigger = 0;
    std::string _nextKey;
    std::size_t _index = 0;
    float _timer = 0;
};

}  // namespace ui
