/*
 * Drives a text field through the headless keyboard and checks what it holds afterwards. Typed
 * text and editing keys reach a field while it has the focus, which a tap or focus() gives and
 * which Enter, hiding or removal takes away. The limit on its length counts bytes of UTF-8, but
 * edits keep characters whole.
 */
#include <gmock/gmock.h>

#include "Platform/Input/Input.hpp"
#include "Platform/Scene/Stage.hpp"
#include "Platform/Ui/TextField.hpp"
#include "Support/Headless/Headless.hpp"

namespace quenzy::test {
namespace {

class TextFieldTest : public testing::Test {
protected:
    std::shared_ptr<TextField> addField(std::size_t maxBytes = 128) {
        return Stage::root()->make<TextField>(
            TextField::Options{.area = {100, 100, 300, 40}, .fontSize = 20, .maxBytes = maxBytes});
    }

    Headless platform;
};

TEST_F(TextFieldTest, ATapGivesItTheKeyboardAndEnterTakesItAway) {
    const auto field = addField();
    platform.type("ignored");
    EXPECT_EQ(field->text(), "");

    platform.tap(*field);
    EXPECT_TRUE(Input::getInstance().wantsText());
    platform.type("AB12");
    EXPECT_EQ(field->text(), "AB12");
    EXPECT_TRUE(platform.showsText("AB12"));

    platform.pressKey(Key::enter);
    EXPECT_FALSE(Input::getInstance().wantsText());
    platform.type("more");
    EXPECT_EQ(field->text(), "AB12");
}

TEST_F(TextFieldTest, EditingKeysMoveByWholeCharacters) {
    const auto field = addField();
    field->focus();
    platform.type("a\u00E9\u20AC\U0001F600z");  // one to four bytes each
    platform.pressKey(Key::left);
    // The caret stands before the z, so the whole four-byte character goes. Removing one byte
    // would leave broken UTF-8.
    platform.pressKey(Key::backspace);
    EXPECT_EQ(field->text(), "a\u00E9\u20ACz");
    platform.pressKey(Key::home);
    platform.pressKey(Key::right);
    platform.pressKey(Key::deleteForward);
    EXPECT_EQ(field->text(), "a\u20ACz");
    platform.type("\u00DF");
    EXPECT_EQ(field->text(), "a\u00DF\u20ACz");
    // The caret counts bytes: one for the a and two for the sharp s.
    EXPECT_EQ(field->caret(), 3U);
    platform.pressKey(Key::end);
    // At either end there is nothing to delete on that side, and the text must stay as it is.
    platform.pressKey(Key::deleteForward);
    platform.pressKey(Key::home);
    platform.pressKey(Key::backspace);
    EXPECT_EQ(field->text(), "a\u00DF\u20ACz");
}

TEST_F(TextFieldTest, PastedTextLosesWhatNoKeyboardTypesAndStopsAtTheLimit) {
    const auto field = addField(6);
    field->focus();
    // A tab, a DEL, a byte that UTF-8 never uses and a lead byte without its follower: all four
    // are dropped.
    platform.type("a\tb\x7F\xFF\xC3");
    EXPECT_EQ(field->text(), "ab");
    platform.type("\u20AC\u20AC");  // the second would end past the limit, inside a character
    // 2 + 3 = 5 bytes fit into 6. The second sign would make 8 and is left out whole.
    EXPECT_EQ(field->text(), "ab\u20AC");
    field->setText("12345678");
    EXPECT_EQ(field->text(), "123456");
}

TEST_F(TextFieldTest, AHiddenOrRemovedFieldTypesNothingAndFreesTheKeyboard) {
    auto field = addField();
    field->focus();
    field->setVisible(false);
    platform.type("x");
    platform.pressKey(Key::backspace);
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->hasFocus());

    field->setVisible(true);
    field->focus();
    // The stage and the test each hold a reference, so both have to go before the field is
    // destroyed.
    field->removeSelf();
    field.reset();
    EXPECT_FALSE(Input::getInstance().wantsText());
    // Typing must now simply find no receiver. The field that had the focus is gone.
    platform.type("y");
}

}  // namespace
}  // namespace quenzy::test
