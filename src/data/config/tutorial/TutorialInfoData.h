#pragma once
// The info bubble of a tutorial step. A family told apart by "InfoType" (written by name); the base
// cannot be built on its own, so an entry without a known "InfoType" fails the configuration's load.
#include <memory>
#include <string>

#include "framework/core/ZEnum.h"
#include "framework/data/ZJsonFwd.h"

enum class TutorialInfoType { Default = 0, Booster = 1 };

template <>
struct framework::ZEnumTable<TutorialInfoType> {
    static constexpr ZEnumEntry<TutorialInfoType> entries[] = {{TutorialInfoType::Default, "Default"},
                                                               {TutorialInfoType::Booster, "Booster"}};
};

class TutorialInfoData {
public:
    virtual ~TutorialInfoData() = default;

    // The bubble is shown.
    bool IsActive = false;
    TutorialInfoType InfoType = TutorialInfoType::Default;
    // The bubble's text.
    std::string Info;

    virtual void ToJson(framework::Json& j) const;

protected:
    explicit TutorialInfoData(TutorialInfoType infoType) : InfoType(infoType) {}
    void ReadBase(const framework::Json& j);
};

// The bubble at a named place of the lobby or game screen ("id_tutorial_info_position_lobby_top", ...).
class TutorialDefaultInfoData final : public TutorialInfoData {
public:
    TutorialDefaultInfoData() : TutorialInfoData(TutorialInfoType::Default) {}

    std::string PositionId;
    // The step offers the tap-to-continue button.
    bool AllowSkip = false;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<TutorialDefaultInfoData> FromJson(const framework::Json& j);
};

// The bubble beside the booster.
class TutorialBoosterInfoData final : public TutorialInfoData {
public:
    TutorialBoosterInfoData() : TutorialInfoData(TutorialInfoType::Booster) {}

    static std::shared_ptr<TutorialBoosterInfoData> FromJson(const framework::Json& j);
};

using TutorialInfoDataPtr = std::shared_ptr<TutorialInfoData>;

void to_json(framework::Json& j, const TutorialInfoData& info);
