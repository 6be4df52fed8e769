// The active horse's panel: the rename rules, the stamina count after a fed horse, and when the horse
// whinnies.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "LobbyTestWorld.h"
#include "data/config/horse/HorseCalculator.h"
#include "data/config/tutorial/TutorialPartConfigData.h"
#include "data/tutorial/TutorialStepData.h"
#include "engine/debug/SceneDump.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/horse/HorseManager.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/tooltip/ToolTipManager.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/widgets/TextCut.h"
#include "presentation/lobby/horse/HorseInfoConditionItemUI.h"
#include "presentation/lobby/horse/HorseInfoController.h"
#include "presentation/lobby/horse/HorseMenuController.h"
#include "presentation/lobby/horse/HorseNameRules.h"
#include "presentation/lobby/horse/HorseStatInfoComponent.h"
#include "services/assets/ColorProvider.h"

namespace lobbytest {
namespace {

// A font that draws everything but the snowman.
bool NoSnowman(char32_t c) {
    // U+2603 is the character the tests below write as the bytes E2 98 83. Passing this check in
    // place of a real font keeps the name rules testable without a lobby.
    return c != U'\u2603';
}

TEST(HorseNameRulesTest, ASubmittedNameIsCheckedAgainCutBetweenCharactersAndRefusedUnderThree) {
    struct Case {
        const char* typed;
        // No value means that the name is refused, and the horse then keeps its old one.
        std::optional<std::string> saved;
    };
    for (const Case& c : {
             Case{"Al", std::nullopt},
             Case{"Ali", "Ali"},
             Case{"", std::nullopt},
             // Two characters in three bytes are still two characters.
             Case{"\xC3\x85l", std::nullopt},
             Case{"\xC3\x85li", "\xC3\x85li"},
             // Pasted control characters and glyphs the font lacks do not count.
             Case{"Al\n", std::nullopt},
             Case{"A\xE2\x98\x83l", std::nullopt},
             Case{"A\xE2\x98\x83li", "Ali"},
             // Cut to eleven characters, between characters.
             Case{"Thunderbolt Express", "Thunderbolt"},
             Case{"\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85"
                  "\xC3\x85",
                  "\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85\xC3\x85"},
         }) {
        // Undrawable characters go first and the rest is counted afterwards: an A, a snowman and
        // an l leave two characters and are refused, while one more letter makes it "Ali". The
        // limit counts characters too: twelve two-byte letters are cut to eleven, which is 22
        // bytes, where a cut at eleven bytes would split the sixth letter.
        EXPECT_EQ(HorseNameRules::Submitted(c.typed, 11, NoSnowman), c.saved) << c.typed;
    }
    // A cut never leaves half a character behind.
    const auto cut = HorseNameRules::Submitted(std::string(30, 'x') + "\xC3\x85", 11, NoSnowman);
    ASSERT_TRUE(cut);
    EXPECT_EQ(TextCut::CharacterCount(*cut), 11u);
}

TEST(HorseNameRulesTest, TypingDropsWhatTheFontCannotDrawAndStepsTheCaretBack) {
    // The caret counts characters, not bytes: the text is five bytes long but the caret behind the
    // snowman is at 3. Dropping that one character moves it to 2.
    const auto typed = HorseNameRules::FilterTyped("Al\xE2\x98\x83", 3, 3, NoSnowman);
    EXPECT_EQ(typed.text, "Al");
    EXPECT_TRUE(typed.dropped);
    EXPECT_EQ(typed.caret, 2);
    const auto kept = HorseNameRules::FilterTyped("Ali", 2, 3, NoSnowman);
    EXPECT_EQ(kept.text, "Ali");
    EXPECT_FALSE(kept.dropped);
    // Nothing was dropped, so a caret in the middle of the text stays where it was.
    EXPECT_EQ(kept.caret, 2);
}

class HorseInfoPanelTest : public ::testing::Test {
protected:
    // Each test starts on the horse page after it has settled, so the panel can be tapped and read
    // at once.
    void SetUp() override {
        lobby.Open(LobbyMenu::Horse);
        lobby.Settle();
    }
    HorseMenuController& Page() { return *lobby.controller->MenuContainer()->HorseMenuController(); }
    HorseInfoView& Panel() { return *Page().HorseInfoController()->View(); }
    HorseManager& Horses() { return *lobby.Managers().Horse(); }
    // Returns a copy, so a name taken before a rename still holds the old text afterwards.
    std::string Name() { return Horses().ActiveHorseData()->Name; }
    static std::string Shown(framework::BorderedTextUIComponent* text) { return text->TextFace()->text(); }
    // A malformed colour marks the test as failed but does not stop it; the default colour is
    // returned then.
    static engine::Color Hex(const std::string& hex) {
        engine::Color c;
        EXPECT_TRUE(engine::Color::TryParseHex(hex, c)) << hex;
        return c;
    }
    // Types into the name field as the player does after the pencil: the field's own events.
    void Submit(const std::string& text) {
        lobby.Tap(Panel().EditNameButton());
        // The pencil is what makes the field writable. A failed assertion here leaves only this
        // helper, and the calling test goes on.
        ASSERT_FALSE(Panel().NameField()->readOnly);
        // Raising the event directly skips the keyboard and the filtering done while typing, so
        // the submit rules get exactly this text.
        Panel().NameField()->onSubmit.Invoke(text);
        lobby.Frames(2);
    }

    LobbyWorld lobby;
};

TEST_F(HorseInfoPanelTest, ATooShortNameIsRefusedAndThreeCharactersRenameAndSaveTheHorse) {
    const std::string before = Name();
    Submit("Al");
    EXPECT_EQ(Name(), before);
    EXPECT_EQ(Shown(Panel().NameFace()), before);
    // A refused name ends the editing as well: the field is locked again and needs another tap on
    // the pencil.
    EXPECT_TRUE(Panel().NameField()->readOnly);

    Submit("Ali");
    EXPECT_EQ(Name(), "Ali");
    EXPECT_EQ(Shown(Panel().NameFace()), "Ali");
    EXPECT_TRUE(Panel().NameField()->readOnly);
    // Leaving the field shows the new name, not the typed text.
    Panel().NameField()->onDeselect.Invoke("Alibaba");
    // "Alibaba" would pass the name rules, so its absence shows that leaving the field does not
    // rename the horse.
    EXPECT_EQ(Shown(Panel().NameFace()), "Ali");

    // The name is in the saved stable: a restart brings it back.
    lobby.controller->DeInit();
    // The lobby is ended and destroyed before the world restarts. Page() and Panel() go through
    // this controller and must not be used after this line, so the name is read from the manager.
    lobby.controller.reset();
    lobby.world.Restart();
    EXPECT_EQ(lobby.Managers().Horse()->ActiveHorseData()->Name, "Ali");
}

TEST_F(HorseInfoPanelTest, ACharacterTheFontOfTheFieldLacksIsDroppedWhileTyping) {
    const char32_t horseFace = U'\U0001F434';
    // The test needs a character the real font lacks. Should the font gain this glyph, another
    // character has to be chosen.
    ASSERT_FALSE(engine::Font::DefaultBold()->HasGlyph(horseFace));
    EXPECT_FALSE(Panel().CanDraw(horseFace));
    EXPECT_TRUE(Panel().CanDraw(U'A'));
    lobby.Tap(Panel().EditNameButton());
    // The four bytes are the UTF-8 form of the horse face, placed between letters so that the text
    // on both sides has to survive.
    Panel().OnHorseNameValueChanged("Al\xF0\x9F\x90\xB4i");
    EXPECT_EQ(Panel().NameField()->text(), "Ali");
    EXPECT_EQ(Shown(Panel().NameFace()), "Ali");
}

TEST_F(HorseInfoPanelTest, AFedHorsesStaminaCountsUpOverOneSecondInTheColoursOfEachValue) {
    auto horse = Horses().ActiveHorseData();
    // Set quietly, then shown: the count starts from 20.
    horse->UpdateCondition(HorseConditionType::Carrot, 20, false);
    Panel().Refresh();
    Page().HorseInfoController()->Model()->UpdateConditionDataPreviousValue(20);
    ASSERT_EQ(Shown(Panel().StaminaText()), "20/100");
    // A change without the animation flag moves neither the text nor the bars.
    const int bars = Panel().ConditionCarrot()->ActiveBarCount();
    horse->UpdateCondition(HorseConditionType::Carrot, 25, false);
    // Longer than the one-second count, so an animation started by mistake would have moved the
    // text by now.
    lobby.Seconds(1.2);
    EXPECT_EQ(Shown(Panel().StaminaText()), "20/100");
    EXPECT_EQ(Panel().ConditionCarrot()->ActiveBarCount(), bars);

    Horses().IncreaseActiveHorseCondition(HorseConditionType::Carrot, 70, true);  // 95
    std::set<std::string> colours;
    int last = 20;
    bool between = false;
    // At sixty frames a second, 54 frames are 0.9 seconds and the eight further down bring it to
    // about 1.03, so the two checks lie on either side of the count's end.
    for (int frame = 0; frame < 54; ++frame) {
        lobby.Frames(1);
        const std::string text = Shown(Panel().StaminaText());
        // Takes the number before the slash: "57/100" gives 57.
        const int value = std::stoi(text.substr(0, text.find('/')));
        // Neighbouring frames may show the same whole number, so the value may stand still but
        // must not fall.
        EXPECT_GE(value, last);
        last = value;
        // 25 was the horse's value before feeding and 95 is the target, so only a number strictly
        // between them proves that the text counts instead of jumping.
        between = between || (value > 25 && value < 95);
        // The status is worked out from the number shown in this frame, not from the final 95, so
        // colours that jumped ahead to the end value would fail.
        const HorseStatusType status = HorseCalculator::CalculateHorseStatus(static_cast<float>(value));
        EXPECT_EQ(Panel().StaminaText()->TextFace()->color(),
                  Hex(app::ColorProvider::GetHorseConditionBarStatusColorHex(status)))
            << text;
        EXPECT_EQ(Panel().StaminaText()->TextBorder()->color(),
                  Hex(app::ColorProvider::GetHorseStatusBackTextHex(status)))
            << text;
        colours.insert(app::ColorProvider::GetHorseConditionBarStatusColorHex(status));
    }
    EXPECT_TRUE(between);
    // The count must cross at least one status boundary; with a single colour throughout, the
    // comparisons above could not tell a changing colour from a fixed one.
    EXPECT_GE(colours.size(), 2u);
    EXPECT_NE(Shown(Panel().StaminaText()), "95/100");  // still counting just before the second ends
    lobby.Frames(8);
    EXPECT_EQ(Shown(Panel().StaminaText()), "95/100");
    EXPECT_EQ(Panel().ConditionCarrot()->ActiveBarCount(), 7);
}

TEST_F(HorseInfoPanelTest, TheHorseWhinniesOnlyOnTheHorsePageWithTheListClosed) {
    // Long enough for at least one rear in each stretch (at most thirteen idles of 1.2 s, then the
    // stand).
    constexpr double kStretch = 36;
    lobby.Seconds(kStretch);
    const int standsOnMain = Panel().IdleStandCount();
    ASSERT_GE(standsOnMain, 1);
    // Each rear so far happened on the horse page with the list closed, so the two counters must
    // agree exactly.
    EXPECT_EQ(Panel().WhinnyCount(), standsOnMain);

    Page().OnHorseSelectionMenuRequested(this, framework::ZEventArgs{});
    // This count is the baseline for the rest of the test, the stretch on the home page included.
    const int whinnies = Panel().WhinnyCount();
    const int stands = Panel().IdleStandCount();
    lobby.Seconds(kStretch);
    // The horse must still rear, or an unchanged whinny count would only mean that its animation
    // had stopped.
    EXPECT_GT(Panel().IdleStandCount(), stands);
    EXPECT_EQ(Panel().WhinnyCount(), whinnies);

    // The list is closed first, so that on the home page it is the page alone that keeps the horse
    // quiet. No frame runs between the two calls, which leaves no time for a whinny on the horse
    // page.
    Page().RefreshMenuState(HorseMenuState::Main);
    lobby.Lobby().ChangeLobbyMenu(LobbyMenu::Home);
    lobby.Settle();
    const int homeStands = Panel().IdleStandCount();
    lobby.Seconds(kStretch);
    EXPECT_GT(Panel().IdleStandCount(), homeStands);
    EXPECT_EQ(Panel().WhinnyCount(), whinnies);
}

TEST_F(HorseInfoPanelTest, PickingAnotherHorseShowsItWithoutCountingFromTheOldHorsesStamina) {
    std::shared_ptr<HorseItemData> other;
    // Takes the first horse in the stable that is not the active one; the test needs a stable of
    // at least two.
    for (const auto& horse : Horses().HorseDataList())
        if (horse->Id != Horses().ActiveHorseData()->Id) {
            other = horse;
            break;
        }
    ASSERT_TRUE(other);
    other->UpdateCondition(HorseConditionType::Carrot, 40, false);
    // 90 and 40 lie far apart, so a count that still started from the old horse's stamina would be
    // easy to see.
    Horses().ActiveHorseData()->UpdateCondition(HorseConditionType::Carrot, 90, false);
    Horses().UnlockHorse(other->Id);
    Horses().ActivateHorse(other->Id);
    lobby.Frames(2);
    EXPECT_EQ(Shown(Panel().NameFace()), other->Name);
    // The starting value of the count moves along with the horse, so the animation played next
    // runs from 40 to 40.
    EXPECT_EQ(Page().HorseInfoController()->Model()->ActiveHorseItemConditionDataPreviousValue(), 40.0f);
    Page().HorseInfoController()->PlayHorseConditionUpdatedAnimation();
    // One frame is enough and the most telling moment: a count from 90 would still be near its
    // start.
    lobby.Frames(1);
    EXPECT_EQ(Shown(Panel().StaminaText()), "40/100");
}

TEST_F(HorseInfoPanelTest, TheConditionLessonLiftsThePanelAndTheCarrotBarsWhileItsStepsPointAtThem) {
    using T = TutorialHighlightObjectType;
    auto step = [](TutorialPartId part, std::vector<T> highlighted) {
        auto ui = std::make_shared<TutorialUIData>();
        ui->HighlightData = std::make_shared<TutorialHighlightData>();
        ui->HighlightData->ObjectTypeList = std::move(highlighted);
        auto data = std::make_shared<TutorialStepData>(1, TutorialStepState::InProgress, nullptr, nullptr);
        data->ConfigData = std::make_shared<TutorialStepConfigData>(1, true, nullptr, ui);
        return TutorialStepStartEventArgs{part, data};
    };
    // Lifted above the lesson's dim: a sorting canvas of its own on the tutorial's layer.
    auto raised = [](engine::GameObject& object) {
        engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
        // A canvas whose removal has been requested may still be found on the object, so it counts
        // as lowered already.
        return canvas && !canvas->IsDestroyRequested() && canvas->overrideSorting() &&
               canvas->sortingLayerName() == "Tutorial" && canvas->sortingOrder() == 100;
    };
    engine::GameObject* carrot = engine::GameObject::Find("GoConditionCarrotItemContainer");
    ASSERT_TRUE(carrot);
    // Looks at both objects anew on each call, in the order panel, then carrot bars.
    auto state = [&] { return std::vector<bool>{raised(Panel().gameObject()), raised(*carrot)}; };
    TutorialManager& tutorial = *lobby.Managers().Tutorial();
    struct Case {
        TutorialPartId part;
        std::vector<T> highlighted;
        std::vector<bool> raised;  // panel, carrot bars
    };
    // The cases run in turn on the same panel and their order matters: the third expects {false,
    // true} only because the second left it so. A step of this lesson that highlights nothing
    // lowers both.
    for (const Case& c : {Case{TutorialPartId::HorseCondition, {T::HorseInfoView}, {true, false}},
                          Case{TutorialPartId::HorseCondition,
                               {T::HorseInfoConditionItemUI_Carrot, T::HorseConditionSlotContainer},
                               {false, true}},
                          // Another lesson's steps leave the panel as it is.
                          Case{TutorialPartId::Core, {T::HorseInfoView}, {false, true}},
                          Case{TutorialPartId::HorseCondition, {}, {false, false}},
                          Case{TutorialPartId::HorseCondition,
                               {T::HorseInfoView, T::HorseInfoConditionItemUI_Carrot},
                               {true, true}}}) {
        SCOPED_TRACE(c.highlighted.size());
        tutorial.TutorialStepStartEvent.Raise(nullptr, step(c.part, c.highlighted));
        lobby.Frames(1);
        EXPECT_EQ(state(), c.raised);
    }
    // Any step's end puts both back.
    tutorial.TutorialStepCompleteEvent.Raise(nullptr,
                                             TutorialStepCompleteEventArgs{TutorialPartId::Core, nullptr});
    lobby.Frames(1);
    // The last case left both raised, and the step that ended belongs to another lesson. Starts
    // are filtered by lesson, ends are not.
    EXPECT_EQ(state(), (std::vector<bool>{false, false}));
}

// Each statistic is a tile of its own, tapped where it shows: the finger lands on its middle and the
// tip of that statistic opens above it. None of the panel's buttons lies over another.
TEST_F(HorseInfoPanelTest, EachStatisticTileTappedWhereItShowsOpensItsOwnTipAndNoButtonsOverlap) {
    struct Box {
        std::string path;
        float x, y, w, h;
    };
    std::vector<Box> buttons;
    const auto dump = nlohmann::json::parse(engine::SceneDump::Json());
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"].get<std::string>();
        // Keeps the objects that take input and lie below the panel; the slash in the search text
        // leaves out the panel object itself.
        if (!o.contains("input") || !o["input"].get<bool>() ||
            path.find("HorseInfoPanel/") == std::string::npos)
            continue;
        const auto& r = o["rect"];
        buttons.push_back({path, r[0], r[1], r[2], r[3]});
    }
    EXPECT_GE(buttons.size(), 7u) << "name, pencil, stamina, three statistics, change";
    for (std::size_t a = 0; a < buttons.size(); ++a)
        for (std::size_t b = a + 1; b < buttons.size(); ++b) {
            const Box& p = buttons[a];
            const Box& q = buttons[b];
            // Finding the text at position 0 means that q's path starts with p's. The added slash
            // keeps a sibling with a longer name from passing as a child. Only this direction is
            // tested, so it relies on the dump listing a parent before its children.
            if (q.path.rfind(p.path + "/", 0) == 0)
                continue;  // a button's own face
            // Two boxes are apart if they are separated along either axis, with half a unit
            // allowed for rounding. If p ends at 100, a q starting at 99.6 is still apart, but one
            // starting at 99.4 overlaps.
            const bool apart = p.x + p.w <= q.x + 0.5f || q.x + q.w <= p.x + 0.5f ||
                               p.y + p.h <= q.y + 0.5f || q.y + q.h <= p.y + 0.5f;
            EXPECT_TRUE(apart) << p.path << " overlaps " << q.path;
        }

    std::vector<std::string> tips;
    std::vector<float> tipHeights;
    // The listener writes into the two local lists, so tips may be raised only while this test
    // body runs.
    lobby.Managers().ToolTip()->ShowInfoToolTipInfoEvent.Add(
        [&](ToolTipManager*, const InfoToolTipShowEventArgs& e) {
            tips.push_back(e.InfoToolTipComponentData.Info);
            tipHeights.push_back(e.InfoToolTipComponentData.Position.y);
        });
    const auto& stats = Panel().Stats();
    ASSERT_EQ(stats.size(), 3u);
    for (std::size_t i = 0; i < stats.size(); ++i) {
        ASSERT_TRUE(stats[i]->Data());
        engine::Vec3 corners[4];
        dynamic_cast<engine::RectTransform&>(stats[i]->transform()).GetWorldCorners(corners);
        // Corners 0 and 2 are opposite, so their average is the tile's middle. The tap goes to
        // that point on the screen and not to a given button, so anything lying over the tile
        // would receive it instead.
        engine::InputInjector::Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        lobby.Frames(12);
        // Exactly one new tip for each tap: none means the tile was missed, two that a neighbour
        // answered as well.
        ASSERT_EQ(tips.size(), i + 1) << "statistic " << i;
        const HorseStatType type = stats[i]->Data()->HorseStatType;
        // The expected text follows the statistic the tile holds, so the order of the tiles does
        // not matter.
        EXPECT_EQ(tips[i], PresentationConfig::GetInfoToolTipText(
                               type == HorseStatType::Speed          ? InfoToolTipType::Speed
                               : type == HorseStatType::Acceleration ? InfoToolTipType::Acceleration
                                                                     : InfoToolTipType::Durability));
        // The press squeezes the tile a little about its middle.
        EXPECT_NEAR(tipHeights[i], corners[1].y, 6) << "the tip opens from the tile's top";
        // The tip is closed before the next tap, so each tile is tried with none open.
        lobby.Managers().ToolTip()->HideInfoToolTip();
        lobby.Frames(2);
    }
}

}  // namespace
}  // namespace lobbytest
