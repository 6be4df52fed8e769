/*
 * Drives a text field through injected typing, key presses and taps, and checks its text, caret,
 * focus and events. The fixture builds a canvas with one field at the screen's centre and records
 * the field's events in log in the order they fire. Type and Key queue input and run one frame, so
 * results can be read once they return. Typing needs a focused field, so tests activate or tap it
 * first.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        Input::Reset();
        EventSystem::current().Reset();
        GameObject* cg = GameObject::Create("Canvas");
        cg->AddComponent<Canvas>();
        cg->AddComponent<GraphicRaycaster>();
        RectTransform* rt = RectTransform::Create("Name", &cg->transform());
        rt->SetSizeDelta({500, 80});
        rt->gameObject().AddComponent<Image>();
        RectTransform* textRt = RectTransform::Create("Text", rt);
        // Anchors at opposite corners with no size delta make the text fill the field.
        textRt->SetAnchors({0, 0}, {1, 1});
        textRt->SetSizeDelta({0, 0});
        text = textRt->gameObject().AddComponent<Text>();
        field = rt->gameObject().AddComponent<InputField>();
        field->textComponent = text;
        field->onValueChanged.AddListener([this](const std::string& s) { log.push_back("changed:" + s); });
        field->onSubmit.AddListener([this](const std::string& s) { log.push_back("submit:" + s); });
        field->onEndEdit.AddListener([this](const std::string& s) { log.push_back("end:" + s); });
        field->onDeselect.AddListener([this](const std::string& s) { log.push_back("deselect:" + s); });
        Canvas::ForceUpdateCanvases();
    }
    void TearDown() override { Application::ResetWorld(); }
    void Type(const std::string& s) {
        InputInjector::Text(s);
        Application::Step(1, 1.0 / 60);
    }
    void Key(KeyCode k) {
        InputInjector::KeyPress(k);
        Application::Step(1, 1.0 / 60);
    }
    InputField* field = nullptr;
    Text* text = nullptr;
    std::vector<std::string> log;
};

TEST_F(InputFieldTest, TypingKeepsToTheLimitAndTheAlphanumericFilter) {
    field->SetCharacterLimit(11);
    field->SetContentType(InputContentType::Alphanumeric);
    field->ActivateInputField();
    // Space, underscore, the accented letter and the question mark are dropped, leaving 4
    // characters and room for 7 of the next 10 digits.
    Type("Ab1 _\u00e9?Z");
    EXPECT_EQ(field->text(), "Ab1Z");
    Type("0123456789");
    EXPECT_EQ(field->text(), "Ab1Z0123456") << "cut at 11 characters";
    EXPECT_EQ(text->text(), field->text()) << "the text component shows it";
    EXPECT_FALSE(text->richText);

    // Text set from code goes through the same rules.
    field->SetText("<b>Horse name 2024!</b>");
    // Filtering comes before cutting: the filtered text is bHorsename2024b, and its first 11
    // characters remain. Cutting first would have left only bHorsena.
    EXPECT_EQ(field->text(), "bHorsename2");
}

TEST_F(InputFieldTest, LimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(3);
    field->ActivateInputField();
    // These three letters take six bytes in UTF-8, so a limit of 3 bytes would stop after the
    // first; here only the exclamation mark, the fourth character, is refused.
    Type("\u00e9\u00df\u00fc!");
    EXPECT_EQ(field->text(), "\u00e9\u00df\u00fc");
    EXPECT_EQ(field->characterCount(), 3);
}

TEST_F(InputFieldTest, EditsAtTheCaret) {
    field->ActivateInputField();
    Type("horse");
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    // The caret has moved from 5 to 3, between r and s, so the r goes and the caret ends at 2.
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "hose");
    EXPECT_EQ(field->caretPosition(), 2);
    Type("r");
    // The typed r has restored horse; Home and Delete now take the h, and End puts the caret after
    // orse for the final s.
    Key(KeyCode::Home);
    Key(KeyCode::Delete);
    Key(KeyCode::End);
    Type("s");
    EXPECT_EQ(field->text(), "orses");
    EXPECT_EQ(field->caretPosition(), 5);
}

TEST_F(InputFieldTest, EnterSubmitsThenEndsTheEditAndTheSelection) {
    field->ActivateInputField();
    Type("Dash");
    // Drops the entries logged while typing, so the log holds just what Enter causes.
    log.clear();
    Key(KeyCode::Return);
    EXPECT_EQ(log, (std::vector<std::string>{"submit:Dash", "end:Dash", "deselect:Dash"}));
    EXPECT_FALSE(field->isFocused());
    Type("more");
    EXPECT_EQ(field->text(), "Dash") << "typing after the submit goes nowhere";
}

TEST_F(InputFieldTest, ReadOnlyFieldsIgnoreTypingAndPointerFocusFollowsTaps) {
    field->readOnly = true;
    field->ActivateInputField();
    Type("x");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
    field->readOnly = false;

    InputInjector::Tap({540, 1500});  // away from the field
    Application::Step(1, 1.0 / 60);
    EXPECT_FALSE(field->isFocused());
    // The field spans 290 to 790 across and 920 to 1000 in y, so this tap hits its middle while
    // the one at 1500 missed.
    InputInjector::Tap({540, 960});
    Application::Step(1, 1.0 / 60);
    EXPECT_TRUE(field->isFocused());
    Type("ok");
    EXPECT_EQ(field->text(), "ok");
    EXPECT_TRUE(field->caretVisible());
}

}  // namespace
}  // namespace engine
