/*
 * Turns result weights into a finished spin and, separately, condition values into chances. A spin
 * takes one draw, walks it through the weights to a result, then expands that result to REEL_COUNT
 * symbols: a win repeats one symbol, while a loss draws from all symbols under a rule that keeps
 * the three from matching. Between calls the code keeps just the scripted source and the generator
 * of seeds, both function-local statics. The chance calculation at the end uses neither.
 */
#include "managers/slot/SlotCalculator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "framework/core/ZExtensions.h"

namespace {

// The holder is a function-local static, so it is built on first use and no initialisation order
// between source files matters. An empty std::function tests false, which is how
// CalculateSlotReelData knows to take FreshDraw instead.
SlotCalculator::DrawSource& ScriptedDraw() {
    static SlotCalculator::DrawSource source;
    return source;
}

// Like a generator made with default seeding for one draw: every draw starts from a fresh seed, so two
// spins never repeat each other.
double FreshDraw() {
    static engine::RandomSource seeds(framework::detail::ZFreshSeed());
    // Two 32-bit outputs fill one 64-bit seed. The cast comes before the shift because moving a
    // 32-bit value by 32 places is undefined.
    const std::uint64_t seed = (static_cast<std::uint64_t>(seeds.NextU32()) << 32) | seeds.NextU32();
    engine::RandomSource own(seed);
    return own.NextDouble();
}

// The pointer leads into the vector's own storage, so adding an entry to the map can invalidate
// it. Null means the kind is absent.
float* Find(SlotCalculator::ConditionChanceMap& map, HorseConditionType kind) {
    for (auto& [key, value] : map)
        if (key == kind)
            return &value;
    return nullptr;
}

// std::nearbyint follows the current rounding mode, by default half to even: 0.125 becomes 12.5,
// then 12, then 0.12.
double RoundTwoDecimals(double value) {
    return std::nearbyint(value * 100.0) / 100.0;
}

}  // namespace

void SlotCalculator::UseDrawSource(DrawSource source) {
    ScriptedDraw() = std::move(source);
}

SlotReelData SlotCalculator::CalculateSlotReelData(const SlotResultRatioMap& resultRatioDict) {
    std::vector<SlotReelType> list;
    list.reserve(REEL_COUNT);
    // The source is tested before it is called, since calling an empty std::function throws. The
    // draw is narrowed to float because the walk below lowers it in place through a float
    // reference.
    float randomValue = static_cast<float>(ScriptedDraw() ? ScriptedDraw()() : FreshDraw());
    const SlotResultType result = CalculateRandomSlotResultType(resultRatioDict, randomValue);
    SlotReelData reels;
    reels.SlotResultType = result;
    switch (result) {
        case SlotResultType::HorseCondition:
        case SlotResultType::Energy:
        case SlotResultType::SoftCurrency:
            reels.SlotReelTypeList = CreateSlotReelTypeList(std::move(list), ConvertToSlotReelType(result));
            break;
        case SlotResultType::Lose:
            reels.SlotReelTypeList = CreateRandomSlotReelTypeList(std::move(list));
            break;
    }
    return reels;
}

SlotResultType SlotCalculator::CalculateRandomSlotResultType(const SlotResultRatioMap& resultRatioDict,
                                                             float& randomValue) {
    // This list fixes the order of the walk, whatever order the caller's weights come in; results
    // missing there keep 0. With weights 0.2, 0.3, 0.1 and 0.4, a draw of 0.45 falls to 0.25 after
    // HorseCondition and to about -0.05 after Energy, so Energy wins.
    SlotResultRatioMap ratios{{SlotResultType::HorseCondition, 0.0f},
                              {SlotResultType::Energy, 0.0f},
                              {SlotResultType::SoftCurrency, 0.0f},
                              {SlotResultType::Lose, 0.0f}};
    for (const auto& [result, ratio] : resultRatioDict)
        for (auto& entry : ratios)
            if (entry.first == result)
                entry.second = ratio;
    for (const auto& [result, ratio] : ratios) {
        randomValue -= ratio;
        // A draw that lands exactly on a boundary goes to the earlier result.
        if (randomValue <= 0.0f)
            return result;
    }
    // Reached when the weights add up to less than the draw. With no weights at all, a draw of 0.5
    // is still 0.5 here.
    return SlotResultType::Lose;
}

std::vector<SlotReelType> SlotCalculator::CreateSlotReelTypeList(std::vector<SlotReelType> list,
                                                                 SlotReelType type) {
    while (static_cast<int>(list.size()) < REEL_COUNT)
        list.push_back(type);
    return list;
}

std::vector<SlotReelType> SlotCalculator::CreateRandomSlotReelTypeList(std::vector<SlotReelType> list) {
    std::vector<SlotReelType> candidates = framework::ZExtensions::GetEnumArray<SlotReelType>();
    for (int i = static_cast<int>(list.size()); i < REEL_COUNT; ++i) {
        // The last reel never repeats a symbol taken from those already drawn, so a losing spin never
        // shows three of a kind.
        if (i == REEL_COUNT - 1 && !list.empty()) {
            // One drawn symbol is picked at random and barred. After two equal symbols that is the
            // one that would complete the triple; after two different ones the last reel may still
            // pair with the other.
            const SlotReelType taken = framework::ZExtensions::GetRandomItem(list);
            std::erase(candidates, taken);
        }
        list.push_back(framework::ZExtensions::GetRandomItem(candidates));
    }
    return list;
}

SlotReelType SlotCalculator::ConvertToSlotReelType(SlotResultType slotResultType) {
    switch (slotResultType) {
        case SlotResultType::Energy:
            return SlotReelType::Energy;
        case SlotResultType::SoftCurrency:
            return SlotReelType::SoftCurrency;
        // Covers HorseCondition. Lose would land here too, but CalculateSlotReelData sends losing
        // spins to the random list instead.
        default:
            return SlotReelType::Carrot;
    }
}

HorseConditionType SlotCalculator::SlotReelTypeConvertToHorseConditionType(SlotReelType) {
    return HorseConditionType::Carrot;
}

SlotCalculator::ConditionChanceMap SlotCalculator::CalculateHorseConditionTypeChance(
    ConditionChanceMap& chances, const std::vector<HorseConditionData>& conditions,
    float horseConditionValue) {
    float total = 0;
    for (const auto& condition : conditions) {
        // The lower bound of 0.1 keeps each share above zero, because the shares are used as
        // divisors below. The inner max keeps the upper bound from dropping under the lower one,
        // which std::clamp does not allow.
        const float value =
            std::clamp(static_cast<float>(condition.Value), 0.1f, std::max(0.1f, condition.ValueLimit.Max));
        // A kind listed twice keeps its first value and counts once in the total.
        if (Find(chances, condition.Condition))
            continue;
        chances.emplace_back(condition.Condition, value);
        total += value;
    }
    for (auto& entry : chances)
        entry.second /= total;

    // Small shares become large chances. Values 30 and 10 give shares 0.75 and 0.25, inverses 1.33
    // and 4, and so 0.25 and 0.75; a horseConditionValue of 0.4 scales these to 0.1 and 0.3. Find
    // cannot return null here, as the first loop entered each kind.
    double inverseSum = 0;
    for (const auto& condition : conditions)
        inverseSum += 1.0 / *Find(chances, condition.Condition);

    ConditionChanceMap result;
    for (const auto& condition : conditions) {
        const double inverse = 1.0 / *Find(chances, condition.Condition);
        const float value = static_cast<float>(RoundTwoDecimals(inverse / inverseSum));
        if (float* existing = Find(result, condition.Condition))
            *existing = value;
        else
            result.emplace_back(condition.Condition, value);
    }
    // This is the second rounding, so the chances need not add up to horseConditionValue: three
    // equal kinds hold 0.33 each before scaling.
    for (auto& entry : result)
        entry.second =
            static_cast<float>(RoundTwoDecimals(static_cast<double>(entry.second) * horseConditionValue));
    return result;
}
