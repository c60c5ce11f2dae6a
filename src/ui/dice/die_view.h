#pragma once
// One seat's 3D die on its mat (`tatami`), with the turn arrows around it. It shows the face of its `number`
// (face = number mod 6 + 1) in the skin the player chose, and plays the lift, tumble and landing of a roll:
// `spin` lifts it at once, and a value that arrives meanwhile waits for the animation's update event to turn
// the die, so the roll always lands on the value the server sent. Only one die is shown at a time.
//
// The die's nodes, as the layout builds them: the die object (`dieAnim`, the lift and tumble) holds a
// settling node that DieView turns, which holds `die`, the mesh, turned exactly to the face. When the face
// changes in mid-air the settling node takes up the difference and lets it go by the landing, so the die
// never jumps on screen. The skin texture coordinates follow the rule in die_view_skin.cpp.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ui {

class DieView : public engine::Component {
public:
    enum class DieType : int { DOTS = 0, FACE_ONE = 1, FACE_SIX = 2, ALL_FACES = 3 };

    // Regions of the skin texture, as fractions of its height (v) and width (u).
    static constexpr float dots_area = 0.9375f;  // v above: the body fills, 8 columns × 8 rows
    static constexpr float icons_area = 0.875f;  // v above (up to dots_area): the pip colours, 32 × 2 cells
    static constexpr float faces_area = 0.125f;  // v below, on the all-faces mesh: the six-picture strips
    static constexpr float DOT_COL32 = 0.03125f;
    static constexpr float FILL_COL8 = 0.125f;
    static constexpr float FILL_COL16 = 0.0625f;  // one face picture of the 16-column grid
    static constexpr float FILL_ROW128 = 0.0078125f;

    // The classic white die with black pips: what a seat shows until the player's own design arrives.
    static constexpr int CLASSIC_GRID_INDEX = 57;

    // The animators' names, shared with the clips the layout makes (see layout/die_animations.h).
    static constexpr std::string_view STATE = "state";  // bool: the die is rolling
    static constexpr std::string_view DIE_LIFT_UP = "DieLiftUp";
    static constexpr std::string_view DIE_SPIN = "DieSpin";
    static constexpr std::string_view DIE_SET_DOWN = "DieSetDown";
    static constexpr std::string_view DIE_IDLE = "DieIdle";
    static constexpr std::string_view SHADOW_LIFT_UP = "ShadowLiftUp";
    static constexpr std::string_view SHADOW_AIR = "ShadowAir";
    static constexpr std::string_view SHADOW_SET_DOWN = "ShadowSetDown";
    static constexpr std::string_view SHADOW_IDLE = "ShadowIdle";

    // How long the settling node takes to give back a mid-air change of face: less than the shortest fall from
    // the update event to the mat.
    static constexpr float SETTLE_SECONDS = 0.24f;

    // A fill colour's place in the body-fill block of the texture.
    struct FillCell {
        int column, row;
    };
    // The fill index of each face-skin sub-index.
    static const std::array<int, 53> faces_dots;
    // The body fill of each fill index.
    static const std::array<FillCell, 56> dots_fill_colour;

    // The mesh kind and sub-index that a grid index selects.
    struct SkinChoice {
        DieType type;
        int subIndex;
    };
    [[nodiscard]] static SkinChoice ChooseSkin(int grid);
    // The texture coordinates that show skin `subIndex` on a mesh of `kind` whose unskinned coordinates are
    // `uvs`.
    [[nodiscard]] static std::vector<glm::vec2> SkinnedUVs(DieType kind, int subIndex, std::span<const glm::vec2> uvs);
    // The die's local rotation that shows `face` (1..6) on top.
    [[nodiscard]] static glm::quat FaceRotation(int face);
    [[nodiscard]] static int FaceOf(std::uint8_t value) { return value % 6 + 1; }

    DieType type = DieType::DOTS;
    // The skin: the seat's die costume minus 1.
    int gridIndex = CLASSIC_GRID_INDEX;
    engine::Handle<engine::Animator> shadowAnim, dieAnim;
    engine::Handle<engine::Node> die;
    engine::Handle<engine::Node> tatami;
    engine::Handle<engine::Node> turnIndicator;
    std::shared_ptr<engine::Mesh> mesh_dots, mesh_face_one, mesh_face_six, mesh_all_faces;
    // The value shown (a game state's die value).
    std::uint8_t number = 0;
    // A new value waits for the animation to turn the die to it.
    bool setNewNumberSet = false;
    bool animating = false;
    // The grid index whose skin was applied last; -1 before the first.
    int _gridIndex = -1;
    engine::Handle<engine::MeshRenderer> mRender;
    // The mesh's texture coordinates before the skin.
    std::vector<glm::vec2> _uvs;
    bool _showingArrows = false;
    // The node between the die object and `die` that takes up a change of face in mid-air.
    engine::Handle<engine::Node> settle;

    // The die shown last, shared by every die.
    static inline engine::Handle<DieView> _lastDieViewShown;

    // Shows the die and starts the roll: lift-up on the shadow and the die from their start, arrows off.
    void spin();
    // Takes a new value; the running roll lands on it, and a die at rest starts a roll.
    void SetNumberAndCompleteAnimation(std::uint8_t value);
    // Turns the die to the face of `number` now and ends the roll (a die in the air still lands).
    void ForceSetDieFaceRotation();
    // The animation's update event: applies a waiting value.
    bool checkNewNumberFromAnimation();
    // Hides the die shown before (if it is another), then shows or hides this one with its mat.
    void show(bool enabled);
    void ShowArrowsTurnIndicator(bool on);
    // The arrows are on, and the die and its mat are out.
    [[nodiscard]] bool IsShowingTurnVisible() const;
    void refreshSkin(int grid);

    [[nodiscard]] engine::Node* GetTurnIndicator() const { return turnIndicator.get(); }
    [[nodiscard]] bool IsAnimating() const { return animating; }
    [[nodiscard]] std::uint8_t GetCurrentNumber() const { return number; }
    void SetNumber(std::uint8_t value) { number = value; }
    [[nodiscard]] glm::vec3 GetTatamiPosition() const;

    // The mesh of a kind (one of the four `mesh_*`).
    [[nodiscard]] const std::shared_ptr<engine::Mesh>& MeshFor(DieType kind) const;
    // The die object: the node of the die's animator, which show() switches.
    [[nodiscard]] engine::Node* DieObject() const;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    // Applies the skin of `gridIndex` when forced or when it is not the one applied last.
    void applySkin(bool force);
    // Turns `die` to the face; `inFlight` hands the difference to the settling node.
    void TurnToFace(bool inFlight);
    [[nodiscard]] bool InFlight() const;

    glm::quat _settleFrom{1, 0, 0, 0};
    float _settleTime = SETTLE_SECONDS;
};

}  // namespace ui
