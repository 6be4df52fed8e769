#pragma once
// The haptic feedback callers ask for: the haptics library's own presets (None to SoftImpact, the
// same names as the library's) and the feedback of the boosters and special tiles, played from
// authored clips.
#include "framework/core/ZEnum.h"

namespace app {

enum class HapticPreset {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    ArsenalCannonFireBooster = 9,
    BombExplosionBooster = 10,
    BuffaloRushBooster = 11,
    DiceKingBooster = 12,
    DuckSlideBooster = 13,
    FantasyFourRocketLaunchBooster = 14,
    FirecrackersExplosionBooster = 15,
    KrakenMoveOctopusArmBooster = 16,
    PaintBallGunFireBooster = 17,
    StormBooster = 18,
    TNTExplosionBooster = 19,
    ColorHazeSplashBooster = 20,
    ArrowSpecialTiles = 21,
    BombSpecialTiles = 22,
    ThunderSpecialTiles = 23,
};

// The kinds of stored haptic setting; the value's name is its preferences key.
enum class HapticType { Vibrate = 0 };

}  // namespace app

template <>
struct framework::ZEnumTable<app::HapticPreset> {
    using P = app::HapticPreset;
    static constexpr ZEnumEntry<P> entries[] = {
        {P::None, "None"},
        {P::Selection, "Selection"},
        {P::Success, "Success"},
        {P::Warning, "Warning"},
        {P::Failure, "Failure"},
        {P::LightImpact, "LightImpact"},
        {P::MediumImpact, "MediumImpact"},
        {P::HeavyImpact, "HeavyImpact"},
        {P::RigidImpact, "RigidImpact"},
        {P::SoftImpact, "SoftImpact"},
        {P::ArsenalCannonFireBooster, "ArsenalCannonFireBooster"},
        {P::BombExplosionBooster, "BombExplosionBooster"},
        {P::BuffaloRushBooster, "BuffaloRushBooster"},
        {P::DiceKingBooster, "DiceKingBooster"},
        {P::DuckSlideBooster, "DuckSlideBooster"},
        {P::FantasyFourRocketLaunchBooster, "FantasyFourRocketLaunchBooster"},
        {P::FirecrackersExplosionBooster, "FirecrackersExplosionBooster"},
        {P::KrakenMoveOctopusArmBooster, "KrakenMoveOctopusArmBooster"},
        {P::PaintBallGunFireBooster, "PaintBallGunFireBooster"},
        {P::StormBooster, "StormBooster"},
        {P::TNTExplosionBooster, "TNTExplosionBooster"},
        {P::ColorHazeSplashBooster, "ColorHazeSplashBooster"},
        {P::ArrowSpecialTiles, "ArrowSpecialTiles"},
        {P::BombSpecialTiles, "BombSpecialTiles"},
        {P::ThunderSpecialTiles, "ThunderSpecialTiles"},
    };
};

template <>
struct framework::ZEnumTable<app::HapticType> {
    static constexpr ZEnumEntry<app::HapticType> entries[] = {{app::HapticType::Vibrate, "Vibrate"}};
};
