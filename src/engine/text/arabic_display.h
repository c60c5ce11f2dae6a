#pragma once
// Right-to-left text made ready for drawing as given: every line put in display order, Arabic letters
// joined into their presentation forms. The result is meant for the layout's visual order (TextOrder::Visual,
// Label::SetVisualOrder), which draws left to right and never reorders again. Latin runs and numbers keep
// their reading order inside the reversed text; rich-text tags survive as tags around the characters they
// styled.

#include <string>
#include <string_view>

#include "engine/text/text_style.h"

namespace engine {

struct DisplayShaping {
    // 0-9 become the Arabic-Indic digits U+0660-U+0669.
    bool arabicIndicDigits = false;
    // The base direction of every line; Auto takes it from the line's first strong letter.
    TextDirection direction = TextDirection::Auto;
};

// Shapes `logicalUtf8` line by line ("\n" stays where it was; each line is reordered on its own). Diacritics
// are kept and follow their letters. Text already in display form (Arabic presentation forms and no letter
// left to join) comes back unchanged, so shaping twice does no harm.
std::string ShapeForDisplay(std::string_view logicalUtf8, const DisplayShaping& options = {});

// True for text that ShapeForDisplay leaves alone: it holds presentation forms and no Arabic letter that
// still needs joining.
bool IsShapedForDisplay(std::u32string_view text);

}  // namespace engine
