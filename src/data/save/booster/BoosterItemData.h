#pragma once
// The player's stock of one booster: how many items, and whether it is unlocked. A family told apart by
// "BoosterType" (written by name), one typed item per booster, each also linked to its own kind of
// configuration record; an item read without a known kind is a plain BoosterItemData.
#include <memory>
#include <string>

#include "data/config/BoosterType.h"
#include "data/config/booster/BoosterConfigData.h"
#include "framework/data/ZJsonFwd.h"

class BoosterItemData {
public:
    BoosterItemData(std::string id, ::BoosterType boosterType, int count, bool isUnlocked,
                    std::shared_ptr<const BoosterConfigData> configData);
    virtual ~BoosterItemData() = default;

    // The Id of its configuration record. Fixed by the constructor.
    std::string Id;
    // Written by name; the family's discriminator. Fixed by the constructor.
    ::BoosterType BoosterType = ::BoosterType::Firecrackers;
    int Count = 0;
    bool IsUnlocked = false;
    // Linked when the collection loads (not in JSON); none for a kind that is not configured.
    std::shared_ptr<const BoosterConfigData> ConfigData;

    // Links the configuration record (and, in a typed item, its typed link).
    void UpdateConfigData(std::shared_ptr<const BoosterConfigData> config);
    // Adds without a bound (a sum beyond the 32-bit range stops at its end).
    void IncreaseCount(int count);
    // Never below 0.
    void DecreaseCount(int count);
    // Never below 0.
    void UpdateCount(int count);
    void UpdateIsUnlocked(bool isUnlocked) { IsUnlocked = isUnlocked; }

    virtual void ToJson(framework::Json& j) const;
    // The plain item's reader (the family's base type).
    static std::shared_ptr<BoosterItemData> FromJson(const framework::Json& j);

protected:
    virtual void OnUpdateConfigData(const std::shared_ptr<const BoosterConfigData>& /*config*/) {}
};

using BoosterItemDataPtr = std::shared_ptr<BoosterItemData>;

// The item of one booster kind, linked to that kind's configuration record as well.
template <::BoosterType TKind, class TConfig>
class TypedBoosterItemData : public BoosterItemData {
public:
    using ConfigType = TConfig;
    static constexpr ::BoosterType Kind = TKind;

    TypedBoosterItemData(std::string id, int count, bool isUnlocked,
                         std::shared_ptr<const TConfig> configData)
        : BoosterItemData(std::move(id), TKind, count, isUnlocked, configData),
          ConfigData(std::move(configData)) {}

    // The kind's own record; none when the linked record is not of the kind's type. Read through the
    // base, ConfigData is the untyped link.
    std::shared_ptr<const TConfig> ConfigData;

protected:
    void OnUpdateConfigData(const std::shared_ptr<const BoosterConfigData>& config) override {
        ConfigData = std::dynamic_pointer_cast<const TConfig>(config);
    }
};

class FirecrackersBoosterItemData final
    : public TypedBoosterItemData<::BoosterType::Firecrackers, FirecrackersBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};
class DuckBoosterItemData final : public TypedBoosterItemData<::BoosterType::Duck, DuckBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};
class ColorHazeBoosterItemData final
    : public TypedBoosterItemData<::BoosterType::ColorHaze, ColorHazeBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};
class BombBoosterItemData final : public TypedBoosterItemData<::BoosterType::Bomb, BombBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};
class FantasyFourBoosterItemData final
    : public TypedBoosterItemData<::BoosterType::FantasyFour, FantasyFourBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};
class TNTBoosterItemData final : public TypedBoosterItemData<::BoosterType::TNT, TNTBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};
class StormBoosterItemData final : public TypedBoosterItemData<::BoosterType::Storm, StormBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};
class ArsenalBoosterItemData final
    : public TypedBoosterItemData<::BoosterType::Arsenal, ArsenalBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};
class BuffaloRushBoosterItemData final
    : public TypedBoosterItemData<::BoosterType::BuffaloRush, BuffaloRushBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};
class PaintballBoosterItemData final
    : public TypedBoosterItemData<::BoosterType::Paintball, PaintballBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};
class DiceKingBoosterItemData final
    : public TypedBoosterItemData<::BoosterType::DiceKing, DiceKingBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};
class KrakenBoosterItemData final
    : public TypedBoosterItemData<::BoosterType::Kraken, KrakenBoosterConfigData> {
public:
    using TypedBoosterItemData::TypedBoosterItemData;
};

void to_json(framework::Json& j, const BoosterItemData& item);
