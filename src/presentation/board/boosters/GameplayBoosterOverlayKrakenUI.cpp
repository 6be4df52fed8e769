/*
 * Bounces an octopus into view, then slides arms in over the board while the tiles under them play
 * their own effects. OnShow shrinks the octopus to nothing and creates an arm for each booster
 * group that has tiles, plus one effect per tile. OnPlayBoosterAnimation then runs three stretches
 * end to end: the octopus's show, the arms' slide and their glow, after which Completed is raised
 * and the overlay hides. The list of arms decides whether there is a play at all, so OnShow has to
 * run first.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayKrakenUI.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/board/BoardLayout.h"
#include "presentation/board/boosters/BoosterOverlayServices.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/assets/MainKey.h"
#include "services/audio/AudioClipNames.h"

namespace {
using Anim = GameplayAnimationConfig;
// The arm's angle is kept in degrees for its rotation, while std::cos and std::sin take radians:
// 90 becomes about 1.571.
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// The octopus's bounce, each step a fifth of its show: the scale reached and its curve.
struct Bounce {
    engine::Vec3 scale;
    engine::Ease ease;
};
// Width and height swing in opposite directions, so the octopus squashes and stretches, less each
// time. The last step has to be {1, 1, 1}, as that is the size it keeps. The play loops over
// exactly five entries, so adding or removing one means changing that loop too.
constexpr Bounce kBounce[] = {{{1.5f, 0.75f, 1}, engine::Ease::InSine},
                              {{0.75f, 1.5f, 1}, engine::Ease::OutSine},
                              {{1.25f, 0.85f, 1}, engine::Ease::InSine},
                              {{0.9f, 1.1f, 1}, engine::Ease::OutSine},
                              {{1, 1, 1}, engine::Ease::InSine}};

// Brings a tile's own scale to the size the board is drawn at. A zero or negative scale on either
// axis counts as unscaled: with k at 0.8, a tile of 0.5 by 0.5 gives 0.4 by 0.4, and one of 0 by
// 0.5 gives 0.8 by 0.8.
engine::Vec3 ScreenScale(const BoardTileData& tile) {
    const float k = BoardLayout::kBoardAreaScale;
    if (tile.Scale.x <= 0 || tile.Scale.y <= 0)
        return {k, k, 1};
    return {tile.Scale.x * k, tile.Scale.y * k, 1};
}
}  // namespace

void GameplayBoosterOverlayKrakenUI::OnShow() {
    InitContainers();
    InitVFX();
}

// The octopus content is optional: without it the arms and tiles still play.
void GameplayBoosterOverlayKrakenUI::InitContainers() {
    if (!_parts.boosterKrakenOctopusContent)
        return;
    if (_parts.boosterKrakenOctopusShowContent)
        _parts.boosterKrakenOctopusContent->SetPosition(_parts.boosterKrakenOctopusShowContent->position());
    // Zero scale keeps the octopus unseen until the first step of its bounce grows it.
    _parts.boosterKrakenOctopusContent->SetLocalScale({0, 0, 0});
}

void GameplayBoosterOverlayKrakenUI::InitVFX() {
    _showOctopusDuration = Anim::BOOSTER_SEQUENCE_KRAKEN_ANIMATION_SHOWOCTOPUS_DURATION;
    _moveOctopusArmDuration = Anim::BOOSTER_SEQUENCE_KRAKEN_ANIMATION_MOVEOCTOPUSARM_DURATION;
    _showGlowOctopusArmDuration = Anim::BOOSTER_SEQUENCE_KRAKEN_ANIMATION_GLOWOCTOPUSARM_DURATION;
    _krakenOctopusArmVFXList.clear();
    _krakenTileVFXList.clear();
    const auto& data = Data();
    const auto* blast =
        data ? dynamic_cast<const GameplayBoosterBlastAffectData*>(data->BoosterAffectData.get()) : nullptr;
    if (!blast || !blast->MatchGroupDataList)
        return;
    const float M = _moveOctopusArmDuration;
    // The arm's direction in degrees, turned by ArmTurn after each booster group, so the order of
    // the groups decides which side an arm comes from.
    float a = 0;
    for (const MatchGroupData& group : *blast->MatchGroupDataList) {
        // Special tiles caught on the edge blast in groups of their own, without an arm.
        if (group.BlastType != BlastType::Booster)
            continue;
        const std::vector<BlastedTileData>& tiles = group.BlastTileDataList;
        if (!tiles.empty()) {
            // The last tile of the group is the one the arm reaches for, so the order of the tiles
            // matters here as well as for their timing.
            const engine::Vec2 T = tiles.back().BoardTileData.Position;
            if (auto* arm = ViewFactory::Instantiate<GameplayBoosterKrakenOctopusArmVFXUI>(
                    GameplayBoosterKrakenOctopusArmVFXUI::TemplateName, app::MainKey::Game,
                    data->OverlayVFXContainer)) {
                // The arm starts ArmReach back from T along its own direction: at 0 degrees it
                // starts to the left of T, at 90 degrees below it.
                arm->SetData(std::make_shared<GameplayBoosterKrakenOctopusArmVFXUIData>(
                    engine::Vec3{T.x - ArmReach * std::cos(a * kDegrees),
                                 T.y - ArmReach * std::sin(a * kDegrees), 0},
                    engine::Vec3{0, 0, a}, engine::Vec3{T.x, T.y, 0}, M, _showGlowOctopusArmDuration));
                arm->Show();
                _krakenOctopusArmVFXList.push_back(arm);
            }
            const float n = static_cast<float>(tiles.size());
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                const BoardTileData& tile = tiles[i].BoardTileData;
                auto* pop = ViewFactory::Instantiate<GameplayBoosterKrakenTileVFXUI>(
                    GameplayBoosterKrakenTileVFXUI::TemplateName, app::MainKey::Game,
                    data->OverlayVFXContainer);
                if (!pop)
                    continue;
                // The tiles' times are spread evenly over the arm's slide: with 5 tiles and M at 1
                // s they are 0, 0.2, 0.4, 0.6 and 0.8 s. A tile without config data gets no
                // sprite.
                pop->SetData(std::make_shared<GameplayBoosterKrakenTileVFXUIData>(
                    engine::Vec3{tile.Position.x, tile.Position.y, 0},
                    tile.ConfigData ? BoosterOverlayServices::Sprite(tile.ConfigData->TileSprite) : nullptr,
                    ScreenScale(tile), static_cast<float>(i) * M / n, M / 2, M));
                pop->Show();
                _krakenTileVFXList.push_back(pop);
            }
        }
        // Done for an empty booster group too, so the groups after it keep their sides; the groups
        // skipped above do not use up a turn.
        a += ArmTurn;
    }
}

void GameplayBoosterOverlayKrakenUI::OnPlayBoosterAnimation() {
    const auto& data = Data();
    if (!data)
        return;
    const BoosterEffectType effect =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterEffectType : BoosterEffectType::Blast;
    // The type is taken from the data when there is any, and Kraken is only the fallback.
    const BoosterType booster =
        data->BoosterAffectData ? data->BoosterAffectData->BoosterType : BoosterType::Kraken;
    BoosterAnimationCallback completed = data->OnBoosterAnimationCompleted;
    // Nothing on the edge to reach for: the play is skipped, and still only Completed is raised.
    if (_krakenOctopusArmVFXList.empty()) {
        RaiseAtOnce(effect, booster, {}, completed);
        return;
    }
    BoosterOverlayServices::Sfx(app::SfxAudioClipName::GameBoosterKraken);
    // Each of the five steps takes a fifth of S: with S at 0.5 s they start at 0, 0.1, 0.2, 0.3
    // and 0.4 s, and the last ends at S, when the arms set off.
    const float S = _showOctopusDuration;
    engine::Sequence sequence = engine::Sequence::Create();
    if (engine::Transform* octopus = _parts.boosterKrakenOctopusContent)
        for (int i = 0; i < 5; ++i)
            sequence.Insert(
                static_cast<float>(i) * 0.2f * S,
                engine::Tweens::Scale(*octopus, kBounce[i].scale, 0.2f * S).SetEase(kBounce[i].ease));
    // The callback keeps its own copies of the lists, so clearing the members on another show does
    // not change what it plays, and each Ref is tested before use because the callback runs only
    // after S.
    std::vector<engine::Ref<GameplayBoosterKrakenOctopusArmVFXUI>> arms(_krakenOctopusArmVFXList.begin(),
                                                                        _krakenOctopusArmVFXList.end());
    std::vector<engine::Ref<GameplayBoosterKrakenTileVFXUI>> tiles(_krakenTileVFXList.begin(),
                                                                   _krakenTileVFXList.end());
    // Arms and tiles have to start in the same moment, since the tiles' times were worked out
    // against the length of the arms' slide.
    sequence.InsertCallback(S, [arms, tiles] {
        BoosterOverlayServices::AdvancedHaptic(app::HapticPreset::KrakenMoveOctopusArmBooster);
        for (const auto& arm : arms)
            if (arm)
                arm->PlayOctopusArmVFX();
        for (const auto& tile : tiles)
            if (tile)
                tile->PlayKrakenTileVFX();
    });
    // Runs once the slide and the glow have had their full time after S. Completed is raised first
    // and the overlay hides after it.
    sequence.InsertCallback(S + _moveOctopusArmDuration + _showGlowOctopusArmDuration,
                            [this, completed, effect, booster] {
                                if (completed)
                                    completed(effect, booster);
                                Hide();
                            });
    sequence.SetTarget(this);
}
