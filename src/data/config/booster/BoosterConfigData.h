#pragma once
// One booster's configuration: its identity and display name, its place on the booster ladder, what it
// does to the board, the tile colour and count that charge it, the store products that sell it, and the
// parameters of its own board effect. A family told apart by "BoosterType" (written by name), one record
// type per booster; a record read without a known kind is a plain BoosterConfigData.
#include <memory>
#include <string>
#include <vector>

#include "data/config/BoosterEffectType.h"
#include "data/config/BoosterType.h"
#include "data/config/MinMaxComponent.h"
#include "data/config/StarRank.h"
#include "data/config/board/BoardTileEnums.h"
#include "data/config/reward/RewardData.h"
#include "framework/data/ZJsonFwd.h"

// A booster's place on the ladder: star rank first, then tier.
class BoosterRankConfigData {
public:
    BoosterRankConfigData() = default;
    BoosterRankConfigData(StarRank rank, int tier) : Rank(rank), Tier(tier) {}

    // Written by name. Fixed by the constructor.
    StarRank Rank = StarRank::Bronze;
    int Tier = 0;

    // False when this rank is below other's, or the ranks are equal and this tier is below; equal rank
    // and tier give true.
    bool IsHigherOrSameRank(const BoosterRankConfigData& other) const;
};

// What charges a booster: tiles of one colour blasted, Count of them for a full charge.
class BoosterActivationRequirementsConfigData {
public:
    BoosterActivationRequirementsConfigData() = default;
    BoosterActivationRequirementsConfigData(BoardTileColorType tileColorType, int count)
        : TileColorType(tileColorType), Count(count) {}

    // Written by name.
    BoardTileColorType TileColorType = BoardTileColorType::Red;
    int Count = 0;
};

class BoosterConfigData {
public:
    BoosterConfigData(::BoosterType boosterType, std::shared_ptr<BoosterRankConfigData> rankConfigData,
                      ::BoosterEffectType boosterEffectType, std::string id, std::string playStoreProductId,
                      std::string addStoreProductId, std::string name,
                      std::shared_ptr<BoosterActivationRequirementsConfigData> activationRequirementsConfig);
    virtual ~BoosterConfigData() = default;

    // Written by name; the family's discriminator.
    ::BoosterType BoosterType = ::BoosterType::Firecrackers;
    // Required: the ladder order needs it.
    std::shared_ptr<BoosterRankConfigData> RankConfigData;
    // Written by name. Each kind sets its own; a value in the text replaces it.
    ::BoosterEffectType BoosterEffectType = ::BoosterEffectType::Blast;
    // The player's booster item of this booster carries the same id.
    std::string Id;
    // The store product that lets the player race a derby with this booster from its card.
    std::string PlayStoreProductId;
    // The store product that adds items of this booster.
    std::string AddStoreProductId;
    std::string Name;
    // Required: charging needs it.
    std::shared_ptr<BoosterActivationRequirementsConfigData> ActivationRequirementsConfig;

    virtual void ToJson(framework::Json& j) const;
    // The plain record's reader (the family's base type).
    static std::shared_ptr<BoosterConfigData> FromJson(const framework::Json& j);
};

using BoosterConfigDataPtr = std::shared_ptr<BoosterConfigData>;

// Blasts TileCount tiles.
class FirecrackersBoosterConfigData final : public BoosterConfigData {
public:
    FirecrackersBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                                  std::string playStoreProductId, std::string addStoreProductId,
                                  std::string name, int tileCount,
                                  std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    int TileCount = 0;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<FirecrackersBoosterConfigData> FromJson(const framework::Json& j);
};

// Blasts the row RowIndex.
class DuckBoosterConfigData final : public BoosterConfigData {
public:
    DuckBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                          std::string playStoreProductId, std::string addStoreProductId, std::string name,
                          int rowIndex, std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    int RowIndex = 0;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<DuckBoosterConfigData> FromJson(const framework::Json& j);
};

// Recolours TileCount tiles.
class ColorHazeBoosterConfigData final : public BoosterConfigData {
public:
    ColorHazeBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                               std::string playStoreProductId, std::string addStoreProductId,
                               std::string name, int tileCount,
                               std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    int TileCount = 0;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<ColorHazeBoosterConfigData> FromJson(const framework::Json& j);
};

// The three kinds that blast an area of the given size.
class BombBoosterConfigData final : public BoosterConfigData {
public:
    BombBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                          std::string playStoreProductId, std::string addStoreProductId, std::string name,
                          int affectedVerticalAreaSize, int affectedHorizontalAreaSize,
                          std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    int AffectedVerticalAreaSize = 0;
    int AffectedHorizontalAreaSize = 0;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<BombBoosterConfigData> FromJson(const framework::Json& j);
};

class FantasyFourBoosterConfigData final : public BoosterConfigData {
public:
    FantasyFourBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                                 std::string playStoreProductId, std::string addStoreProductId,
                                 std::string name,
                                 std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    static std::shared_ptr<FantasyFourBoosterConfigData> FromJson(const framework::Json& j);
};

class TNTBoosterConfigData final : public BoosterConfigData {
public:
    TNTBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                         std::string playStoreProductId, std::string addStoreProductId, std::string name,
                         int affectedVerticalAreaSize, int affectedHorizontalAreaSize,
                         std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    int AffectedVerticalAreaSize = 0;
    int AffectedHorizontalAreaSize = 0;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<TNTBoosterConfigData> FromJson(const framework::Json& j);
};

class StormBoosterConfigData final : public BoosterConfigData {
public:
    StormBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                           std::string playStoreProductId, std::string addStoreProductId, std::string name,
                           int affectedVerticalAreaSize, int affectedHorizontalAreaSize,
                           std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    int AffectedVerticalAreaSize = 0;
    int AffectedHorizontalAreaSize = 0;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<StormBoosterConfigData> FromJson(const framework::Json& j);
};

// Fires a number of cannonballs drawn from the range.
class ArsenalBoosterConfigData final : public BoosterConfigData {
public:
    ArsenalBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                             std::string playStoreProductId, std::string addStoreProductId, std::string name,
                             MinMaxComponent cannonballCountRange,
                             std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    MinMaxComponent CannonballCountRange;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<ArsenalBoosterConfigData> FromJson(const framework::Json& j);
};

// Blasts the listed rows.
class BuffaloRushBoosterConfigData final : public BoosterConfigData {
public:
    BuffaloRushBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                                 std::string playStoreProductId, std::string addStoreProductId,
                                 std::string name, std::vector<int> rowIndexList,
                                 std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    std::vector<int> RowIndexList;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<BuffaloRushBoosterConfigData> FromJson(const framework::Json& j);
};

// Recolours a number of tiles drawn from the range.
class PaintballBoosterConfigData final : public BoosterConfigData {
public:
    PaintballBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                               std::string playStoreProductId, std::string addStoreProductId,
                               std::string name, MinMaxComponent tileCountRange,
                               std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    MinMaxComponent TileCountRange;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<PaintballBoosterConfigData> FromJson(const framework::Json& j);
};

// Blasts a number of tiles drawn from the range.
class DiceKingBoosterConfigData final : public BoosterConfigData {
public:
    DiceKingBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                              std::string playStoreProductId, std::string addStoreProductId, std::string name,
                              MinMaxComponent tileCountRange,
                              std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    MinMaxComponent TileCountRange;
    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<DiceKingBoosterConfigData> FromJson(const framework::Json& j);
};

class KrakenBoosterConfigData final : public BoosterConfigData {
public:
    KrakenBoosterConfigData(std::shared_ptr<BoosterRankConfigData> rankConfigData, std::string id,
                            std::string playStoreProductId, std::string addStoreProductId, std::string name,
                            std::shared_ptr<BoosterActivationRequirementsConfigData> activation);
    static std::shared_ptr<KrakenBoosterConfigData> FromJson(const framework::Json& j);
};

// The booster gift presented on the trophy road.
class BoosterGiftData {
public:
    explicit BoosterGiftData(std::shared_ptr<const ::BoosterItemRewardData> boosterItemRewardData)
        : BoosterItemRewardData(std::move(boosterItemRewardData)) {}

    // Read without looking at its "Type": the member is declared with this kind. Fixed by the constructor.
    std::shared_ptr<const ::BoosterItemRewardData> BoosterItemRewardData;
};

void to_json(framework::Json& j, const BoosterRankConfigData& rank);
void from_json(const framework::Json& j, BoosterRankConfigData& rank);
void to_json(framework::Json& j, const BoosterActivationRequirementsConfigData& requirements);
void from_json(const framework::Json& j, BoosterActivationRequirementsConfigData& requirements);
void to_json(framework::Json& j, const BoosterConfigData& booster);
void to_json(framework::Json& j, const BoosterGiftData& gift);
