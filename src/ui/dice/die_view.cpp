/*
 * Runs the roll, face and skin of a die. A roll begins in spin, a new value is stored with
 * setNewNumberSet, and the animation's event calls checkNewNumberFromAnimation, which turns the
 * die and lets it land. TurnToFace sets the new face at once and leaves any mid-air difference to
 * the settling node, which Update eases back to no rotation. All dice share _lastDieViewShown,
 * through which show hides the previous one.
 */
#include "ui/dice/die_view.h"

#include <algorithm>

namespace ui {

namespace {

void SetState(const engine::Handle<engine::Animator>& animator, bool rolling) {
    if (animator) animator->SetBool(DieView::STATE, rolling);
}

void SetActive(const engine::Handle<engine::Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

void DieView::Start() {
    animating = false;
    applySkin(false);
    TurnToFace(false);
}

void DieView::Update(float dt) {
    // A full _settleTime means there is nothing to settle, which is the resting state.
    if (_settleTime >= SETTLE_SECONDS || !settle) return;
    _settleTime = std::min(_settleTime + dt, SETTLE_SECONDS);
    const float t = _settleTime / SETTLE_SECONDS;
    // Fast at first, then slowing: halfway through the time, at 0.12 s, three quarters of the turn
    // is done. The clamp above makes the last step end exactly at no rotation.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    settle->transform().SetLocalRotation(glm::slerp(_settleFrom, glm::quat(1, 0, 0, 0), eased));
}

void DieView::spin() {
    show(true);
    animating = true;
    SetState(shadowAnim, true);
    SetState(dieAnim, true);
    if (shadowAnim) shadowAnim->Play(SHADOW_LIFT_UP, 0);
    if (dieAnim) dieAnim->Play(DIE_LIFT_UP, 0);
    ShowArrowsTurnIndicator(false);
}

void DieView::SetNumberAndCompleteAnimation(std::uint8_t value) {
    // Value and flag are set before spin, so the update event finds them. During a roll they are
    // only stored, and a second value before the event replaces the first.
    number = value;
    setNewNumberSet = true;
    if (!animating) spin();
}

void DieView::ForceSetDieFaceRotation() {
    setNewNumberSet = false;
    // Clearing the rolling state below lets the animators finish the landing instead of cutting it
    // off. With animating false, the next value starts a new roll.
    TurnToFace(InFlight());
    animating = false;
    SetState(shadowAnim, false);
    SetState(dieAnim, false);
}

bool DieView::checkNewNumberFromAnimation() {
    // With no value waiting, the rolling state stays set and the die goes on tumbling until a
    // later event finds one.
    if (setNewNumberSet) ForceSetDieFaceRotation();
    return true;
}

void DieView::show(bool enabled) {
    // Only the other die's nodes are switched off; its _showingArrows is kept, so its arrows
    // return when it is shown again.
    if (DieView* last = _lastDieViewShown.get(); last && last != this) {
        if (last->mRender) last->mRender->SetEnabled(false);
        if (engine::Node* object = last->DieObject()) object->SetActive(false);
        SetActive(last->tatami, false);
        SetActive(last->turnIndicator, false);
    }
    if (mRender) mRender->SetEnabled(enabled);
    if (engine::Node* object = DieObject()) object->SetActive(enabled);
    SetActive(tatami, enabled);
    // Arrows never stand round a hidden die.
    SetActive(turnIndicator, enabled && _showingArrows);
    // Recorded even when this die is being hidden.
    _lastDieViewShown = this;
}

void DieView::ShowArrowsTurnIndicator(bool on) {
    _showingArrows = on;
    SetActive(turnIndicator, on);
}

bool DieView::IsShowingTurnVisible() const {
    const engine::Node* object = DieObject();
    // The arrows' own switch is not enough, since ShowArrowsTurnIndicator sets it whether or not
    // the die is shown.
    if (!object || !object->activeSelf() || !tatami || !tatami->activeSelf()) return false;
    return turnIndicator && turnIndicator->activeSelf();
}

void DieView::refreshSkin(int grid) {
    // Forced, so the skin is rebuilt even for an unchanged index.
    gridIndex = grid;
    applySkin(true);
}

glm::vec3 DieView::GetTatamiPosition() const {
    return tatami ? tatami->transform().WorldPosition() : node().transform().WorldPosition();
}

const std::shared_ptr<engine::Mesh>& DieView::MeshFor(DieType kind) const {
    switch (kind) {
        case DieType::FACE_ONE:
            return mesh_face_one;
        case DieType::FACE_SIX:
            return mesh_face_six;
        case DieType::ALL_FACES:
            return mesh_all_faces;
        case DieType::DOTS:
            break;
    }
    return mesh_dots;
}

engine::Node* DieView::DieObject() const {
    if (dieAnim) return &dieAnim->node();
    return die.get();
}

void DieView::applySkin(bool force) {
    if (!force && gridIndex == _gridIndex) return;
    // For example, grid 57 selects the dots mesh with sub-index 0, and grid 42 the FACE_SIX mesh
    // with sub-index 39.
    const SkinChoice choice = ChooseSkin(gridIndex);
    type = choice.type;
    _gridIndex = gridIndex;
    const std::shared_ptr<engine::Mesh>& source = MeshFor(choice.type);
    if (!source || !mRender) return;
    _uvs = source->uvs;
    // The source mesh keeps its unskinned coordinates because only the clone is changed. Writing
    // to the source would add the next skin's offsets to this one's.
    auto skinned = source->Clone();
    skinned->SetUVs(SkinnedUVs(choice.type, choice.subIndex, _uvs));
    mRender->mesh = std::move(skinned);
}

// True for any state but idle, so lifting and setting down count as in flight too.
bool DieView::InFlight() const { return dieAnim && dieAnim->isActiveAndEnabled() && !dieAnim->IsInState(DIE_IDLE); }

void DieView::TurnToFace(bool inFlight) {
    if (!die) return;
    // Value 5 gives face 6, and 6 wraps round to face 1.
    const glm::quat face = FaceRotation(FaceOf(number));
    // The settling node's current rotation is part of the sum, so a second change before the first
    // has settled also continues without a jump.
    if (inFlight && settle) {
        // Keep what the camera sees: settle · old face = settle' · new face.
        glm::quat from = settle->transform().localRotation() * die->transform().localRotation() * glm::inverse(face);
        if (from.w < 0) from = -from;  // the short way round
        _settleFrom = glm::normalize(from);
        _settleTime = 0;
        settle->transform().SetLocalRotation(_settleFrom);
    } else if (settle) {
        // Ends any settling still under way, so Update does not turn the die away from its face.
        _settleTime = SETTLE_SECONDS;
        settle->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    // Must come last: the mid-air difference above is computed from the die's old rotation.
    die->transform().SetLocalRotation(face);
}

}  // namespace ui
