#pragma once
// The starting box at the head of the lanes: the box picture for the racer count in front of the horses,
// one stand per lane and one start flag per lane, each flag over its own lane's stand and under the next.
// The flags wave off when the race starts.
#include <vector>

namespace engine {
class SpriteRenderer;
}

class GameplayRaceStartingBoxUI {
public:
    struct Sorting {
        const char* layer;
        int order;
    };
    // The box front lies on its own layer, above every racer of the count.
    static Sorting BoxSorting(int racerCount) { return {"Race-Front", racerCount * 100 + 100}; }
    static Sorting StandSorting(int lane) { return {"Race", lane * 100}; }
    static Sorting FlagSorting(int lane) { return {"Race", lane * 100 + 50}; }

    GameplayRaceStartingBoxUI(int racerCount, engine::SpriteRenderer* box,
                              std::vector<engine::SpriteRenderer*> stands,
                              std::vector<engine::SpriteRenderer*> flags)
        : _racerCount(racerCount), _box(box), _stands(std::move(stands)), _flags(std::move(flags)) {}

    void Show();
    // The race started: every flag, in lane order, plays its start.
    void PlayFlagStartInitAnimation();
    void Hide();

    int FlagsStarted() const { return _flagsStarted; }
    int FlagCount() const { return static_cast<int>(_flags.size()); }

private:
    int _racerCount;
    engine::SpriteRenderer* _box;
    std::vector<engine::SpriteRenderer*> _stands;
    std::vector<engine::SpriteRenderer*> _flags;
    int _flagsStarted = 0;
};
