#pragma once
// The reset scene's controller. On the scene's first frame it tears the running game down (the
// start-up chain run backwards, which saves the player's data), stops every tween, destroys the
// objects of the init scene that live across scene loads, and loads the init scene again, where the
// whole start-up runs anew.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace app {

class AppResetController : public engine::Component {
public:
    // The names of the objects that live across scene loads: every one of them, or the reload of the
    // init scene would make a second.
    explicit AppResetController(std::vector<std::string> fixedObjectNameList)
        : _fixedObjectNameList(std::move(fixedObjectNameList)) {}

protected:
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    std::vector<std::string> _fixedObjectNameList;
};

}  // namespace app
