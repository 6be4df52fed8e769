#pragma once
// The blast timeline of one move (or cascade step, or booster blast): one entry per blasted tile, saying
// when the tile blasts, which effect it shows and how it leaves the board. Built once from the rules'
// blast groups and then only read, by the board and by its effects alike, so both play the same blast.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/ZEnum.h"
#include "game/rules/board/BoardTileData.h"
#include "game/rules/match/BlastType.h"

enum class BlastVFXType {
    None = 0,
    Default = 1,
    HorizontalArrow = 2,
    VerticalArrow = 3,
    Bomb = 4,
    Thunder = 5
};

template <>
struct framework::ZEnumTable<BlastVFXType> {
    static constexpr ZEnumEntry<BlastVFXType> entries[] = {
        {BlastVFXType::None, "None"},
        {BlastVFXType::Default, "Default"},
        {BlastVFXType::HorizontalArrow, "HorizontalArrow"},
        {BlastVFXType::VerticalArrow, "VerticalArrow"},
        {BlastVFXType::Bomb, "Bomb"},
        {BlastVFXType::Thunder, "Thunder"},
    };
};

enum class BlastAnimationType { FadeOut = 0, Merge = 1, ConvertToSpecialTile = 2 };

template <>
struct framework::ZEnumTable<BlastAnimationType> {
    static constexpr ZEnumEntry<BlastAnimationType> entries[] = {
        {BlastAnimationType::FadeOut, "FadeOut"},
        {BlastAnimationType::Merge, "Merge"},
        {BlastAnimationType::ConvertToSpecialTile, "ConvertToSpecialTile"},
    };
};

// Which effect a blasted tile shows.
class BlastTileVFXData {
public:
    explicit BlastTileVFXData(::BlastVFXType type) : _blastVFXType(type) {}
    virtual ~BlastTileVFXData() = default;

    ::BlastVFXType BlastVFXType() const { return _blastVFXType; }
    void SetBlastVFXType(::BlastVFXType type) { _blastVFXType = type; }

private:
    ::BlastVFXType _blastVFXType;
};

// A thunder tile's discharge: the board positions of the tiles its bolts hit, in the order they blast.
class BlastTileThunderVFXData final : public BlastTileVFXData {
public:
    explicit BlastTileThunderVFXData(std::vector<engine::Vec2> blastedTilePositionList)
        : BlastTileVFXData(BlastVFXType::Thunder),
          _blastedTilePositionList(std::move(blastedTilePositionList)) {}

    const std::vector<engine::Vec2>& BlastedTilePositionList() const { return _blastedTilePositionList; }

private:
    std::vector<engine::Vec2> _blastedTilePositionList;
};

// How a blasted tile leaves the board.
class BlastTileAnimationData {
public:
    explicit BlastTileAnimationData(::BlastAnimationType type) : _blastAnimationType(type) {}
    virtual ~BlastTileAnimationData() = default;

    ::BlastAnimationType BlastAnimationType() const { return _blastAnimationType; }
    void SetBlastAnimationType(::BlastAnimationType type) { _blastAnimationType = type; }

private:
    ::BlastAnimationType _blastAnimationType;
};

// A plain tile flying into the special tile its line makes.
class BlastTileMergeAnimationData final : public BlastTileAnimationData {
public:
    explicit BlastTileMergeAnimationData(engine::Vec2 mergePosition)
        : BlastTileAnimationData(BlastAnimationType::Merge), _mergePosition(mergePosition) {}

    engine::Vec2 MergePosition() const { return _mergePosition; }

private:
    engine::Vec2 _mergePosition;
};

// One blasted tile of the timeline.
class BlastTileSequenceData {
public:
    BlastTileSequenceData(::BoardTileData boardTileData, ::BoardTileData boardTileDataBeforeSwitch,
                          float blastDelay, float extraDelay, ::BlastType blastType,
                          std::shared_ptr<const ::BlastTileVFXData> blastTileVFXData,
                          std::shared_ptr<const ::BlastTileAnimationData> blastTileAnimationData)
        : _boardTileData(std::move(boardTileData)),
          _boardTileDataBeforeSwitch(std::move(boardTileDataBeforeSwitch)),
          _blastDelay(blastDelay),
          _extraDelay(extraDelay),
          _blastType(blastType),
          _blastTileVFXData(std::move(blastTileVFXData)),
          _blastTileAnimationData(std::move(blastTileAnimationData)) {}

    // The tile as its blast group holds it, and the same tile as it stood before the swap.
    const ::BoardTileData& BoardTileData() const { return _boardTileData; }
    const ::BoardTileData& BoardTileDataBeforeSwitch() const { return _boardTileDataBeforeSwitch; }
    // Seconds from the start of the blast at which the tile blasts.
    float BlastDelay() const { return _blastDelay; }
    // Seconds on top of BlastDelay for the tile's blast animation and effects: room for the special
    // tiles' match pop when the move itself lined one up.
    float ExtraDelay() const { return _extraDelay; }
    ::BlastType BlastType() const { return _blastType; }
    const ::BlastTileVFXData& BlastTileVFXData() const { return *_blastTileVFXData; }
    const ::BlastTileAnimationData& BlastTileAnimationData() const { return *_blastTileAnimationData; }

private:
    ::BoardTileData _boardTileData;
    ::BoardTileData _boardTileDataBeforeSwitch;
    float _blastDelay;
    float _extraDelay;
    ::BlastType _blastType;
    std::shared_ptr<const ::BlastTileVFXData> _blastTileVFXData;
    std::shared_ptr<const ::BlastTileAnimationData> _blastTileAnimationData;
};
