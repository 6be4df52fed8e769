/*
 * Turns a special tile's blast into effect objects that show later. Each Play method picks a
 * template name by colour, has Make copy and place it while inactive, and then has ShowLater
 * attach the data and schedule the show and its sound. The services object is shared by the
 * effects and the pending calls, so it outlives the player if need be. A thunder also makes one
 * bolt for each struck position and keeps references to them until the next thunder.
 */
#include "presentation/board/effects/special/BoardSpecialTileBlastVFXPlayer.h"

#include "data/config/board/BoardTileScriptableConfigData.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/ZMono.h"
#include "presentation/board/effects/special/BoardSpecialTileArrowBlastVFXUI.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastTemplates.h"
#include "presentation/board/effects/special/BoardSpecialTileThunderBlastScrewVFXUI.h"
#include "presentation/board/effects/special/BoardSpecialTileThunderBlastVFXUI.h"
#include "presentation/board/effects/special/BoardTileBombBlastVFXUI.h"
#include "services/audio/AudioClipNames.h"

namespace presentation {

// A null services pointer is replaced by a default object here, so _services is never null and
// Make and ShowLater use it without a check.
BoardSpecialTileBlastVFXPlayer::BoardSpecialTileBlastVFXPlayer(
    engine::Transform* parent, std::function<engine::Transform*()> playerRacerTransform,
    std::shared_ptr<const BoardSpecialTileBlastServices> services)
    : _parent(parent),
      _playerRacerTransform(std::move(playerRacerTransform)),
      _services(services ? std::move(services) : std::make_shared<const BoardSpecialTileBlastServices>()) {}

// Gives null both when no copy can be made and when the copy lacks a TEffect, so each caller tests
// the result before it goes on to ShowLater.
template <class TEffect>
TEffect* BoardSpecialTileBlastVFXPlayer::Make(const std::string& templateName, engine::Vec3 position) const {
    engine::GameObject* copy = _services->InstantiateTemplate(templateName);
    if (!copy)
        return nullptr;
    auto* effect = copy->GetComponent<TEffect>();
    if (!effect) {
        engine::Console::Error("BoardSpecialTileBlastVFXPlayer: the template " + templateName +
                               " has no effect of its kind");
        // The copy already exists in the scene at this point, so it is destroyed rather than left
        // there without an owner.
        engine::GameObject::Destroy(copy);
        return nullptr;
    }
    // Under the effects' parent at its scale, at the world position asked for.
    copy->transform().SetParent(_parent, false);
    // Set after the parent, because the parenting above does not keep the world position; the
    // other way round, the parent's own transform would shift the effect.
    copy->transform().SetPosition(position);
    copy->SetActive(false);
    effect->SetServices(_services);
    return effect;
}

// The data goes in before the call is scheduled, so it is in place whenever Show runs. The lambda
// holds no pointer to the player. It does hold sfxName as a bare pointer, so the text must live
// until the delay has passed; a null name means a silent show.
template <class TEffect, class TData>
void BoardSpecialTileBlastVFXPlayer::ShowLater(TEffect* effect, std::shared_ptr<TData> data, float delay,
                                               const char* sfxName) const {
    effect->SetData(std::move(data));
    engine::Ref<TEffect> target(effect);
    std::shared_ptr<const BoardSpecialTileBlastServices> services = _services;
    framework::ZMono::Call(
        [target, services, sfxName] {
            // The effect may have been destroyed during the delay. The reference then gives null,
            // and neither the show nor the sound happens.
            if (TEffect* shown = target.get()) {
                shown->Show();
                if (sfxName)
                    services->Sfx(sfxName);
            }
        },
        delay, effect->Lifetime());
}

BoardSpecialTileArrowBlastVFXUI* BoardSpecialTileBlastVFXPlayer::PlayArrowSpecialTileBlastVFX(
    engine::Vec3 position, BoardTileArrowType arrowType, BoardTileColorType colorType, float delay) {
    auto* effect = Make<BoardSpecialTileArrowBlastVFXUI>(
        BoardSpecialTileBlastTemplates::ArrowTemplateName(colorType), position);
    if (effect)
        ShowLater(effect, std::make_shared<BoardSpecialTileArrowBlastVFXUIData>(arrowType, 0.0f), delay,
                  app::SfxAudioClipName::GameSpecialTileUsingArrow);
    return effect;
}

BoardTileBombBlastVFXUI* BoardSpecialTileBlastVFXPlayer::PlayBombSpecialTileBlastVFX(
    const BoardTileData& boardTileData, float delay) {
    // The cast hands the effect a null config when the tile's config is not a bomb's. The racer's
    // transform is fetched now, when the blast is requested, not when the explosion shows; without
    // a callback it is null.
    auto* effect = Make<BoardTileBombBlastVFXUI>(
        BoardSpecialTileBlastTemplates::BombTemplateName(boardTileData.TileColorType()),
        {boardTileData.Position.x, boardTileData.Position.y, 0});
    if (effect)
        ShowLater(
            effect,
            std::make_shared<BoardTileBombBlastVFXUIData>(
                std::dynamic_pointer_cast<const BombBoardTileScriptableConfigData>(boardTileData.ConfigData),
                _playerRacerTransform ? _playerRacerTransform() : nullptr, 0.0f),
            delay, app::SfxAudioClipName::GameSpecialTileUsingBomb);
    return effect;
}

BoardSpecialTileThunderBlastVFXUI* BoardSpecialTileBlastVFXPlayer::PlayThunderSpecialTileBlastVFX(
    const BoardTileData& boardTileData, const BlastTileThunderVFXData& blastTileThunderVFXData, float delay) {
    const engine::Vec3 start{boardTileData.Position.x, boardTileData.Position.y, 0};
    auto* effect =
        Make<BoardSpecialTileThunderBlastVFXUI>(BoardSpecialTileBlastTemplates::ThunderTemplateName(), start);
    if (effect)
        ShowLater(effect,
                  std::make_shared<BoardSpecialTileThunderBlastVFXUIData>(boardTileData.ConfigData, 0.0f),
                  delay, app::SfxAudioClipName::GameSpecialTileUsingThunder);
    // Only the references to the previous thunder's bolts are dropped; those bolts play on and
    // destroy themselves.
    _lastBolts.clear();
    const std::string boltName =
        BoardSpecialTileBlastTemplates::BoltTemplateName(boardTileData.TileColorType());
    for (engine::Vec2 position : blastTileThunderVFXData.BlastedTilePositionList()) {
        // The bolt's root stays at the world origin, since the bolt places its spark and flash
        // itself from the start and end in its data. A bolt that can't be made is skipped and the
        // rest still go out, so LastBolts can be shorter than the position list.
        auto* bolt = Make<BoardSpecialTileThunderBlastScrewVFXUI>(boltName, {0, 0, 0});
        if (!bolt)
            continue;
        // The data's delay is 0 because the bolt adds it to its own timing; passing the delay here
        // too would make it wait twice. The null sound keeps a thunder that strikes many tiles to
        // the single sound of its discharge.
        ShowLater(bolt,
                  std::make_shared<BoardSpecialTileThunderBlastScrewVFXUIData>(
                      boardTileData.ConfigData, start, engine::Vec3{position.x, position.y, 0}, 0.0f),
                  delay, nullptr);
        _lastBolts.push_back(bolt);
    }
    return effect;
}

}  // namespace presentation
