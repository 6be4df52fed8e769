// The store page's carousel dots (group "Lobby"): a lit gold dot for the page in view and a dim violet
// one for the others, both round with the kit's dark rim so they read on the cream popup panel.
#include "Art.h"
#include "Kit.h"

namespace bake {
namespace {

BakedSprite Dot(const std::string& name, Color color, float gloss) {
    return Make(name, 48, 48, [color, gloss](Canvas& c) {
        Toon(
            c, {2, 2, 46, 46},
            [](V2 q) {
                return sdf::Circle(q, {24, 24}, 20);
            },
            color, 3.5f, gloss);
    });
}

}  // namespace

Jobs StoreDotJobs() {
    return {[] { return Dot("Image_Store_Carousel_Dot_On", Hex("#FFD23F"), 1.0f); },
            [] { return Dot("Image_Store_Carousel_Dot_Off", Hex("#8C8FC4"), 0.35f); }};
}

}  // namespace bake
