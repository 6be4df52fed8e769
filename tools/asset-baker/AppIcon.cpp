// The desktop icon the installation puts next to the game's .desktop entry: the notifications'
// horseshoe on a rounded square of the lobby's green, drawn in the house style.
#include "AppIcon.h"

#include <SDL.h>

#include <filesystem>

#include "Kit.h"
#include "engine/render/PngFile.h"

namespace bake {

bool WriteAppIcon(const std::string& file, int px, std::string* error) {
    Canvas c(px, px);
    Shadowed(
        c,
        [&](Canvas& layer) {
            Pen p = Fit(layer, 100, px * 0.04f);
            const float L = p.s;
            Toon(
                layer, p.B(4, 4, 96, 96),
                [&](V2 q) {
                    return sdf::Box(q, p.P(50, 50), {44 * L, 44 * L}, 18 * L);
                },
                Hex("#2E9E4F"), 3 * L);
            Horseshoe(Pen{layer, p.P(14, 12), 0.72f * L}, {50, 50}, 96, Hex("#FFC21A"));
        },
        {0, px * 0.02f}, px * 0.02f, 0.35f);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    SDL_Surface* s = c.ToSurface();
    if (!s) {
        if (error)
            *error = "cannot make the icon's image";
        return false;
    }
    const bool ok = engine::PngFile::Save(s, file, error);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace bake
