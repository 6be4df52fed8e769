/*
 * Animates a podium horse by playing clips on a one-bone skeleton and copying that bone's pose
 * onto a UI picture. Showing it picks the skeleton for the horse's skin, then queues the appear
 * clip and a batch of idles closed by an idle-stand. The start of each idle-stand queues the next
 * batch, so the track does not run dry until OnHide clears it. The two sorting methods move
 * skeleton and picture together between the tutorial's layer and the page's.
 */
#include "presentation/game/results/GameEndPodiumRacerAnimation.h"

#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/audio/AudioClipNames.h"

namespace {

const std::string kAppear(GameplayAnimationConfig::RACER_SKELETON_ANIMATION_APPEAR);
const std::string kIdle(GameplayAnimationConfig::RACER_SKELETON_ANIMATION_IDLE);
const std::string kIdleStand(GameplayAnimationConfig::RACER_SKELETON_ANIMATION_IDLE_STAND);

// The podium horse's moves, in canvas pixels and degrees about its hooves.
constexpr float kAppearDuration = 0.45f;
constexpr float kIdleDuration = 1.0f;
constexpr float kIdleStandDuration = 1.4f;

// Gives null while the services or the resource service are not there; the caller then leaves the
// picture as it is.
std::shared_ptr<engine::Sprite> LargeHorse(const std::string& skin) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (!services || !services->Resource())
        return nullptr;
    return engine::AssetSprites::Get(app::ResourceServiceExtensions::GetSprite(
        *services->Resource(), "Image_Horse_" + skin + "_Large", app::MainKey::RemoteCommon));
}

}  // namespace

void GameEndPodiumRacerAnimation::SetParts(engine::SkeletonAnimation* skeleton, engine::Image* horse) {
    _skeleton = skeleton;
    _horse = horse;
}

std::shared_ptr<const engine::SkeletonData> GameEndPodiumRacerAnimation::SkeletonFor(
    const std::string& skin) {
    // The map lasts as long as the program and its skeletons are shared as const, so horses of the
    // same skin use one object.
    static std::map<std::string, std::shared_ptr<const engine::SkeletonData>> made;
    if (auto it = made.find(skin); it != made.end())
        return it->second;
    auto s = std::make_shared<engine::SkeletonData>("PodiumHorse");
    const int root = s->AddBone("root", -1, {0, 0, 0});
    s->AddSlot("horse", root);
    s->SetAttachment("default", "horse", {"", {1, 1}, {0, 0}});
    s->SetAttachment(skin, "horse", {"Image_Horse_" + skin + "_Large", {1, 1}, {0, 0}});
    using K = engine::SkeletonAnimationClip::Key;
    using engine::Ease;
    // The horse grows from nothing, starting 60 pixels low, overshoots to 1.12 times its size and
    // 8 pixels up at 0.3 s, then settles by 0.45 s. Each of the three clips ends at scale 1 with
    // no offset or turn, so the next can follow without a jump; keep that when changing keys.
    s->AddAnimation(kAppear, kAppearDuration)
        .Scale("root",
               {K{0, 0, 0}, K{0.3f, 1.12f, 1.12f, Ease::OutQuad}, K{kAppearDuration, 1, 1, Ease::InOutQuad}})
        .Translate("root", {K{0, 0, -60}, K{0.3f, 0, 8, Ease::OutQuad}, K{kAppearDuration, 0, 0}});
    s->AddAnimation(kIdle, kIdleDuration)
        .Scale("root", {K{0, 1, 1}, K{0.5f, 1.015f, 0.985f, Ease::InOutQuad},
                        K{kIdleDuration, 1, 1, Ease::InOutQuad}})
        .Translate("root",
                   {K{0, 0, 0}, K{0.5f, 0, 4, Ease::InOutQuad}, K{kIdleDuration, 0, 0, Ease::InOutQuad}});
    s->AddAnimation(kIdleStand, kIdleStandDuration)
        .Rotate("root", {K{0, 0}, K{0.35f, 11, 0, Ease::OutQuad}, K{0.8f, 9, 0},
                         K{kIdleStandDuration, 0, 0, Ease::InQuad}})
        .Translate("root",
                   {K{0, 0, 0}, K{0.35f, -10, 14, Ease::OutQuad}, K{kIdleStandDuration, 0, 0, Ease::InQuad}});
    made.emplace(skin, s);
    return s;
}

// Rounds up: a draw of 2.3 gives 3 idles, 2.0 gives 2 and 0 gives none.
int GameEndPodiumRacerAnimation::IdleCount(float draw) {
    return static_cast<int>(std::ceil(draw));
}

void GameEndPodiumRacerAnimation::OnShow() {
    InitSkeletonData();
}

void GameEndPodiumRacerAnimation::InitSkeletonData() {
    engine::SkeletonAnimation* skeleton = _skeleton.get();
    const auto& data = Data();
    if (!skeleton || !data || !data->RacerData)
        return;
    const auto horse =
        data->RacerData->HorseData
            ? GameSceneContext::Current().GetHorseConfigData(data->RacerData->HorseData->AppearanceId)
            : nullptr;
    // A racer without a horse, or whose horse has no config, gets the plain default skin.
    const std::string skin = horse ? horse->DefaultName : std::string("default");
    // Data and skin are set before Initialize, which builds the skeleton from them.
    skeleton->SetSkeletonData(SkeletonFor(skin));
    skeleton->initialSkinName = skin;
    skeleton->Initialize(true);
    if (engine::Image* picture = _horse.get())
        if (auto sprite = LargeHorse(skin)) {
            picture->SetSprite(sprite);
            picture->SetColor(engine::Color::White());
        }
    // Starts the track with the appear clip; the calls that follow only add behind it, so this has
    // to come before the first batch is queued.
    skeleton->SetAnimation(0, kAppear, false);
    RefreshSkeletonLoopAnimation();
    // Poses the picture at once, so it does not show a frame in its old pose before the first
    // regular update.
    LateUpdate();
}

void GameEndPodiumRacerAnimation::RefreshSkeletonLoopAnimation() {
    engine::SkeletonAnimation* skeleton = _skeleton.get();
    if (!skeleton)
        return;
    constexpr auto interval = PresentationConfig::GameEndPodiumRacerSkeletonStandIdleAnimationIntervalConfig;
    // A draw of 2.3 queues three idles, 3 seconds in all, and then the 1.4-second stand. The draw
    // is made anew for each batch, so the horses do not stay in step.
    const float draw = engine::Random::Range(interval.Min, interval.Max);
    const int idles = IdleCount(draw);
    for (int i = 0; i < idles; ++i)
        skeleton->AddAnimation(0, kIdle, false, 0);
    // The old watch is dropped before the entry is replaced, because disconnecting goes through
    // the stored entry.
    StopWatching();
    _skeletonIdleStandAnimationTrackEntry = skeleton->AddAnimation(0, kIdleStand, false, 0);
    if (_skeletonIdleStandAnimationTrackEntry)
        _watch = _skeletonIdleStandAnimationTrackEntry->Start.Connect(
            [this](engine::TrackEntry&) { OnSkeletonIdleStandAnimationStart(); });
}

void GameEndPodiumRacerAnimation::OnSkeletonIdleStandAnimationStart() {
    // The watch serves a single start. The next batch is queued before the checks below, so the
    // loop goes on even when no whinny is played; its clips wait behind the stand that has just
    // begun.
    StopWatching();
    RefreshSkeletonLoopAnimation();
    IGameSceneContext& context = GameSceneContext::Current();
    if (context.IsTransitionActive())
        return;
    const auto& data = Data();
    // Standing and the mute flag are read at this moment, so a change made while the horse idles
    // already counts.
    if (data && data->RacerData && data->RacerData->Standing == 1 && data->IsCanPlayAudio)
        context.PlaySound(app::SfxAudioClipName::GameHorseWhinny);
}

// An id of 0 means nothing is watched, which makes repeated calls harmless. The entry itself is
// kept here; OnHide releases it.
void GameEndPodiumRacerAnimation::StopWatching() {
    if (_skeletonIdleStandAnimationTrackEntry && _watch)
        _skeletonIdleStandAnimationTrackEntry->Start.Disconnect(_watch);
    _watch = 0;
}

void GameEndPodiumRacerAnimation::OnHide() {
    // With the track cleared no further stand can start, so nothing queues another batch while the
    // horse is hidden.
    if (engine::SkeletonAnimation* skeleton = _skeleton.get())
        skeleton->ClearTracks();
    StopWatching();
    _skeletonIdleStandAnimationTrackEntry.reset();
}

// The picture takes the root bone's pose: the skeleton's units are the podium's canvas pixels.
void GameEndPodiumRacerAnimation::LateUpdate() {
    engine::SkeletonAnimation* skeleton = _skeleton.get();
    engine::Image* picture = _horse.get();
    if (!skeleton || !picture || !skeleton->valid())
        return;
    engine::Transform* bone = skeleton->Bone("root");
    auto* rt = dynamic_cast<engine::RectTransform*>(&picture->transform());
    if (!bone || !rt)
        return;
    const engine::Vec3 p = bone->localPosition();
    rt->SetAnchoredPosition({p.x, p.y});
    rt->SetLocalScale(bone->localScale());
    rt->SetLocalEulerAngles(bone->localEulerAngles());
}

void GameEndPodiumRacerAnimation::SetSkeletonSortingOrderToTutorial(int order) {
    if (engine::SkeletonAnimation* skeleton = _skeleton.get()) {
        skeleton->sortingLayerName = "Tutorial";
        // The offset keeps the horses' order among themselves: orders 1 and 2 become 101 and 102
        // here, and 1001 and 1002 on the default layer.
        skeleton->sortingOrder = order + 100;
    }
    // The horse is drawn by its picture on the page's canvas: it takes a canvas of its own on the same
    // layer and order.
    engine::Image* picture = _horse.get();
    if (!picture)
        return;
    engine::Canvas* canvas = _tutorialCanvas.get();
    // Destroying a canvas is only requested, so one on its way out may still be found on the
    // object. It must not be reused, or the picture would lose its lift when it goes; a new one is
    // added instead.
    if (!canvas || canvas->IsDestroyRequested()) {
        canvas = picture->gameObject().GetComponent<engine::Canvas>();
        if (!canvas || canvas->IsDestroyRequested())
            canvas = picture->gameObject().AddComponent<engine::Canvas>();
        _tutorialCanvas = canvas;
    }
    // Without the override the picture would keep sorting with the page's canvas, and the layer
    // and order below would not count.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("Tutorial");
    canvas->SetSortingOrder(order + 100);
}

void GameEndPodiumRacerAnimation::SetSkeletonSortingOrderToDefault(int order) {
    if (engine::SkeletonAnimation* skeleton = _skeleton.get()) {
        skeleton->sortingLayerName = "UI-Background";
        skeleton->sortingOrder = order + 1000;
    }
    // Back on the page's canvas.
    if (engine::Canvas* canvas = _tutorialCanvas.get())
        engine::GameObject::Destroy(canvas);
    // Forgotten at once, so the next lift looks for a canvas afresh.
    _tutorialCanvas = nullptr;
}
