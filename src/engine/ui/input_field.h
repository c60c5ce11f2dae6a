#pragma once
// A text entry box: a label that shows the text, an optional placeholder shown while it is empty, and a
// blinking caret at the end. A click focuses it; pressing anywhere else ends the edit. While focused it takes
// the text typed this step from engine::Input (IME compositions are shown after the text until committed),
// Backspace deletes whole code points (held, it repeats), and Return or keypad Enter submits a single-line
// field. No selection and no caret movement: the caret stays at the end.
//
// Focusing asks the platform for text entry (on-screen keyboard, IME) through Input::SetTextInputWanted, which
// the event pump follows; losing the last focus withdraws it.

#include <string>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class FontStack;
class Graphic;
class Image;
class Label;

class InputField final : public Component, public PointerHandler, public SelectHandler {
public:
    enum class LineType {
        SingleLine,  // Return and keypad Enter submit; line breaks are never taken in
        MultiLine,   // Return and keypad Enter start a new line; there is no submit
    };

    void SetTextComponent(Label* label);
    [[nodiscard]] Label* textComponent() const { return _label.get(); }
    // Shown while the text is empty (usually a greyed label).
    void SetPlaceholder(Graphic* placeholder);
    [[nodiscard]] Graphic* placeholder() const { return _placeholder.get(); }

    [[nodiscard]] const std::string& text() const { return _text; }
    // Replaces the text (cut to the character limit, line breaks dropped on a single line) and raises
    // onValueChanged if it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    // Code points; 0: no limit.
    [[nodiscard]] std::size_t characterLimit() const { return _limit; }
    void SetCharacterLimit(std::size_t limit);
    [[nodiscard]] LineType lineType() const { return _lineType; }
    void SetLineType(LineType type) { _lineType = type; }
    // A field that is not interactable does not take focus.
    [[nodiscard]] bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    // The font swap: the text's and the placeholder's fonts.
    void SetFonts(const FontStack* fonts);

    [[nodiscard]] const Color& caretColor() const { return _caretColor; }
    void SetCaretColor(const Color& color) { _caretColor = color; }

    [[nodiscard]] bool isFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the edit (raising onEndEdit) if focused.
    void DeactivateInputField();

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;
    Signal<const std::string&> onSubmit;

    void OnPointerClick(const PointerEventData& event) override;
    void OnDeselect() override;

protected:
    void OnDisable() override;
    void Update(float dt) override;

private:
    // Inserts typed text (filtered and cut to the limit); true when something was added.
    bool Type(std::string_view typed);
    [[nodiscard]] std::string Filtered(std::string_view text) const;
    void Submit();
    // Brings the label, the placeholder and the caret up to date.
    void Refresh();
    void PlaceCaret(bool visible);
    Image* Caret();

    std::string _text;
    std::string _composition;
    std::size_t _limit = 0;
    LineType _lineType = LineType::SingleLine;
    bool _interactable = true;
    bool _focused = false;
    Handle<Label> _label;
    Handle<Graphic> _placeholder;
    Handle<Image> _caret;
    Color _caretColor = Color::FromRgba32(0x1F2447FF);
    float _caretTime = 0;
    float _backspaceRepeat = 0;
};

}  // namespace engine
