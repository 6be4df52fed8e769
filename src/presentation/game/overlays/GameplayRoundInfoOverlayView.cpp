/*
 * Turns round, board play and countdown changes into banner animations, texts and sounds. A round
 * change first hides all five banners, then shows the countdown banner for a beginning round or
 * the title for one in progress. A board play change touches only the shuffling banner, and a
 * countdown tick only rewrites the seconds. Two delayed pieces of work outlive the call that
 * starts them, the countdown sequence and the title timer, and OnDestroy cancels both. SetParts
 * has to run before any banner is played, since it ties each banner to its animator layer.
 */
#include "presentation/game/overlays/GameplayRoundInfoOverlayView.h"

#include <cmath>
#include <regex>

#include <fmt/format.h>

#include "engine/ui/TextLayout.h"
#include "framework/core/ZMono.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/assets/ColorProvider.h"

namespace {

// The banners' layers on the overlay's animator.
constexpr int kDefaultLayer = 1;
constexpr int kRoundBeginLayer = 2;
constexpr int kShufflingLayer = 3;
constexpr int kSprintLayer = 4;
constexpr int kWaitingLayer = 5;

// The round's start clip by its place in the derby; none after the third.
const char* StartClip(int roundIndex) {
    switch (roundIndex) {
        case 0:
            return "Game_Round1_StartMatch_SFXAudioData";
        case 1:
            return "Game_Round2_StartMatch_SFXAudioData";
        case 2:
            return "Game_Round_Final_SFXAudioData";
        default:
            return nullptr;
    }
}

// The final round's lettering: the gradient the game group carries, read once.
std::shared_ptr<engine::TextColorGradient> FinalRoundGradient() {
    // The static's initializer runs on the first call only, so its result stays for the rest of
    // the run, including null when the asset is missing or a corner can't be read.
    static std::shared_ptr<engine::TextColorGradient> gradient =
        []() -> std::shared_ptr<engine::TextColorGradient> {
        auto asset = app::ColorProvider::GetRoundInfoFinalRoundColorGradientAsset();
        if (!asset)
            return nullptr;
        auto read = [&](const char* corner, engine::Color& out) {
            // Matches one corner's entry, such as "topLeft": "#FFCC00", with any spacing around
            // the colon. The captured group includes the # sign, and a value that isn't # followed
            // by hex digits counts as a failed read.
            const std::regex pattern(std::string("\"") + corner + "\"\\s*:\\s*\"(#[0-9A-Fa-f]+)\"");
            std::smatch m;
            const std::string& json = asset->json();
            return std::regex_search(json, m, pattern) && engine::Color::TryParseHex(m[1].str(), out);
        };
        auto g = std::make_shared<engine::TextColorGradient>();
        // All four corners must be read. A single failure gives up the whole gradient, so a
        // half-filled one is never returned.
        if (!read("topLeft", g->topLeft) || !read("topRight", g->topRight) ||
            !read("bottomLeft", g->bottomLeft) || !read("bottomRight", g->bottomRight))
            return nullptr;
        return g;
    }();
    return gradient;
}

}  // namespace

void GameplayRoundInfoOverlayView::SetParts(const Parts& parts) {
    _parts = parts;
    _default = RoundInfoBannerAnimView(parts.animator, kDefaultLayer, "DefaultRound");
    _roundBegin = RoundInfoBannerAnimView(parts.animator, kRoundBeginLayer, "BeginRound");
    _shuffling = RoundInfoBannerAnimView(parts.animator, kShufflingLayer, "ShufflingBoard");
    _sprint = RoundInfoBannerAnimView(parts.animator, kSprintLayer, "SprintRound");
    _waiting = RoundInfoBannerAnimView(parts.animator, kWaitingLayer, "WaitingOpponent");
}

void GameplayRoundInfoOverlayView::OnShow() {
    for (RoundInfoBannerAnimView* banner : {&_default, &_sprint, &_waiting, &_shuffling, &_roundBegin})
        banner->InitLayerWeight();
}

void GameplayRoundInfoOverlayView::OnDestroy() {
    // Killing the sequence drops a countdown banner still waiting for its delay. Raising the
    // generation makes a pending title callback see a number other than its own and return.
    _countdownSequence.Kill();
    ++_titleTimerGeneration;
}

int GameplayRoundInfoOverlayView::CurrentRoundIndex() const {
    const NormalModeDataPtr& derby = _model ? _model->NormalModeData() : nullptr;
    if (!derby)
        return 0;
    // The index is found by comparing pointers with the derby's current round. Zero is also the
    // answer when there is no derby or the current round isn't in the list, so callers can't tell
    // those cases from the first round.
    const auto& rounds = derby->RoundDataList();
    for (std::size_t i = 0; i < rounds.size(); ++i)
        if (rounds[i] == derby->CurrentRoundData())
            return static_cast<int>(i);
    return 0;
}

int GameplayRoundInfoOverlayView::RoundConfigCount() const {
    const NormalModeDataPtr& derby = _model ? _model->NormalModeData() : nullptr;
    return derby ? static_cast<int>(derby->RoundConfigDataList.size()) : 0;
}

void GameplayRoundInfoOverlayView::OnRoundStateChanged(GameplayRoundStateData*,
                                                       const GameplayRoundStateChangedEventArgs&) {
    RefreshState(true, false);
}

void GameplayRoundInfoOverlayView::OnMatchStateChanged(MatchState) {
    RefreshState(false, true);
}

void GameplayRoundInfoOverlayView::OnNextRoundTimerUpdated(GameplayRoundData*, const framework::ZEventArgs&) {
    RefreshCountdownText();
}

void GameplayRoundInfoOverlayView::RefreshCanvas() {
    _default.PlayHideAnimation();
    _sprint.PlayHideAnimation();
    _waiting.PlayHideAnimation();
    _shuffling.PlayHideAnimation();
    _roundBegin.PlayHideAnimation();
}

void GameplayRoundInfoOverlayView::RefreshState(bool byRound, bool byMatch) {
    if (!_model)
        return;
    if (byRound) {
        // Every round change starts from a hidden set, so states other than Begin and InProgress,
        // or a missing round, simply leave no banner up.
        RefreshCanvas();
        const GameplayRoundDataPtr round = _model->CurrentRoundData();
        const RoundState state = round ? round->StateData->State : RoundState::None;
        if (state == RoundState::Begin)
            ActivateRoundBeginState();
        else if (state == RoundState::InProgress)
            ActivateRoundInProgressState();
    }
    if (byMatch) {
        const GameplayMatchDataPtr match = _model->CurrentMatchData();
        const MatchState state = match ? match->GetState() : MatchState::None;
        // The shuffling banner appears at BoardLocked and stays through InitialBoardShift, the one
        // state that leaves it alone. Any other state hides it. At BoardLocked itself the hide
        // runs first, so the order of these two checks matters.
        if (state != MatchState::InitialBoardShift)
            _shuffling.PlayHideAnimation();
        if (state == MatchState::BoardLocked)
            _shuffling.PlayInitAnimation();
    }
}

void GameplayRoundInfoOverlayView::ActivateRoundBeginState() {
    const int index = CurrentRoundIndex();
    const int count = RoundConfigCount();
    // A derby of one round has no final. With three rounds, index 2 gives 2 + 1 == 3 and is final,
    // while index 1 is not.
    const bool final = count > 1 && index + 1 == count;
    // Stops the sequence of an earlier begin, so its delayed banner and sound can't come on top of
    // this one's.
    _countdownSequence.Kill();
    // With several rounds the round's start clip plays at once and the countdown banner follows
    // one second later with its own sound. The delayed callback goes through a Ref because the
    // view may be gone by then.
    if (count > 1) {
        engine::Ref<GameplayRoundInfoOverlayView> self(this);
        _countdownSequence = engine::Sequence::Create();
        _countdownSequence.SetTarget(this);
        _countdownSequence.InsertCallback(0, [index] {
            if (const char* clip = StartClip(index))
                GameSceneContext::Current().PlaySound(clip);
        });
        _countdownSequence.InsertCallback(CountdownBannerDelay, [self] {
            if (GameplayRoundInfoOverlayView* view = self.get()) {
                view->_roundBegin.PlayInitAnimation();
                GameSceneContext::Current().PlaySound("Game_Round_Countdown_SFXAudioData");
            }
        });
    }
    const std::string title = final ? "FINAL ROUND" : fmt::format("ROUND {0}", index + 1);
    if (_parts.roundBeginInfo)
        _parts.roundBeginInfo->SetText(count < 2 ? "RACE \nSTARTING IN" : title + "\nSTARTING IN");
    // Fills in the seconds now, so the banner doesn't wait for the next timer event to show the
    // right number.
    RefreshCountdownText();
    // A single round has no start clip to wait for, so its countdown banner and sound come
    // immediately.
    if (count == 1) {
        _roundBegin.PlayInitAnimation();
        GameSceneContext::Current().PlaySound("Game_Round_Countdown_SFXAudioData");
    }
}

void GameplayRoundInfoOverlayView::RefreshCountdownText() {
    const GameplayRoundDataPtr round = _model ? _model->CurrentRoundData() : nullptr;
    if (!round || !_parts.roundBeginCountDownInfo)
        return;
    // Rounds down to whole seconds: 3.7 left reads "3...", and anything below one second reads
    // "0...".
    const int seconds = static_cast<int>(std::floor(round->RemainingDurationToStart));
    _parts.roundBeginCountDownInfo->SetText(fmt::format("{0}...", seconds));
}

void GameplayRoundInfoOverlayView::ActivateRoundInProgressState() {
    StartRoundTitleTimer();
    const int n = CurrentRoundIndex() + 1;
    const int count = RoundConfigCount();
    const bool final = count > 1 && n == count;
    framework::BorderedTextUIComponent* title = _parts.defaultRoundInfo;
    if (title) {
        const auto gradient = final ? FinalRoundGradient() : nullptr;
        // Set on every start, not just the final one: a null gradient and a false state clear what
        // an earlier final round left on the same text.
        title->SetFaceTextGradientColor(gradient);
        title->SetFaceTextGradientState(gradient != nullptr);
    }
    const std::string text = final ? "FINAL ROUND" : fmt::format("ROUND {0}", n);
    const GameplayRoundDataPtr round = _model->CurrentRoundData();
    // The sprint banner has its own text, which keeps the plain number even in the last round:
    // round 3 of 3 reads "ROUND 3" here and "FINAL ROUND" on the default banner.
    if (round && round->RoundType == RoundType::Sprint) {
        if (_parts.sprintRoundInfo)
            _parts.sprintRoundInfo->SetText(fmt::format("ROUND {0}", n));
        _sprint.PlayInitAnimation();
    } else {
        if (title)
            title->SetText(text);
        _default.PlayInitAnimation();
    }
    // Must follow the branch above, as it replaces the "ROUND 1" just written to the default
    // title.
    if (count == 1 && title)
        title->SetText("RACE START!");
    GameSceneContext::Current().PlaySound("Game_Round_Match_SFXAudioData");
}

// One stop 1.5 s after it starts; a start while it runs changes nothing.
void GameplayRoundInfoOverlayView::StartRoundTitleTimer() {
    if (_titleTimerRunning)
        return;
    _titleTimerRunning = true;
    // The callback keeps the number it was started with. If it started as 1 and OnDestroy raised
    // the counter to 2, it finds a mismatch and leaves the banners alone.
    const std::uint64_t generation = ++_titleTimerGeneration;
    engine::Ref<GameplayRoundInfoOverlayView> self(this);
    framework::ZMono::Call(
        [self, generation] {
            GameplayRoundInfoOverlayView* view = self.get();
            if (!view || view->_titleTimerGeneration != generation)
                return;
            // Cleared before the banners are hidden, so the next round in progress can start a new
            // timer.
            view->_titleTimerRunning = false;
            view->OnRoundInProgressTimerStopped();
        },
        RoundInProgressTitleDuration);
}

void GameplayRoundInfoOverlayView::OnRoundInProgressTimerStopped() {
    // Hides all five banners, not just the round's title.
    RefreshCanvas();
}
