/*
 * Builds the template of a short reward pop in code and plays it. Create registers the template,
 * makes an instance, hands it the data and shows it. OnShow then sets the layer, picture, position
 * and scale while the contents stay hidden, and PlayRewardVFX reveals them and runs one tween
 * sequence that ends by destroying the object. Both steps read the same data, so it must be set
 * before the effect is shown.
 */
#include "presentation/common/widgets/TrophyProgressInfoComponentRewardVFXUI.h"

#include <cmath>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"

namespace {

constexpr engine::Vec2 kSize{150, 150};
// Added to the data's Position.y, so it is measured in the units of that position and not in those
// of kSize.
constexpr float kRise = 3;

engine::GameObject* BuildEffect() {
    using presentation::KitFactory;
    const KitFactory kit = KitFactory::FromResources();
    engine::GameObject* root =
        engine::GameObject::Create(TrophyProgressInfoComponentRewardVFXUI::TemplateName);
    auto* rt = root->UseTransform<engine::RectTransform>();
    rt->SetSizeDelta(kSize);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* vfx = KitFactory::Stretch("VFXContainer", rt);
    // The negative inset lets the burst reach 40 units past each edge of the 150 square, 230
    // across.
    engine::Image* burst = kit.Icon(KitFactory::Stretch("Burst", vfx, -40), app::KitSprites::IconStar);
    burst->SetColor(engine::Color::FromBytes(255, 232, 140, 200));
    engine::RectTransform* reward = KitFactory::Stretch("RewardContainer", rt);
    // This node gets an explicit size because TrophyRewardFace::Build works out every inset from
    // its sizeDelta.
    engine::RectTransform* face = KitFactory::Node("Face", reward, {0, 0}, kSize);
    root->AddComponent<TrophyProgressInfoComponentRewardVFXUI>()->SetParts(canvas, group, &vfx->gameObject(),
                                                                           &reward->gameObject(), face);
    return root;
}

// The pop draws on the heads-up layer, as on the results screen; the home page's widget sits on the menu
// layer, which draws over the heads-up one, so there the pop takes the layer of the canvas it rises from.
std::string LayerOver(const engine::Transform& self) {
    std::string layer = PresentationConfig::HUD_SORTING_LAYER_NAME;
    // The search starts at the parent because the effect carries a canvas of its own, which would
    // otherwise be found first.
    const engine::Transform* parent = self.parent();
    const engine::Canvas* host =
        parent ? parent->gameObject().GetComponentInParent<engine::Canvas>() : nullptr;
    if (host) {
        host = host->sortingCanvas();
        if (host->sortingLayerValue() > engine::SortingLayer::ValueOf(layer))
            layer = host->sortingLayerName();
    }
    return layer;
}

}  // namespace

void TrophyProgressInfoComponentRewardVFXUI::SetParts(engine::Canvas* canvas, engine::CanvasGroup* group,
                                                      engine::GameObject* vfx, engine::GameObject* reward,
                                                      engine::RectTransform* face) {
    _canvas = canvas;
    _group = group;
    _vfx = vfx;
    _reward = reward;
    // Head makes horse rewards show the head sprite; the choice is stored at build time and used
    // by each later Show.
    if (face)
        _face.Build(face, TrophyRewardFace::HorseLook::Head);
}

void TrophyProgressInfoComponentRewardVFXUI::RegisterTemplate() {
    if (!engine::ObjectTemplates::Find(app::MainKey::RemoteCommon, TemplateName))
        engine::ObjectTemplates::Register(app::MainKey::RemoteCommon, TemplateName, BuildEffect);
}

// Returns null when no instance could be made. The caller still has to call PlayRewardVFX: until
// then the contents are hidden, and only the end of that sequence destroys the effect.
TrophyProgressInfoComponentRewardVFXUI* TrophyProgressInfoComponentRewardVFXUI::Create(
    engine::Transform* parent, std::shared_ptr<TrophyProgressInfoComponentRewardVFXUIData> data) {
    RegisterTemplate();
    auto* effect = ViewFactory::Instantiate<TrophyProgressInfoComponentRewardVFXUI>(
        TemplateName, app::MainKey::RemoteCommon, parent);
    if (!effect)
        return nullptr;
    effect->SetData(std::move(data));
    effect->Show();
    return effect;
}

void TrophyProgressInfoComponentRewardVFXUI::OnShow() {
    const auto& data = Data();
    if (engine::Canvas* canvas = _canvas.get()) {
        // The layer depends on the canvas above the effect, so it is chosen here, once the
        // instance has its parent, and not in the template.
        canvas->SetSortingLayerName(LayerOver(transform()));
        canvas->SetSortingOrder(3000);
    }
    // PlayRewardVFX fades this to 0, so each show has to start from full opacity.
    if (_group)
        _group->alpha = 1;
    // The flag decides whether a booster shows its lock; without level data it is false.
    if (data && data->RewardData)
        _face.Show(*data->RewardData,
                   data->CurrentTrophyLevelData &&
                       TrophyRewardFace::IsFirstRewardWithTheSameType(*data->CurrentTrophyLevelData));
    if (_vfx)
        _vfx->SetActive(false);
    if (_reward)
        _reward->SetActive(false);
    if (data) {
        transform().SetPosition(data->Position);
        transform().SetLocalScale(data->Scale);
    }
}

void TrophyProgressInfoComponentRewardVFXUI::PlayRewardVFX() {
    const auto& data = Data();
    if (!data)
        return;
    if (_vfx)
        _vfx->SetActive(true);
    if (_reward)
        _reward->SetActive(true);
    const float d = data->Duration;
    // The burst has no particles of its own to outlast: it is gone one duration after its move ends.
    const float particles = 0;
    engine::Transform& t = transform();
    // The callback holds a Ref and not a bare pointer, so it does nothing if the effect was
    // destroyed before the sequence ended.
    engine::Ref<TrophyProgressInfoComponentRewardVFXUI> self(this);
    engine::Sequence sequence = engine::Sequence::Create();
    // On the sequence's timeline, a Duration of 0.75 gives growth to 1.2 times the scale from 0 to
    // 0.225, then the rise and fade together until 0.75.
    sequence.Insert(0, engine::Tweens::Scale(t, data->Scale * 1.2f, 0.3f * d).SetEase(engine::Ease::InSine))
        .Insert(0.3f * d,
                engine::Tweens::MoveY(t, data->Position.y + kRise, 0.7f * d).SetEase(engine::Ease::InSine));
    if (_group) {
        engine::Ref<engine::CanvasGroup> group = _group;
        sequence.Insert(0.3f * d, engine::Tweens::Value(1.0f, 0.0f, 0.7f * d, [group](float alpha) {
                            if (engine::CanvasGroup* g = group.get())
                                g->alpha = alpha;
                        }));
    }
    // With particles at 0 the callback lands at twice the duration: 0.75 gives 0.75 + 0.75 = 1.5.
    sequence
        .InsertCallback(std::fabs(d - particles) + d,
                        [self] {
                            if (TrophyProgressInfoComponentRewardVFXUI* effect = self.get()) {
                                effect->Hide();
                                engine::GameObject::Destroy(&effect->gameObject());
                            }
                        })
        .SetEase(engine::Ease::InSine)
        .SetTarget(this);
}
