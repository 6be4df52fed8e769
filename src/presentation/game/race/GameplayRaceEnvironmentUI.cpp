/*
 * Works out where a race's scenery stands and builds it as sprites under one root object. The
 * constructor turns the race's length into x positions; Show reads them, asks the caller's lookup
 * for the pictures and fills named rows, measuring heights from the top of the track. After that
 * only MoveSunAndMoon shifts anything, through the pointer Show leaves in _sunOrMoon. Hide drops
 * the root together with the pointers below it, and Show begins with Hide, so a second Show
 * rebuilds the scenery instead of doubling it.
 */
#include "presentation/game/race/GameplayRaceEnvironmentUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mode/session/GameplayConfig.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/assets/LookupNames.h"

namespace {

// The scenery's drawing order on the race layer: all of it behind the starting box and the horses.
constexpr int kSkyOrder = -1000;
constexpr int kCloudOrder = -900;
constexpr int kStarOrder = -880;
constexpr int kLandscapeOrder = -700;
// The sun and the moon rise behind the far bank of the track: over the hills, under the stands and the
// track, whose top hides their lower half.
constexpr int kSunMoonOrder = -680;
constexpr int kCactusOrder = -650;
constexpr int kSpectatorOrder = -600;
constexpr int kTrackOrder = -500;
// Heights above the track's top rail, in world units, of the bands the scenery lies in.
constexpr float kLandscapeBottom = -0.25f;
constexpr float kStandBottom = -0.15f;
// The sky starts below the top rail, so its lower edge lies behind the track, which draws in front
// of it.
constexpr float kSkyBottom = -0.8f;
constexpr float kCloudBandLow = 2.3f;
constexpr float kCloudBandHigh = 3.6f;
constexpr float kStarBandLow = 1.9f;
constexpr float kStarBandHigh = 3.9f;
// The progress panel covers the whole sky and the hills' tops, leaving a thin band of hills above the track
// in view: the disc's centre sits just under the top rail, so what shows of it stays in that band.
constexpr float kSunMoonHeight = -0.22f;
constexpr float kSunMoonWidth = 1.0f;
constexpr int kCloudsPerPiece = 2;
// Clouds at night are lit by the moon only.
constexpr engine::Color kNightCloud{0.42f, 0.47f, 0.66f, 0.75f};
constexpr int kStarsPerPiece = 9;
// Half a lane of track above the first lane and below the last.
constexpr float kTrackMargin = 0.75f;

// World units per unit of travel distance. The layout and SunMoonLocalX must share it, or the sun
// would not end its drift at the finish line.
constexpr float k = GameplayConfig::TRAVEL_DISTANCE_TO_WORLD_POSITION_MULTIPLIER;

// Makes one sprite object under the parent at a local position. A positive widthUnits scales the
// picture evenly to that width: a sprite 2 units wide asked to be 1 wide gets scale 0.5. With 0
// the scale is left for the caller to set.
engine::SpriteRenderer* Piece(engine::Transform* parent, const std::string& name,
                              const engine::SpritePtr& sprite, engine::Vec3 at, int order,
                              float widthUnits = 0) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform().SetLocalPosition(at);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::AssetSprites::Get(sprite));
    renderer->SetSortingLayerName(PresentationConfig::RACE_SORTING_LAYER_NAME);
    renderer->SetSortingOrder(order);
    // The object is made even without a picture; only the scaling, which reads the picture's size,
    // is skipped.
    if (sprite && widthUnits > 0) {
        const float scale = widthUnits / sprite->size().x;
        go->transform().SetLocalScale({scale, scale, 1});
    }
    return renderer;
}

}  // namespace

GameplayRaceEnvironmentLayout::GameplayRaceEnvironmentLayout(float s, float startingBoxExtra,
                                                             int raceDistance) {
    RaceLength = k * static_cast<float>(raceDistance);
    // Rounded up so that the tiles reach the finish: a length of 100 over tiles of 10.8 is 9.26,
    // hence 10 tiles.
    TileCount = static_cast<int>(std::ceil(RaceLength / TileSize));
    SkyX = s + RaceLength * 0.5f;
    // Five more than TileCount, the same number of tiles as the loop below lays: with 10 tiles, i
    // runs from -2 to 12, which is 15 positions from s - 21.6 to s + 129.6.
    SkyScaleX = static_cast<float>(TileCount + 5);
    for (int i = -2; i <= TileCount + 2; ++i)
        RowX.push_back(s + static_cast<float>(i) * TileSize);
    // The distance from the starting box to the finish line. When the box stands at or past the
    // line there are no stands at all.
    const float span = (s + RaceLength) - (s + startingBoxExtra);
    if (span > 0) {
        // The stands are spread evenly so that the last one meets the line, which makes the real
        // gap wider than SpectatorAreaSpacing. A span of 120 gives 3 stands 60 apart, at 0, 60 and
        // 120 from the box.
        const int count = static_cast<int>(std::ceil(span / SpectatorAreaSpacing));
        // A single stand stands at the box: a span this short has no spacing to spread by.
        const float spacing = count > 1 ? span / static_cast<float>(count - 1) : 0.0f;
        for (int j = 0; j < count; ++j)
            SpectatorX.push_back(s + startingBoxExtra + static_cast<float>(j) * spacing);
    }
}

// Adds a drift to the camera's own offset from s, so the picture follows the camera while sliding
// across its view. The drift is 4.5 at the start, 0 halfway and -4.5 at the finish, and it holds
// at either end when the camera is outside the race. A race of no length counts as being at its
// start.
float GameplayRaceEnvironmentLayout::SunMoonLocalX(float cameraX, float s, int raceDistance) {
    const float length = static_cast<float>(raceDistance) * k;
    const float t = length > 0 ? (cameraX - s) / length : 0.0f;
    const float offset = t < 0 ? SunMoonSize * 0.5f : SunMoonSize * 0.5f - SunMoonSize * std::min(t, 1.0f);
    return cameraX - s + offset;
}

// Sand has no sky name of its own and borrows the one for Day.
std::string GameplayRaceEnvironmentUI::SkySpriteName(EnvironmentType kind) {
    if (kind == EnvironmentType::Sand)
        kind = EnvironmentType::Day;
    return "Image_Sky_" + app::lookup::Name(kind);
}

// Dawn borrows the Day track here, while the sky and the landscape keep their own Dawn names.
std::string GameplayRaceEnvironmentUI::TrackSpriteName(int racerCount, EnvironmentType kind) {
    if (kind == EnvironmentType::Dawn)
        kind = EnvironmentType::Day;
    return "Image_Gameplay_Race_Track_" + std::to_string(racerCount) + "_" + app::lookup::Name(kind);
}

std::string GameplayRaceEnvironmentUI::LandscapeSpriteName(EnvironmentType kind) {
    return "Image_Scenery_Landscape_" + app::lookup::Name(kind);
}

GameplayRaceEnvironmentUI::GameplayRaceEnvironmentUI(EnvironmentType kind, int racerCount, float s,
                                                     float startingBoxExtra, int raceDistance,
                                                     float firstLaneY, float laneSpacing)
    : _kind(kind),
      _racerCount(racerCount),
      _s(s),
      _raceDistance(raceDistance),
      _firstLaneY(firstLaneY),
      _laneSpacing(laneSpacing),
      _layout(s, startingBoxExtra, raceDistance) {}

// Needs _root, so it can run only after Show has created it. The name is kept beside the pointer
// for PieceCount to search.
engine::GameObject* GameplayRaceEnvironmentUI::Row(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, &_root->transform());
    _rows.emplace_back(name, go);
    return go;
}

// Counts direct children only: for clouds and stars that is one holder per tile, not the single
// puffs or stars. A row that was not built for this environment gives 0.
int GameplayRaceEnvironmentUI::PieceCount(const std::string& row) const {
    for (const auto& [name, go] : _rows)
        if (name == row)
            return static_cast<int>(go->transform().children().size());
    return 0;
}

void GameplayRaceEnvironmentUI::Show(engine::Transform* parent, const SpriteLookup& sprites, unsigned seed) {
    Hide();
    // All scatter comes from this one generator, so the same seed repeats the same scenery. The
    // draws depend on their order: an extra one among the clouds would also move the cacti and the
    // stars that are placed later.
    std::mt19937 random(seed);
    auto uniform = [&random](float a, float b) {
        return std::uniform_real_distribution<float>(a, b)(random);
    };
    _root = engine::GameObject::Create("GameplayRaceEnvironmentUI", parent);
    // Lanes run downwards from the first. With the first lane at 0, a spacing of 1 and 4 racers,
    // the last lane is at -3, the track's top at 0.75 and its bottom at -3.75.
    const float lastLaneY = _firstLaneY - _laneSpacing * static_cast<float>(_racerCount - 1);
    const float trackTop = _firstLaneY + _laneSpacing * kTrackMargin;
    const float trackBottom = lastLaneY - _laneSpacing * kTrackMargin;
    const float tile = GameplayRaceEnvironmentLayout::TileSize;

    // Sky: one picture stretched over every tile of the race.
    if (engine::SpritePtr sky = sprites(SkySpriteName(_kind))) {
        engine::SpriteRenderer* r =
            Piece(&Row("Sky")->transform(), "GameplayEnvironmentSkyUI", sky, {}, kSkyOrder);
        // sx makes the picture one tile wide. Only the x scale is then multiplied by SkyScaleX, so
        // the sky keeps the height of a one-tile picture however long the race is.
        const float sx = tile / sky->size().x;
        r->transform().SetLocalPosition({_layout.SkyX, trackTop + kSkyBottom + sky->size().y * sx * 0.5f, 0});
        r->transform().SetLocalScale({sx * _layout.SkyScaleX, sx, 1});
    }
    engine::GameObject* clouds = Row("Clouds");
    engine::GameObject* landscapes = Row("Landscapes");
    engine::GameObject* tracks = Row("Tracks");
    const engine::SpritePtr landscape = sprites(LandscapeSpriteName(_kind));
    const engine::SpritePtr track = sprites(TrackSpriteName(_racerCount, _kind));
    for (std::size_t i = 0; i < _layout.RowX.size(); ++i) {
        const float x = _layout.RowX[i];
        // The holder carries the tile's x and stays at height 0; the puffs below it add their
        // random offset within the tile and their full height.
        engine::GameObject* cloud =
            engine::GameObject::Create("GameplayEnvironmentCloudUI", &clouds->transform());
        cloud->transform().SetLocalPosition({x, 0, 0});
        for (int c = 0; c < kCloudsPerPiece; ++c) {
            // Neighbouring tiles start on different pictures: tile 0 takes clouds 1 and 2, tile 1
            // takes 2 and 3, tile 2 takes 3 and 1.
            const engine::SpritePtr puff = sprites("Image_Scenery_Cloud_" + std::to_string(1 + (i + c) % 3));
            engine::SpriteRenderer* r = Piece(
                &cloud->transform(), "Cloud", puff,
                {uniform(-tile * 0.5f, tile * 0.5f), trackTop + uniform(kCloudBandLow, kCloudBandHigh), 0},
                kCloudOrder);
            r->transform().SetLocalScale({1.1f, 1.1f, 1});
            if (_kind == EnvironmentType::Night)
                r->SetColor(kNightCloud);
        }
        if (landscape) {
            // Scaled to the tile's width, the picture is lifted by half its scaled height so that
            // its bottom edge, not its centre, sits at kLandscapeBottom.
            const float sx = tile / landscape->size().x;
            engine::SpriteRenderer* r =
                Piece(&landscapes->transform(), "GameplayEnvironmentLandscapeUI", landscape,
                      {x, trackTop + kLandscapeBottom + landscape->size().y * sx * 0.5f, 0}, kLandscapeOrder);
            r->transform().SetLocalScale({sx * 1.002f, sx, 1});
        }
        if (track) {
            const float sx = tile / track->size().x;
            // The height is scaled apart from the width, because the track must fill the space
            // from trackTop to trackBottom whatever the picture's proportions.
            const float sy = (trackTop - trackBottom) / track->size().y;
            engine::SpriteRenderer* r = Piece(&tracks->transform(), "GameplayEnvironmentTrackUI", track,
                                              {x, (trackTop + trackBottom) * 0.5f, 0}, kTrackOrder);
            // A hair wider than the tile so neighbouring pieces never show a seam.
            r->transform().SetLocalScale({sx * 1.002f, sy, 1});
        }
    }
    engine::GameObject* stands = Row("SpectatorAreas");
    if (const engine::SpritePtr stand = sprites("Image_Scenery_Stand")) {
        // The same scale Piece works out from SpectatorAreaSize, needed here beforehand to find
        // the stand's height. The two widths must stay equal or the stands leave their base line.
        const float scale = GameplayRaceEnvironmentLayout::SpectatorAreaSize / stand->size().x;
        for (float x : _layout.SpectatorX)
            Piece(&stands->transform(), "GameplayEnvironmentSpectatorAreaUI", stand,
                  {x, trackTop + kStandBottom + stand->size().y * scale * 0.5f, 0}, kSpectatorOrder,
                  GameplayRaceEnvironmentLayout::SpectatorAreaSize);
    }
    if (_kind == EnvironmentType::Sand) {
        engine::GameObject* cacti = Row("Cacti");
        const engine::SpritePtr cactus = sprites("Image_Scenery_Cactus");
        // One cactus per tile, shifted by up to half a tile either way, so two neighbours can come
        // close together.
        for (float x : _layout.RowX)
            Piece(&cacti->transform(), "GameplayEnvironmentCactusUI", cactus,
                  {x + uniform(-tile * 0.5f, tile * 0.5f), trackTop + 0.2f, 0}, kCactusOrder);
    }
    if (_kind == EnvironmentType::Night) {
        engine::GameObject* stars = Row("Stars");
        const engine::SpritePtr star = sprites("Image_Scenery_Star");
        for (float x : _layout.RowX) {
            engine::GameObject* piece =
                engine::GameObject::Create("GameplayEnvironmentStarUI", &stars->transform());
            // As with the clouds, the holder carries x and the stars carry the height.
            piece->transform().SetLocalPosition({x, 0, 0});
            for (int c = 0; c < kStarsPerPiece; ++c) {
                engine::SpriteRenderer* r = Piece(
                    &piece->transform(), "Star", star,
                    {uniform(-tile * 0.5f, tile * 0.5f), trackTop + uniform(kStarBandLow, kStarBandHigh), 0},
                    kStarOrder);
                const float size = uniform(0.35f, 0.8f);
                r->transform().SetLocalScale({size, size, 1});
            }
        }
    }
    if (_kind == EnvironmentType::Night || _kind == EnvironmentType::Dawn) {
        engine::GameObject* holder = Row(_kind == EnvironmentType::Night ? "Moon" : "Sun");
        // SunMoonLocalX gives its result relative to s, so the holder has to stand there.
        holder->transform().SetLocalPosition({_s, 0, 0});
        const engine::SpritePtr picture =
            sprites(_kind == EnvironmentType::Night ? "Image_Scenery_Moon" : "Image_Scenery_Sun");
        Piece(&holder->transform(), _kind == EnvironmentType::Night ? "ImgMoon" : "ImgSun", picture,
              {0, trackTop + kSunMoonHeight, 0}, kSunMoonOrder, kSunMoonWidth);
        _sunOrMoon = holder->transform().children().empty()
                         ? nullptr
                         : &holder->transform().children().front()->gameObject();
        // Puts the picture at its starting place at once, 4.5 to the right of s, before any camera
        // movement is reported.
        MoveSunAndMoon(_s);
    }
}

// Changes x alone and keeps the height set in Show. Without a sun or moon, as by day, on sand or
// after Hide, it does nothing.
void GameplayRaceEnvironmentUI::MoveSunAndMoon(float cameraX) {
    if (!_sunOrMoon)
        return;
    engine::Vec3 p = _sunOrMoon->transform().localPosition();
    p.x = GameplayRaceEnvironmentLayout::SunMoonLocalX(cameraX, _s, _raceDistance);
    _sunOrMoon->transform().SetLocalPosition(p);
}

void GameplayRaceEnvironmentUI::Hide() {
    if (_root)
        engine::GameObject::Destroy(_root.get());
    // The sun or moon and the rows are plain pointers to objects under the root, so they must be
    // forgotten along with it.
    _root = nullptr;
    _sunOrMoon = nullptr;
    _rows.clear();
}
