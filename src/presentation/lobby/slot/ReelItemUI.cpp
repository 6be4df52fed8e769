/*
 * Draws one slot reel as a ring of symbols inside a turning container. OnShow loads the sprites
 * and builds the ring; Spin redraws the symbols in view and plays a sequence of equal turns. After
 * each turn Step blanks the symbol at the front of the queue and puts a sprite on the one entering
 * at its back. The queue holds the symbols in view from top to bottom, and _currentReelSymbolIndex
 * is the sprite last handed out, so Step relies on DrawVisibleSymbols having run.
 */
#include "presentation/lobby/slot/ReelItemUI.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/EnumCodec.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/slot/ReelSymbolItemUI.h"
#include "presentation/lobby/slot/SlotTemplates.h"
#include "services/ServiceContainer.h"
#include "services/assets/SpriteResourceProvider.h"
#include "services/audio/AudioClipNames.h"
#include "services/haptics/HapticService.h"

namespace {

// This order is also the order of the sprite list, and DrawVisibleSymbols uses the enum's value as
// an index into that list, so the two orders have to agree.
constexpr SlotReelType kReelTypes[] = {SlotReelType::Carrot, SlotReelType::Energy,
                                       SlotReelType::SoftCurrency};
constexpr int kSpriteCount = static_cast<int>(std::size(kReelTypes));
constexpr const char* kStopSounds[] = {
    app::SfxAudioClipName::LobbySlotSpinStop1, app::SfxAudioClipName::LobbySlotSpinStop2,
    app::SfxAudioClipName::LobbySlotSpinStop3, app::SfxAudioClipName::LobbySlotSpinStop4,
    app::SfxAudioClipName::LobbySlotSpinStop5};
// Each of the twenty turns takes this share of the spin.
constexpr float kStepShare = 0.05f;

void PlayStopFeedback() {
    LobbyServices::PlaySound(kStopSounds[engine::Random::Range(0, static_cast<int>(std::size(kStopSounds)))]);
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (app::HapticService* haptic = services ? services->Haptic() : nullptr)
        haptic->PlayHaptic(app::HapticPreset::SoftImpact);
}

}  // namespace

void ReelItemUI::SetWidgets(const Widgets& widgets) {
    _reelItemItemContainer = widgets.ReelItemContainer;
    _blurRenderer = widgets.BlurRenderer;
    _radius = widgets.Radius;
}

// The order matters: the sprite list has to be filled before DrawVisibleSymbols, and the old ring
// cleared before BuildSymbols makes a new one.
void ReelItemUI::OnShow() {
    _reelSymbolImageList.clear();
    for (SlotReelType type : kReelTypes)
        _reelSymbolImageList.push_back(
            engine::AssetSprites::Get(app::SpriteResourceProvider::GetReelSymbolSprite(type)));
    RemoveSymbols();
    _currentReelSymbolIndex = 0;
    SetBlur(Data() ? Data()->PreviousBlurIntensity : 0.0f);
    if (_blurRenderer)
        _blurRenderer->gameObject().SetActive(false);
    BuildSymbols();
    DrawVisibleSymbols(Data() ? Data()->SlotReelType : SlotReelType::Carrot);
}

void ReelItemUI::OnHide() {
    // The container keeps its turn and the symbols stay where they are until the reel is shown again.
}

// Both tweens call back into this object, so they are killed before it goes.
void ReelItemUI::OnDestroy() {
    if (_spin.IsActive())
        _spin.Kill();
    if (_blur.IsActive())
        _blur.Kill();
}

void ReelItemUI::RemoveSymbols() {
    for (ReelSymbolItemUI* symbol : _reelSymbolItemList)
        if (symbol)
            engine::GameObject::Destroy(&symbol->gameObject());
    _reelSymbolItemList.clear();
    _reelSymbolItemQueue.clear();
}

void ReelItemUI::BuildSymbols() {
    if (!_reelItemItemContainer)
        return;
    const float r = std::trunc(_radius);
    std::vector<ReelSymbolItemUI*> made;
    for (int i = 0; i < CURRENT_CIRCLE_PIECE; ++i) {
        // Piece 1 stands at 40 degrees: y = r * sin 40, z = r * cos 40, tilted by -40 about x so
        // that it faces outwards.
        const float radians = static_cast<float>(i * PerRotation) * std::numbers::pi_v<float> / 180.0f;
        ReelSymbolItemUI* symbol = SlotTemplates::InstantiateReelSymbol(_reelItemItemContainer.get());
        if (!symbol)
            continue;
        const int rotation = -PerRotation * i;
        symbol->SetData(std::make_shared<ReelSymbolUIData>(i, rotation, false));
        symbol->SetLocalPositionAndRotation({0, r * std::sin(radians), r * std::cos(radians)},
                                            engine::Quat::Euler({static_cast<float>(rotation), 0, 0}));
        symbol->Show();
        made.push_back(symbol);
    }
    // Made 0..8 at 0, 40, ... 320 degrees; listed 6, 5, 4, 3, 2, 1, 0, 8, 7, so that walking the list
    // walks down the front of the reel and the five in view (made 2, 1, 0, 8, 7) come last.
    for (int turn = 0; turn < 2 && !made.empty(); ++turn)
        std::rotate(made.rbegin(), made.rbegin() + 1, made.rend());
    std::reverse(made.begin(), made.end());
    _reelSymbolItemList = made;
    _shownSpriteIndex.assign(made.size(), 0);
    for (std::size_t place = 0; place < _reelSymbolItemList.size(); ++place) {
        ReelSymbolItemUI* symbol = _reelSymbolItemList[place];
        // The index given at creation is replaced by the place in the list, which Step counts from
        // and _shownSpriteIndex is keyed by.
        symbol->Data()->UpdateIndex(static_cast<int>(place));
        const int rotation = symbol->Data()->RotationX;
        if (rotation < HiddenRotationFrom || rotation > HiddenRotationTo)
            _reelSymbolItemQueue.push_back(symbol);
    }
    for (ReelSymbolItemUI* symbol : _reelSymbolItemList) {
        symbol->Show();
        symbol->RefreshReelSymbol(nullptr);
    }
}

// With three sprites 2 gives 1 and 0 wraps to 2; the max keeps the wrapped result at 0 when the
// list is empty.
int ReelItemUI::PreviousSpriteIndex(int index) const {
    const int count = std::max(1, static_cast<int>(_reelSymbolImageList.size()));
    return index - 1 < 0 ? count - 1 : index - 1;
}

// Fills the queue from the bottom up, starting one sprite after stopType. With five in view and
// stop index 0 the sprites from bottom to top are 1, 0, 2, 1, 0. Twenty steps from there hand out
// 2, 1, 0 over and over; the eighteenth, which ends in the middle, is 0 again, so the middle
// symbol shows stopType.
void ReelItemUI::DrawVisibleSymbols(SlotReelType stopType) {
    const int count = static_cast<int>(_reelSymbolImageList.size());
    if (count == 0)
        return;
    int index = static_cast<int>(stopType) + 1;
    if (index >= count)
        index = 0;
    for (auto it = _reelSymbolItemQueue.rbegin(); it != _reelSymbolItemQueue.rend(); ++it) {
        ReelSymbolItemUI* symbol = *it;
        symbol->Data()->UpdateIsVisible(true);
        ShowSprite(*symbol, index);
        _currentReelSymbolIndex = index;
        index = PreviousSpriteIndex(index);
    }
}

void ReelItemUI::Step() {
    if (_reelSymbolItemQueue.empty() || _reelSymbolImageList.empty())
        return;
    ReelSymbolItemUI* leaving = _reelSymbolItemQueue.front();
    _reelSymbolItemQueue.pop_front();
    leaving->Data()->UpdateIsVisible(false);
    leaving->RefreshReelSymbol(nullptr);
    _currentReelSymbolIndex = PreviousSpriteIndex(_currentReelSymbolIndex);
    const int index = leaving->Data()->Index;
    const int queued = static_cast<int>(_reelSymbolItemQueue.size());
    // The entering place follows the last queued one, wrapping round the ring of nine. A leaving
    // index of 4 with four still queued gives 4 + 4 + 1 - 9 = 0; an index of 3 gives 8 with no
    // wrap.
    int place = index + queued + 1;
    if (index + queued >= CURRENT_CIRCLE_PIECE - 1)
        place -= CURRENT_CIRCLE_PIECE;
    if (place < 0 || place >= static_cast<int>(_reelSymbolItemList.size()))
        return;
    ReelSymbolItemUI* entering = _reelSymbolItemList[static_cast<std::size_t>(place)];
    entering->Data()->UpdateIsVisible(true);
    ShowSprite(*entering, _currentReelSymbolIndex);
    _reelSymbolItemQueue.push_back(entering);
}

// The intensity is stored in the data too, so OnShow can start from it; only the alpha of the
// colour changes.
void ReelItemUI::SetBlur(float intensity) {
    if (Data())
        Data()->UpdatePreviousBlurIntensity(intensity);
    if (_blurRenderer) {
        engine::Color c = _blurRenderer->color();
        c.a = intensity;
        _blurRenderer->SetColor(c);
    }
}

void ReelItemUI::ApplyContainerRotation() {
    if (_reelItemItemContainer)
        _reelItemItemContainer->SetLocalRotation(engine::Quat::Euler({_angle, 0, 0}));
}

void ReelItemUI::Spin(float duration) {
    if (!_reelItemItemContainer)
        return;
    // Blur: full at once, fading out over the second half.
    if (_blurRenderer)
        _blurRenderer->gameObject().SetActive(true);
    SetBlur(1.0f);
    if (_blur.IsActive())
        _blur.Kill();
    _blur = engine::Tweens::Value(1.0f, 0.0f, duration / 2, [this](float v) { SetBlur(v); })
                .SetDelay(duration / 2)
                .SetEase(engine::Ease::Linear)
                .SetTarget(this)
                .OnComplete([this] {
                    if (_blurRenderer)
                        _blurRenderer->gameObject().SetActive(false);
                });

    DrawVisibleSymbols(Data() ? Data()->SlotReelType : SlotReelType::Carrot);

    // A spin still turning is finished first, so the queue always matches what is in view.
    engine::Tweens::Complete(_reelItemItemContainer.get());
    if (_spin.IsActive())
        _spin.Complete();

    _spin = engine::Sequence::Create();
    // Twenty shares of 0.05 fill the whole duration, so StepCount and kStepShare have to change
    // together. At 2 s each turn takes 0.1 s before the sequence's easing.
    for (int i = 0; i < StepCount; ++i) {
        // Relative, so each turn adds -40 degrees to the angle it starts from; Step runs only once
        // the turn is done.
        auto turn = engine::Tweens::To([this] { return _angle; },
                                       [this](float v) {
                                           _angle = v;
                                           ApplyContainerRotation();
                                       },
                                       static_cast<float>(-PerRotation), kStepShare * duration)
                        .SetRelative()
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([this] { Step(); });
        _spin.Insert(static_cast<float>(i) * kStepShare * duration, turn);
    }
    // The easing spans the whole sequence, so the linear turns come slower towards the end. The
    // target is what Tweens::Complete looks up at the next Spin.
    _spin.SetEase(engine::Ease::OutSine).SetTarget(_reelItemItemContainer.get()).OnComplete([] {
        PlayStopFeedback();
    });
}

ReelSymbolItemUI* ReelItemUI::MiddleSymbol() const {
    // Five in view: the middle one is the third from the top.
    return _reelSymbolItemQueue.size() == 5 ? _reelSymbolItemQueue[2] : nullptr;
}

// spriteIndex must be a valid place in the sprite list; it is recorded so that ShownType can map
// the symbol back to a type.
void ReelItemUI::ShowSprite(ReelSymbolItemUI& symbol, int spriteIndex) {
    symbol.RefreshReelSymbol(_reelSymbolImageList[static_cast<std::size_t>(spriteIndex)]);
    const int place = symbol.Data()->Index;
    if (place >= 0 && place < static_cast<int>(_shownSpriteIndex.size()))
        _shownSpriteIndex[static_cast<std::size_t>(place)] = spriteIndex;
}

// Hidden symbols give nullopt, since their recorded index is left over from when they were last in
// view.
std::optional<SlotReelType> ReelItemUI::ShownType(const ReelSymbolItemUI& symbol) const {
    if (!symbol.Data() || !symbol.Data()->IsVisible)
        return std::nullopt;
    const int place = symbol.Data()->Index;
    if (place < 0 || place >= static_cast<int>(_shownSpriteIndex.size()))
        return std::nullopt;
    return kReelTypes[_shownSpriteIndex[static_cast<std::size_t>(place)]];
}
