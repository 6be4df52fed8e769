/*
 * Drives one booster record at a time through its charge operations and counts the change events,
 * so both the resulting charge and the telling of followers are pinned down. Further on, a table
 * of factories builds the different booster kinds through their shared base type and checks that
 * base and derived views see one configuration record. Records are built afresh for each case, so
 * no charge or subscriber carries over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "../ModeTestSupport.h"
#include "game/mode/session/RaceBoosterData.h"

namespace {

using modetest::BoosterConfig;

// Only an increase respects the limit of 10: 9 plus 3 stops at 10, while an update to 15 stays 15.
// A charge already at or over the limit is left alone by an increase, silently, so 12 stays 12.
// Decreases and updates stop at 0 and raise the event even when the charge stays the same, as with
// 0 less 1.
TEST(RaceBoosterData, ChargeOperations) {
    enum class Op { Increase, Decrease, Update };
    const struct {
        int start;
        Op op;
        int count;
        int result;
        bool told;
    } cases[] = {
        {9, Op::Increase, 3, 10, true}, {10, Op::Increase, 1, 10, false}, {12, Op::Increase, 1, 12, false},
        {0, Op::Increase, 4, 4, true},  {3, Op::Decrease, 5, 0, true},    {8, Op::Decrease, 5, 3, true},
        {0, Op::Decrease, 1, 0, true},  {6, Op::Update, -2, 0, true},     {0, Op::Update, 0, 0, true},
        {3, Op::Update, 15, 15, true},
    };
    for (const auto& c : cases) {
        RaceBoosterData booster(BoosterType::Bomb, c.start, BoosterConfig(BoosterType::Bomb, 10));
        int told = 0;
        booster.BoosterCurrentProgressChangedEvent.Add(
            [&](RaceBoosterData* sender, const framework::ZEventArgs&) {
                EXPECT_EQ(sender, &booster);
                ++told;
            });
        switch (c.op) {
            case Op::Increase:
                booster.IncreaseCurrentProgress(c.count);
                break;
            case Op::Decrease:
                booster.DecreaseCurrentProgress(c.count);
                break;
            case Op::Update:
                booster.UpdateCurrentProgress(c.count);
                break;
        }
        EXPECT_EQ(booster.CurrentProgress, c.result) << "case from " << c.start << " by " << c.count;
        // The count must be exactly one, so an operation that raised the event twice would fail
        // too.
        EXPECT_EQ(told, c.told ? 1 : 0) << "case from " << c.start << " by " << c.count;
    }
}

// With a null configuration there is no limit to charge towards, so an increase leaves the charge
// at 0 and raises nothing.
TEST(RaceBoosterData, ABoosterWithoutRequirementsIsNotCharged) {
    RaceBoosterData booster(BoosterType::Duck, 0, nullptr);
    int told = 0;
    booster.BoosterCurrentProgressChangedEvent.Add(
        [&](RaceBoosterData*, const framework::ZEventArgs&) { ++told; });
    booster.IncreaseCurrentProgress(3);
    EXPECT_EQ(booster.CurrentProgress, 0);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(booster.GetActivationRequirements(), nullptr);
}

template <class Record>
std::shared_ptr<RaceBoosterData> Make(int charge, std::shared_ptr<const BoosterConfigData> config) {
    // The cast shares ownership with the given pointer instead of copying the record, which is
    // what lets the later check compare addresses. A configuration of another kind would turn into
    // null here.
    return std::make_shared<Record>(charge,
                                    std::dynamic_pointer_cast<const typename Record::ConfigDataType>(config));
}

TEST(RaceBoosterData, EachKindCarriesItsOwnConfigurationAsTheBasesRecord) {
    const struct {
        BoosterType type;
        std::function<std::shared_ptr<RaceBoosterData>(int, std::shared_ptr<const BoosterConfigData>)> make;
        // Returns an untyped address so that one table can hold kinds whose typed configurations
        // differ. The static cast inside is unchecked and holds only because the same row's
        // factory made the record.
        std::function<const void*(const RaceBoosterData&)> typed;
    } kinds[] = {
#define KIND(Name)                                                                                \
    {                                                                                             \
        BoosterType::Name, Make<Name##BoosterData>, [](const RaceBoosterData& b) -> const void* { \
            return static_cast<const Name##BoosterData&>(b).TypedConfigData().get();              \
        }                                                                                         \
    }
        KIND(Firecrackers), KIND(Duck),      KIND(ColorHaze), KIND(Bomb),
        KIND(FantasyFour),  KIND(TNT),       KIND(Storm),     KIND(Arsenal),
        KIND(BuffaloRush),  KIND(Paintball), KIND(DiceKing),  KIND(Kraken),
#undef KIND
    };
    for (const auto& k : kinds) {
        auto config = BoosterConfig(k.type);
        // A failed assertion leaves the whole test, not just this kind, so the remaining rows are
        // not run.
        ASSERT_NE(config, nullptr);
        auto booster = k.make(4, config);
        EXPECT_EQ(booster->BoosterType, k.type);
        EXPECT_EQ(booster->GetBoosterType(), k.type);
        EXPECT_EQ(booster->CurrentProgress, 4);
        EXPECT_EQ(booster->ConfigData, config);
        EXPECT_EQ(k.typed(*booster), config.get()) << "the typed configuration is the same record";
    }
}

}  // namespace
