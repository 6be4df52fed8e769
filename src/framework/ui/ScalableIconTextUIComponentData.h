#pragma once
// What a scalable icon text shows: an icon and a string beside it.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/core/ZBehaviourData.h"

namespace framework {

struct ScalableIconTextUIComponentData : ZBehaviourData {
    std::shared_ptr<engine::Sprite> Icon;
    std::string Text;
};

}  // namespace framework
