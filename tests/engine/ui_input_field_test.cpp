/*
 * Drives an input field the way a player would, through injected touches, keys and text, and
 * checks the stored text, the labels and the events raised. Input takes effect when the loop
 * steps, so the helpers inject and then step. A field must be tapped before it accepts typing,
 * which is why most tests start with a tap on its centre. The events go into one log, so the tests
 * can check their order as well as their values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "text_test_fonts.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using text_test::TestFonts;
using ui_test::Take;
using ui_test::UiScreen;

// A chat box: a 600 × 100 field with a text label and a placeholder, the events it raises written down.
struct Chat {
    std::vector<std::string> log;  // first: a focused field still ends its edit as the screen goes away
    // Must come before the references below: members are initialised in declaration order, and
    // MakeField already needs the screen.
    UiScreen screen;
    InputField& field;
    Label& text;
    Label& placeholder;

    // Both labels are children of the field's node, so they are made after it. The handlers
    // capture `this`, so a Chat has to stay where it was built.
    Chat()
        : field(MakeField(screen)),
          text(MakeLabel(field.node(), "Text")),
          placeholder(MakeLabel(field.node(), "Placeholder")) {
        placeholder.SetText("Say something");
        field.SetTextComponent(&text);
        field.SetPlaceholder(&placeholder);
        field.onValueChanged.Connect([this](const std::string& value) { log.push_back("changed " + value); }, field);
        field.onEndEdit.Connect([this](const std::string& value) { log.push_back("end " + value); }, field);
        field.onSubmit.Connect([this](const std::string& value) { log.push_back("submit " + value); }, field);
    }
    static InputField& MakeField(UiScreen& screen) {
        Node& node = screen.Box("chat", {0, 0}, {600, 100}).node();
        // The image makes the box a raycast target, so a tap can hit the field.
        node.AddComponent<Image>();
        return node.AddComponent<InputField>();
    }
    static Label& MakeLabel(Node& parent, std::string name) {
        RectTransform& box = AddRectChild(parent, std::move(name));
        box.Stretch();
        Label& label = box.node().AddComponent<Label>();
        label.SetFonts(&TestFonts::Get().stack);
        return label;
    }
    void Type(std::string typed) {
        screen.loop.input().InjectText(std::move(typed));
        screen.Steps(1);
    }
    // Press and release go into separate steps, so the field sees the key held for one step, too
    // short for it to repeat.
    void Press(Key key) {
        screen.loop.input().InjectKeyDown(key);
        screen.Steps(1);
        screen.loop.input().InjectKeyUp(key);
        screen.Steps(1);
    }
};

TEST(UiInputField, AClickFocusesItAndTypedTextGoesIn) {
    Chat chat;
    // Text typed without focus is dropped, not kept for later: it does not turn up after the tap
    // below.
    chat.Type("ignored while not focused");
    EXPECT_EQ(chat.field.text(), "");
    EXPECT_FALSE(chat.screen.loop.input().TextInputWanted());

    chat.screen.Tap({0, 0});
    EXPECT_TRUE(chat.field.isFocused());
    EXPECT_TRUE(chat.screen.loop.input().TextInputWanted()) << "the platform is asked for the keyboard";
    chat.Type("h\xC3\xA9");  // hé
    chat.Type("llo");
    EXPECT_EQ(chat.field.text(), "h\xC3\xA9llo");
    EXPECT_EQ(chat.text.text(), "h\xC3\xA9llo");
    EXPECT_FALSE(chat.placeholder.enabled());
    // One change event for each step that brought text, not one for each character.
    EXPECT_THAT(Take(chat.log), ElementsAre("changed h\xC3\xA9", "changed h\xC3\xA9llo"));
    Node* caret = chat.text.node().Find("Caret");
    ASSERT_NE(caret, nullptr);
    // The field is 600 wide and centred, so its left edge is at -300. On the default screen that
    // is pixel 540 - 300 = 240, and the caret must be beyond 290.
    EXPECT_GT(caret->GetComponent<RectTransform>()->WorldBounds().x, chat.screen.Screen({-300, 0}).x + 50)
        << "the caret sits after the text";
}

// Removing only the last byte would leave invalid UTF-8. An accented letter written as two code
// points loses just its accent, and Backspace in an empty field does nothing.
TEST(UiInputField, BackspaceDeletesWholeCodePoints) {
    struct {
        const char* text;
        const char* left;
    } cases[] = {
        {"caf\xC3\xA9", "caf"},                                            // é, two bytes
        {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "\xD8\xB3\xD9\x84\xD8\xA7"},  // Arabic letters
        {"e\xCC\x81", "e"},            // a combining accent is a code point of its own
        {"ok\xF0\x9F\x98\x80", "ok"},  // four bytes
        {"", ""},
    };
    for (const auto& [text, left] : cases) {
        Chat chat;
        chat.screen.Tap({0, 0});
        chat.Type(text);
        chat.Press(Key::Backspace);
        EXPECT_EQ(chat.field.text(), left) << text;
    }
}

TEST(UiInputField, HeldBackspaceRepeatsAfterAPause) {
    Chat chat;
    chat.screen.Tap({0, 0});
    chat.Type("abcdefghijklmnopqrstuvwxyz");
    // No key up follows, so the key stays held through all the steps below.
    chat.screen.loop.input().InjectKeyDown(Key::Backspace);
    chat.screen.Steps(30);  // half a second: one deletion so far
    EXPECT_EQ(chat.field.text().size(), 25u);
    chat.screen.Steps(30);  // then one every 0.05 s
    // Half a second at one deletion per 0.05 s is 10 more, from 25 down to 15. The tolerance of 1
    // allows for where the repeats fall between steps.
    EXPECT_NEAR(static_cast<double>(chat.field.text().size()), 15.0, 1.0);
}

TEST(UiInputField, TheCharacterLimitCountsCodePoints) {
    Chat chat;
    chat.field.SetCharacterLimit(4);
    chat.screen.Tap({0, 0});
    chat.Type("\xD8\xB3\xD9\x84");  // two Arabic letters, four bytes
    // Typing past the limit is cut, not refused: two of four places are taken, so "ab" goes in and
    // "c" is lost.
    chat.Type("abc");
    EXPECT_EQ(chat.field.text(),
              "\xD8\xB3\xD9\x84"
              "ab");
    // The field is full, so the text stays the same and no change event is raised.
    chat.Type("d");
    EXPECT_THAT(Take(chat.log), ElementsAre("changed \xD8\xB3\xD9\x84",
                                            "changed \xD8\xB3\xD9\x84"
                                            "ab"));
    // Text set from code is cut to the limit as well.
    chat.field.SetText("longer than four");
    EXPECT_EQ(chat.field.text(), "long");
}

TEST(UiInputField, ReturnOrKeypadEnterSubmitsAndEndsTheEdit) {
    for (Key key : {Key::Return, Key::KeypadEnter}) {
        Chat chat;
        chat.screen.Tap({0, 0});
        chat.Type("hi");
        chat.Press(key);
        // Submit comes before the end of the edit, and both carry the final text.
        EXPECT_THAT(Take(chat.log), ElementsAre("changed hi", "submit hi", "end hi")) << KeyName(key);
        EXPECT_FALSE(chat.field.isFocused());
        EXPECT_FALSE(chat.screen.loop.input().TextInputWanted());
        chat.Type("more");
        // The text stays in the field after submitting, but focus is gone, so later typing does
        // not reach it.
        EXPECT_EQ(chat.field.text(), "hi");
    }
}

TEST(UiInputField, AMultiLineFieldTakesReturnAsANewLine) {
    Chat chat;
    chat.field.SetLineType(InputField::LineType::MultiLine);
    chat.screen.Tap({0, 0});
    chat.Type("one");
    // In a multi-line field Return neither submits nor takes the focus away.
    chat.Press(Key::Return);
    chat.Type("two");
    EXPECT_EQ(chat.field.text(), "one\ntwo");
    EXPECT_TRUE(chat.field.isFocused());
}

TEST(UiInputField, PressingElsewhereEndsTheEdit) {
    Chat chat;
    chat.screen.Tap({0, 0});
    chat.Type("draft");
    // The field reaches only 50 units above its centre, so this tap misses it. The edit ends
    // without a submit event.
    chat.screen.Tap({0, 600});  // empty canvas
    EXPECT_FALSE(chat.field.isFocused());
    EXPECT_THAT(Take(chat.log), ElementsAre("changed draft", "end draft"));
    EXPECT_FALSE(chat.screen.loop.input().TextInputWanted());
}

// Text still being composed is shown in the label and hides the placeholder, but it is not part of
// the field's value until it is committed.
TEST(UiInputField, TheCompositionShowsUntilCommitted) {
    Chat chat;
    chat.screen.Tap({0, 0});
    chat.screen.loop.input().Feed(TextComposition{"ni"});
    chat.screen.Steps(1);
    EXPECT_EQ(chat.field.text(), "");
    EXPECT_EQ(chat.text.text(), "ni");
    EXPECT_FALSE(chat.placeholder.enabled());
    // An empty composition ends the preview, so "ni" does not stay next to the committed
    // character.
    chat.screen.loop.input().Feed(TextComposition{""});
    chat.Type("\xE4\xBD\xA0");  // the committed character
    EXPECT_EQ(chat.text.text(), "\xE4\xBD\xA0");
    EXPECT_EQ(chat.field.text(), "\xE4\xBD\xA0");
}

TEST(UiInputField, SwappingTheFontReachesTheTextAndThePlaceholder) {
    Chat chat;
    FontStack arabicFirst(TestFonts::Get().library);
    arabicFirst.Add(TestFonts::Get().arabic).Add(TestFonts::Get().quicksand);
    chat.field.SetFonts(&arabicFirst);
    // Pointers are compared: both labels must use this very stack, not merely one with equal
    // fonts.
    EXPECT_EQ(chat.text.fonts(), &arabicFirst);
    EXPECT_EQ(chat.placeholder.fonts(), &arabicFirst);
}

}  // namespace
}  // namespace engine
