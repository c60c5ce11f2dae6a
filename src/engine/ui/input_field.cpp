/*
 * Edits a UTF-8 string from each step's input and mirrors it into a label, a placeholder and a
 * caret image. Update() applies typed text, Backspace and Enter in that order, then Refresh()
 * pushes the result to the label before PlaceCaret() reads the label's layout. Focus is one handle
 * shared by all fields, so activating a field first ends the edit in the one that held it. Losing
 * focus by any route goes through DeactivateInputField().
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/text/font_face.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/utf8_edit.h"

namespace engine {
namespace {

constexpr float kBackspaceDelay = 0.5f;      // seconds held before Backspace repeats
constexpr float kBackspaceInterval = 0.05f;  // then one code point per this many seconds
constexpr float kBlinkPeriod = 1.0f;         // the caret shows for the first half of each period
constexpr float kCaretWidthEm = 0.08f;

Handle<InputField>& Focused() {
    static Handle<InputField> focused;
    return focused;
}

void WantTextInput(bool wanted) { Input::Current().SetTextInputWanted(wanted); }

}  // namespace

void InputField::SetTextComponent(Label* label) {
    _label = label;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    Refresh();
}

// Works byte by byte, yet keeps multi-byte characters whole: all their UTF-8 bytes are 0x80 or
// above. The unsigned cast matters, since a signed char would make those bytes negative and drop
// them. Tabs and carriage returns go too, so "\r\n" becomes "\n" in a multi-line field.
std::string InputField::Filtered(std::string_view text) const {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Control characters (and line breaks on a single line) are never taken in.
        if ((c == '\n' && _lineType == LineType::MultiLine) || (byte >= 0x20 && byte != 0x7F)) kept += c;
    }
    return kept;
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    std::string kept = Filtered(text);
    // Cut after filtering, so dropped characters do not use up the limit.
    if (_limit > 0) kept = std::string(FirstCodePoints(kept, _limit));
    _text = std::move(kept);
    Refresh();
}

void InputField::SetText(const std::string& text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    // Compares the stored result, not the argument: text that filters down to what was there
    // raises nothing.
    if (_text != before) onValueChanged.Raise(_text);
}

void InputField::SetCharacterLimit(std::size_t limit) {
    _limit = limit;
    // SetText() does the cutting, so listeners hear of the shortened text.
    if (_limit > 0 && CodePointCount(_text) > _limit) SetText(_text);
}

void InputField::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) DeactivateInputField();
}

void InputField::SetFonts(const FontStack* fonts) {
    if (Label* label = _label.get()) label->SetFonts(fonts);
    // The placeholder may be any graphic; only a label has fonts to swap.
    if (auto* placeholder = dynamic_cast<Label*>(_placeholder.get())) placeholder->SetFonts(fonts);
}

void InputField::ActivateInputField() {
    if (_focused || !_interactable || !isActiveAndEnabled()) return;
    // The former holder withdraws the text entry request as it ends, so this must come before the
    // request is made again below.
    if (InputField* other = Focused().get(); other && other != this) other->DeactivateInputField();
    _focused = true;
    Focused() = this;
    _caretTime = 0;
    _composition.clear();
    WantTextInput(true);
    // Selected, so that a press anywhere else ends the edit.
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(&node());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the selection is touched: if that comes back through OnDeselect(), the nested
    // call returns at the check above and onEndEdit is raised once.
    _focused = false;
    // An uncommitted composition is dropped and does not reach onEndEdit.
    _composition.clear();
    if (Focused().get() == this) {
        Focused().reset();
        WantTextInput(false);
    }
    if (EventSystem* events = EventSystem::Current(); events && events->selected() == &node())
        events->SetSelected(nullptr);
    Refresh();
    // Raised last, so a handler that focuses the field again is not undone by the steps above.
    onEndEdit.Raise(_text);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() { DeactivateInputField(); }

bool InputField::Type(std::string_view typed) {
    std::string kept = Filtered(typed);
    if (_limit > 0) {
        const std::size_t used = CodePointCount(_text);
        // With a limit of 10 and 8 used, "abc" is cut to "ab". The comparison comes first because
        // the unsigned subtraction would wrap if used were above the limit.
        kept = used >= _limit ? std::string() : std::string(FirstCodePoints(kept, _limit - used));
    }
    if (kept.empty()) return false;
    _text += kept;
    return true;
}

void InputField::Submit() {
    // Listeners get onSubmit before onEndEdit. If a handler already ended the edit, the call below
    // does nothing.
    onSubmit.Raise(_text);
    DeactivateInputField();
}

void InputField::Update(float dt) {
    if (!_focused) return;
    const Input& input = Input::Current();
    bool changed = false;
    // Type() stands left of the || so that every string is taken in even after one has changed the
    // text.
    for (const std::string& typed : input.TextTypedThisFrame()) changed = Type(typed) || changed;

    if (input.GetKeyDown(Key::Backspace)) {
        changed = PopCodePoint(_text) || changed;
        // Starting below zero builds the delay into the same counter: the first repeat comes after
        // about 0.55 s held. A long step removes several code points, for example two when the
        // counter reaches 0.12.
        _backspaceRepeat = -kBackspaceDelay;
    } else if (input.GetKey(Key::Backspace)) {
        for (_backspaceRepeat += dt; _backspaceRepeat >= kBackspaceInterval; _backspaceRepeat -= kBackspaceInterval)
            changed = PopCodePoint(_text) || changed;
    }

    const bool enter = input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::KeypadEnter);
    if (enter && _lineType == LineType::MultiLine) changed = Type("\n") || changed;

    // Compared before the copy is updated. A composition change redraws the label but leaves _text
    // alone, so it raises no onValueChanged.
    const bool composing = input.Composition() != _composition;
    _composition = input.Composition();
    // An edit restarts the blink, keeping the caret visible while typing.
    if (changed) _caretTime = 0;
    _caretTime = std::fmod(_caretTime + dt, kBlinkPeriod);
    if (changed || composing) Refresh();
    PlaceCaret(_caretTime < kBlinkPeriod / 2);
    if (changed) onValueChanged.Raise(_text);
    // Focus is tested again because an onValueChanged handler may have ended the edit.
    if (enter && _lineType == LineType::SingleLine && _focused) Submit();
}

void InputField::Refresh() {
    const std::string shown = _text + _composition;
    if (Label* label = _label.get()) label->SetText(shown);
    // The composition counts as text here, so the placeholder hides as soon as one begins.
    if (Graphic* placeholder = _placeholder.get()) placeholder->SetEnabled(shown.empty());
    PlaceCaret(_focused && _caretTime < kBlinkPeriod / 2);
}

// Makes the caret on first need, as a child of the label's node. Both anchors sit at the parent's
// bottom-left corner, which PlaceCaret() relies on for its offset.
Image* InputField::Caret() {
    if (Image* caret = _caret.get()) return caret;
    Label* label = _label.get();
    if (!label) return nullptr;
    RectTransform& rect = AddRectChild(label->node(), "Caret");
    rect.SetAnchors(glm::vec2(0), glm::vec2(0));
    auto& caret = rect.node().AddComponent<Image>();
    caret.SetRaycastTarget(false);
    _caret = caret;
    return &caret;
}

void InputField::PlaceCaret(bool visible) {
    Label* label = _label.get();
    // A caret that does not exist yet is not created just to be hidden.
    if (!label || (!visible && !_caret)) return;
    Image* caret = Caret();
    caret->SetEnabled(visible && _focused);
    if (!caret->enabled() || !label->fonts() || label->fonts()->Empty()) return;

    // The end of the text in layout pixels: after the last line (on its left for right-to-left text), or
    // where an empty line would sit for the alignment.
    const TextLayout& layout = label->layout();
    const float scale = label->layoutScale();
    // The box is taken to layout pixels to match the lines: 200 units wide at scale 2 gives 400,
    // so a centred empty line puts the caret at 200.
    const glm::vec2 box = label->rectTransform().rect().size() * scale;
    float x = 0, top = 0, height = layout.usedSize * label->fonts()->Primary().Metrics().lineHeight;
    if (!layout.lines.empty()) {
        const TextLine& line = layout.lines.back();
        x = line.rightToLeft ? line.left : line.left + line.width;
        top = line.top;
        height = line.height;
    } else {
        const HorizontalAlign h = label->horizontalAlign();
        const VerticalAlign v = label->verticalAlign();
        x = h == HorizontalAlign::Left ? 0 : h == HorizontalAlign::Center ? box.x / 2 : box.x;
        top = v == VerticalAlign::Top ? 0 : v == VerticalAlign::Middle ? (box.y - height) / 2 : box.y - height;
    }
    const glm::vec2 centre = label->LayoutToLocal({x, top + height / 2});
    RectTransform& rect = caret->rectTransform();
    // Font size 36 gives a width of 2.88 units; size 20 would give 1.6, so the minimum of 2
    // applies.
    rect.SetSize({std::max(2.0f, label->fontSize() * kCaretWidthEm), height / scale});
    // Subtracting the box's minimum corner turns a local point into an offset from the bottom-left
    // anchor.
    rect.SetAnchoredPosition(centre - label->rectTransform().rect().min());
    caret->SetColor(_caretColor);
}

}  // namespace engine
