// The profile popup over the real managers: the name rules (3 to 11 ASCII letters and digits, checked
// again on submit for text that did not come through typing), the rename limit that takes the edit
// button away, and an avatar chosen in one set marked alone across every set and saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/profile/ProfileManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/popups/ProfilePopup.h"
#include "presentation/common/widgets/PlayerNameRules.h"
#include "presentation/lobby/LobbyTestWorld.h"

namespace lobbytest {
namespace {

// Drives the profile popup inside a running lobby, with the real popup, profile and trophy
// managers behind it. A test opens the popup through Show, invokes the events of its buttons and
// name field, and then compares what the widgets show with what the profile manager holds. State
// saved in the manager outlives a showing, so calling Show again checks that the popup is rebuilt
// from saved data and not from what it remembered. The name rules are also tried on their own,
// without a lobby.
class ProfilePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        lobby.Open();
        lobby.Settle();
    }

    ProfileManager& Profile() { return *lobby.Managers().Profile(); }
    // Returns a copy, so a name taken before a rename still holds the old text when it is compared
    // afterwards.
    std::string SavedName() { return Profile().ProfileData()->Name; }
    int Renames() { return Profile().ProfileData()->PlayerNameUpdateCount; }

    // Closes whatever is open first, so a second call within a test is a new showing that reads
    // the saved data again. Two frames run after the hide and two after the show, before the
    // current popup is looked up and cast.
    ProfilePopup& Show() {
        PopupManager& popups = *lobby.Managers().Popup();
        popups.HideAll();
        lobby.Frames(2);
        EXPECT_TRUE(popups.Show(
            PopupManager::CreatePopupConfigData(PopupName::PROFILE_POPUP_NAME, framework::PopupType::Modal,
                                                std::make_shared<ProfilePopupData>(), false)));
        lobby.Frames(2);
        auto* popup = dynamic_cast<ProfilePopup*>(popups.CurrentPopup());
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    // Edit, the text as the field holds it, then Enter.
    void Rename(ProfilePopup& popup, const std::string& text) {
        // The field is read only until the edit button is pressed, so the press has to come before
        // the text.
        popup.EditButton()->onClick().Invoke();
        ASSERT_FALSE(popup.NameField()->readOnly);
        popup.NameField()->SetText(text);
        // Submits what the field kept of the text, not the text as passed: SetText applies the
        // length limit, so an overlong name would arrive here already cut.
        popup.NameField()->onSubmit.Invoke(popup.NameField()->text());
    }

    LobbyWorld lobby;
};

TEST(PlayerNameRulesTest, ANameIsThreeToElevenAsciiLettersAndDigits) {
    struct Case {
        std::string name;
        bool valid;
    };
    // Both ends of the range are tried from each side: 2 and 3 characters, 11 and 12. The last two
    // names are 5 and 9 bytes long, inside the range, so it is their non-ASCII bytes alone that
    // make them invalid.
    const std::vector<Case> cases{{"", false},
                                  {"ab", false},
                                  {"abc", true},
                                  {"Rider77", true},
                                  {"ABCDEFGHIJK", true},
                                  {"ABCDEFGHIJKL", false},
                                  {"ab cd", false},
                                  {"ab_cd", false},
                                  {"Jos\xC3\xA9", false},
                                  {"\xEF\xBC\xA1\xEF\xBC\xA2\xEF\xBC\xA3", false}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayerNameRules::IsValid(c.name), c.valid) << "'" << c.name << "'";
}

TEST_F(ProfilePopupTest, TheNameFieldShowsTheSavedNameAndOnceOpenedTakesOnlyLettersAndDigitsUpToEleven) {
    // The name a new player is given breaks the rules a typed name keeps; it still shows as it is.
    ASSERT_EQ(SavedName().substr(0, 7), "Player_");
    // Together with the underscore this makes the given name break both rules, so opening the
    // field for editing has to drop a character and also cut the length.
    ASSERT_GT(SavedName().size(), 11u);
    ProfilePopup& popup = Show();
    engine::InputField& field = *popup.NameField();
    EXPECT_EQ(field.text(), SavedName());
    EXPECT_TRUE(field.readOnly);
    EXPECT_TRUE(popup.IsEditShown());
    EXPECT_TRUE(popup.IsInfoShown());

    popup.EditButton()->onClick().Invoke();
    EXPECT_FALSE(field.readOnly);
    // Works out the expected text by hand: "Player_" leaves the six letters "Player", and the next
    // five characters that are not underscores fill it up to eleven.
    std::string kept;
    for (char c : SavedName())
        if (c != '_' && kept.size() < 11)
            kept += c;
    EXPECT_EQ(field.text(), kept) << "editing starts from what the rules keep of it";
    EXPECT_TRUE(field.IsValidCharacter(U'q'));
    EXPECT_TRUE(field.IsValidCharacter(U'7'));
    // The last of these is a letter, but not an ASCII one, so a filter that accepted letters in
    // general would fail here.
    for (char32_t c : {U' ', U'_', U'!', U'\u00E9'})
        EXPECT_FALSE(field.IsValidCharacter(c)) << static_cast<int>(c);
    // Sixteen letters go in and the first eleven stay, so the limit also holds for text set from
    // code.
    field.SetText("abcdefghijklmnop");
    EXPECT_EQ(field.text(), "abcdefghijk");
}

TEST_F(ProfilePopupTest, OnlyANameThatKeepsTheRulesIsSavedAndCounted) {
    const std::string before = SavedName();
    ProfilePopup& popup = Show();
    // Too short, and text that reached the field without being typed (pasted past the filter).
    for (const std::string bad : {"ab", "Bad Name!", "abcdefghijklmno"}) {
        SCOPED_TRACE(bad);
        popup.EditButton()->onClick().Invoke();
        // SetText would cut the fifteen letters to eleven, which is a valid name, and the check on
        // submit would have nothing to refuse. "Bad Name!" has a good length and fails on its
        // space and exclamation mark.
        popup.NameField()->SetTextWithoutNotify(bad);
        popup.NameField()->onSubmit.Invoke(bad);
        EXPECT_EQ(SavedName(), before);
        // A refused name must not use up one of the player's limited renames.
        EXPECT_EQ(Renames(), 0);
        EXPECT_EQ(popup.NameField()->text(), before) << "the saved name comes back";
        EXPECT_TRUE(popup.NameField()->readOnly);
    }
    Rename(popup, "Abc");
    EXPECT_EQ(SavedName(), "Abc");
    EXPECT_EQ(Renames(), 1);
    EXPECT_TRUE(popup.NameField()->readOnly);
}

TEST_F(ProfilePopupTest, TheLastAllowedRenameTakesTheEditButtonAwayAtOnceAndForLaterShowings) {
    const int limit = Profile().ProfileConfigData()->PlayerNameUpdateLimit;
    // With a limit of zero the loop below would not run, and the later checks would look for a
    // name that was never entered.
    ASSERT_GT(limit, 0);
    ProfilePopup& popup = Show();
    for (int i = 1; i <= limit; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(popup.IsEditShown());
        Rename(popup, "Rider" + std::to_string(i));
        EXPECT_EQ(Renames(), i);
        // The button goes with the last rename itself, not at the next showing: with a limit of 2
        // it is still there after the first and gone after the second.
        EXPECT_EQ(popup.IsEditShown(), i < limit);
        EXPECT_EQ(popup.IsInfoShown(), i < limit);
    }
    // The popup is shown anew, so the missing button now has to come from the saved rename count.
    ProfilePopup& again = Show();
    EXPECT_FALSE(again.IsEditShown());
    EXPECT_FALSE(again.IsInfoShown());
    EXPECT_TRUE(again.NameField()->readOnly);
    EXPECT_EQ(again.NameField()->text(), "Rider" + std::to_string(limit));
    // Nothing gets past the limit, not even a submit that reaches the field.
    again.NameField()->onSubmit.Invoke("Sneaky");
    EXPECT_EQ(Renames(), limit);
    EXPECT_EQ(SavedName(), "Rider" + std::to_string(limit));
}

TEST_F(ProfilePopupTest, AnAvatarChosenInOneSetIsTheOnlyOneMarkedAcrossAllSetsAndIsSaved) {
    ProfilePopup& popup = Show();
    const auto& sets = popup.AvatarSetControllers();
    ASSERT_GE(sets.size(), 2u);
    // Lists the avatars marked in both model and view, across all sets. Comparing the list with a
    // single id proves two things at once: that avatar is marked and no other is. It reads the
    // sets when called, so it serves before and after the click.
    auto marked = [&sets] {
        std::vector<std::string> ids;
        for (const auto& set : sets)
            for (const auto& avatar : set->AvatarControllers())
                if (avatar->Model()->IsSelected && avatar->View()->IsSelectedShown())
                    ids.push_back(avatar->AvatarId());
        return ids;
    };
    const std::string saved = Profile().AvatarData()->AvatarId;
    EXPECT_EQ(marked(), std::vector<std::string>{saved});

    AvatarController& chosen = *sets[1]->AvatarControllers().back();
    const std::string chosenId = chosen.AvatarId();
    // Choosing the avatar that is already saved would change nothing, and the checks below would
    // pass without a working click.
    ASSERT_NE(chosenId, saved);
    chosen.View()->SelectButton()->onClick.Invoke();
    EXPECT_EQ(marked(), std::vector<std::string>{chosenId});
    EXPECT_EQ(Profile().AvatarData()->AvatarId, chosenId);
    EXPECT_EQ(popup.ShownAvatarId(), chosenId) << "the popup's picture follows";

    // The sets are made anew: the next showing marks the saved choice.
    ProfilePopup& again = Show();
    // Walks the sets again by hand because marked refers to those of the first showing.
    std::vector<std::string> ids;
    for (const auto& set : again.AvatarSetControllers())
        for (const auto& avatar : set->AvatarControllers())
            if (avatar->View()->IsSelectedShown())
                ids.push_back(avatar->AvatarId());
    EXPECT_EQ(ids, std::vector<std::string>{chosenId});
}

TEST_F(ProfilePopupTest, EveryLockedSetShowsItsLockAndTheTrophiesOfTheLevelThatGivesIt) {
    TrophyManager& trophies = *lobby.Managers().Trophy();
    // One set of the trophy road already opened, as its level would: it asks for nothing more.
    std::string opened;
    // Looks for a set that is still locked but has a trophy requirement. Unlocking it gives the
    // case where a count exists and must nevertheless not be shown.
    for (const auto& [id, state] : *Profile().AvatarSetSettingsData()->AvatarSetUnlockStateDict)
        if (!state && trophies.GetAvatarSetUnlockTrophyCount(id) != 0) {
            opened = id;
            break;
        }
    ASSERT_FALSE(opened.empty());
    // Done before Show, so the popup is opened with the set already unlocked.
    Profile().SetAvatarSetState(opened, true);
    ProfilePopup& popup = Show();
    for (const auto& set : popup.AvatarSetControllers()) {
        const std::string& id = set->Model()->Data->AvatarSetConfigData->Id;
        SCOPED_TRACE(id);
        const int count = trophies.GetAvatarSetUnlockTrophyCount(id);
        const bool locked = !Profile().GetAvatarSetState(id);
        EXPECT_EQ(set->View()->IsLockedShown(), locked);
        // A locked set whose count is 0 shows its lock without a requirement, since there is no
        // trophy number to name.
        EXPECT_EQ(set->View()->IsRequirementShown(), locked && count != 0);
        if (locked && count != 0) {
            EXPECT_EQ(set->View()->RequirementText(), "REACH TO UNLOCK: <sprite=0> " + std::to_string(count));
        }
    }
}

}  // namespace
}  // namespace lobbytest
