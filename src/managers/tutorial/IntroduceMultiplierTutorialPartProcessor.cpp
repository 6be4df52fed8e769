/*
 * Start condition of the multiplier tutorial: it may begin only while the multiplier feature is
 * active in the profile, the play level popup is the current one, and the horse manager lets the
 * player enter the derby that popup was opened for.
 */
#include "data/config/FeatureType.h"
#include "data/save/profile/ProfileData.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/PlayLevelPopupData.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/profile/ProfileManager.h"
#include "managers/tutorial/TutorialPartProcessor.h"

bool IntroduceMultiplierTutorialPartProcessor::OnAllowStart() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    if (!managers || !managers->Profile() || !managers->Popup() || !managers->Horse())
        return false;
    if (managers->Profile()->GetFeatureState(FeatureType::Multiplier) != FeatureState::Active)
        return false;
    PopupManager* popups = managers->Popup();
    if (!popups->IsPopupOpen(PopupName::PLAYLEVEL_POPUP_NAME))
        return false;
    // Being open is not enough: the derby config is read from the current popup below, so that one
    // must be the play level popup itself.
    framework::IZPopup* current = popups->CurrentPopup();
    if (!current || current->Name() != PopupName::PLAYLEVEL_POPUP_NAME)
        return false;
    const auto& config = current->PopupConfigData();
    // Null when the popup carries another kind of record, which refuses the start.
    auto data = config ? std::dynamic_pointer_cast<PlayLevelPopupData>(config->Data) : nullptr;
    return data && managers->Horse()->AllowEnterGameWithHorseClass(data->DerbyConfigData);
}
