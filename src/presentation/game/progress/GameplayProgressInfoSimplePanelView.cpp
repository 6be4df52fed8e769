/*
 * Reads the model anew on each update and turns it into one line chosen by the panel's kind, and
 * into a bar value where a bar was given. RefreshContent serves both the first showing and the
 * updates, and touches a widget only when its value has changed. Missing data gives an empty line.
 * The bar does not look at the kind: it moves whenever there is a bar, a race and a racer.
 */
#include "presentation/game/progress/GameplayProgressInfoSimplePanelView.h"

#include <cmath>

#include <fmt/format.h>

#include "framework/core/ZTimeUtilities.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayProgressInfoSimplePanelView::SetParts(framework::BorderedTextUIComponent* text,
                                                   presentation::KitBar* bar) {
    _text = text;
    _bar = bar;
}

std::string GameplayProgressInfoSimplePanelView::CurrentText() const {
    if (!_model || !_model->Data)
        return {};
    const GameplayProgressInfoSimplePanelModelData& data = *_model->Data;
    switch (data.Kind) {
        case GameplayProgressInfoPanelKind::MoveLimit:
            if (const auto moves =
                    data.RoundData
                        ? data.RoundData->GetPlayLimitData<GameplayPlayLimitMoveData>(PlayLimitType::Move)
                        : nullptr)
                return fmt::format("{0}", moves->MoveCount);
            return {};
        case GameplayProgressInfoPanelKind::TimeLimit:
            // Rounded up, so 0.4 s left still reads as one second and the line reaches zero only
            // when no time is left.
            if (const auto time =
                    data.RoundData
                        ? data.RoundData->GetPlayLimitData<GameplayPlayLimitTimeData>(PlayLimitType::Time)
                        : nullptr)
                return framework::ZTimeUtilities::Format(std::ceil(time->RemainingTime),
                                                         framework::ZTimeFormatStyle::MM_SS,
                                                         framework::ClockType::DayHourMinuteSec);
            return {};
        case GameplayProgressInfoPanelKind::Round: {
            if (!data.Derby)
                return {};
            const auto& rounds = data.Derby->RoundDataList();
            // Stays 0 when the round is not in the list, which then reads as round 1. The third of
            // five configured rounds gives "ROUND 3/5".
            int index = 0;
            for (std::size_t i = 0; i < rounds.size(); ++i)
                if (rounds[i] == data.RoundData)
                    index = static_cast<int>(i);
            return fmt::format("ROUND {0}/{1}", index + 1, data.Derby->RoundConfigDataList.size());
        }
        case GameplayProgressInfoPanelKind::Placement:
            if (!data.RacerData)
                return {};
            return fmt::format("{0}{1}", data.RacerData->Standing,
                               PresentationConfig::GetStandingSuffix(data.RacerData->Standing));
        case GameplayProgressInfoPanelKind::EliminationAlert:
            return fmt::format("{0}{1}", data.QualifiedRacerCount,
                               PresentationConfig::GetStandingSuffix(data.QualifiedRacerCount));
        case GameplayProgressInfoPanelKind::Race:
            return {};
    }
    return {};
}

void GameplayProgressInfoSimplePanelView::RefreshContent() {
    if (framework::BorderedTextUIComponent* text = _text.get()) {
        std::string line = CurrentText();
        // This runs at every update, so text that has not changed is not set again.
        if (line != text->Text())
            text->SetText(std::move(line));
    }
    presentation::KitBar* bar = _bar.get();
    if (!bar || !_model || !_model->Data)
        return;
    const GameplayProgressInfoSimplePanelModelData& data = *_model->Data;
    const auto race = data.Derby ? data.Derby->CurrentRaceData() : nullptr;
    // A distance of zero would make the division below meaningless, so the bar then keeps its
    // value.
    if (!race || !data.RacerData || race->RaceDistance <= 0)
        return;
    // The cast makes this a float division: 150 of 600 gives 0.25. The share is not clamped here.
    const float share = data.RacerData->TotalDistanceTravelled / static_cast<float>(race->RaceDistance);
    // The comparison is with the value the bar shows, so steps too small to draw add up until they
    // pass the threshold. In a race of 2000 that is a distance of 2.
    if (std::abs(share - bar->value()) > 0.001f)
        bar->SetValue(share);
}
