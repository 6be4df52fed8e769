/*
 * Lays the sprites out in rows with 8-pixel gaps, then draws them on a checkered sheet and saves
 * it as a PNG. Positions are settled first because the sheet's height is known only after the last
 * row.
 */
#include "Preview.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/render/PngFile.h"

namespace bake {

bool WritePreview(const std::vector<BakedSprite>& sprites, const std::string& path, int width) {
    int x = 8, y = 8, row = 0;
    struct Spot {
        const BakedSprite* s;
        int x, y;
    };
    std::vector<Spot> spots;
    for (auto& s : sprites) {
        int w = s.image.w(), h = s.image.h();
        // Wraps when the sprite and its right margin no longer fit; one wider than the sheet still
        // gets a row to itself.
        if (x + w + 8 > width) {
            x = 8;
            y += row + 8;
            row = 0;
        }
        spots.push_back({&s, x, y});
        x += w + 8;
        row = std::max(row, h);
    }
    Canvas sheet(width, y + row + 8);
    for (int yy = 0; yy < sheet.h(); ++yy)
        for (int xx = 0; xx < sheet.w(); ++xx) {
            float v = ((xx / 16 + yy / 16) % 2) ? 0.42f : 0.36f;
            float* p = sheet.pixel(xx, yy);
            p[0] = v;
            p[1] = v * 0.95f;
            p[2] = v * 1.1f;
            p[3] = 1;
        }
    for (auto& sp : spots)
        sheet.Draw(sp.s->image, sp.x, sp.y);
    SDL_Surface* surf = sheet.ToSurface();
    bool ok = surf && engine::PngFile::Save(surf, path);
    if (surf)
        SDL_FreeSurface(surf);
    return ok;
}

}  // namespace bake
