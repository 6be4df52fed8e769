#pragma once
// The scenery of a race: sky, clouds, landscape and track pieces along the whole race, spectator stands
// from the starting box to the finish line, and by the derby's environment a row of cacti (sand), a sun
// (dawn) or a moon with rows of stars (night). Every piece for the whole length is made when the track
// shows, so nothing is created while the horses run; only the sun or the moon moves, with the camera.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "data/config/derby/DerbyEnums.h"
#include "engine/assets/AssetRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Where every piece of one race's scenery goes, from the race's numbers alone.
struct GameplayRaceEnvironmentLayout {
    static constexpr float TileSize = 10.8f;
    static constexpr float SunMoonSize = 9.0f;
    static constexpr float SpectatorAreaSize = 5.55f;
    static constexpr float SpectatorAreaSpacing = 55.5f;

    // s: x at distance 0; startingBoxExtra: the box's x beyond s; raceDistance: D in travel units.
    GameplayRaceEnvironmentLayout(float s, float startingBoxExtra, int raceDistance);

    float RaceLength = 0;           // L = k x D
    int TileCount = 0;              // n = ceil(L / tile)
    float SkyX = 0;                 // the sky stands at the middle of the race...
    float SkyScaleX = 0;            // ...stretched over n + 5 tiles
    std::vector<float> RowX;        // clouds, landscapes, track pieces, stars: i = -2 .. n + 2
    std::vector<float> SpectatorX;  // the stands, first at the box and last at the line

    // The x of the sun's or moon's picture under its holder (which stands at s), for the camera's x.
    static float SunMoonLocalX(float cameraX, float s, int raceDistance);
};

class GameplayRaceEnvironmentUI {
public:
    using SpriteLookup = std::function<engine::SpritePtr(const std::string&)>;

    // The sprite names of the scenery for an environment kind and racer count.
    static std::string SkySpriteName(EnvironmentType kind);
    static std::string TrackSpriteName(int racerCount, EnvironmentType kind);
    static std::string LandscapeSpriteName(EnvironmentType kind);

    GameplayRaceEnvironmentUI(EnvironmentType kind, int racerCount, float s, float startingBoxExtra,
                              int raceDistance, float firstLaneY, float laneSpacing);

    // Builds every piece under `parent`; `seed` draws the clouds, stars and cacti.
    void Show(engine::Transform* parent, const SpriteLookup& sprites, unsigned seed);
    // Takes every piece down.
    void Hide();
    // Keeps the sun or the moon in view, drifting right to left as the camera runs to the finish.
    void MoveSunAndMoon(float cameraX);

    const GameplayRaceEnvironmentLayout& Layout() const { return _layout; }
    engine::GameObject* Root() const { return _root.get(); }
    int PieceCount(const std::string& row) const;

private:
    engine::GameObject* Row(const std::string& name);

    EnvironmentType _kind;
    int _racerCount;
    float _s;
    int _raceDistance;
    float _firstLaneY;
    float _laneSpacing;
    GameplayRaceEnvironmentLayout _layout;
    engine::Ref<engine::GameObject> _root;
    engine::GameObject* _sunOrMoon = nullptr;
    std::vector<std::pair<std::string, engine::GameObject*>> _rows;
};
