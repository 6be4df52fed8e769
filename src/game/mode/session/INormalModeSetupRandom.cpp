#include "game/mode/session/INormalModeSetupRandom.h"

#include <uuid/uuid.h>

#include "framework/core/ZExtensions.h"
#include "framework/core/ZFreshSeeds.h"

std::string EngineNormalModeSetupRandom::NewGuid() {
    uuid_t id;
    if (framework::detail::ZFreshSeedsFollow()) {
        // A run that repeats names its racers and derbies the same way each time.
        const std::uint64_t high = framework::detail::ZFreshSeed(), low = framework::detail::ZFreshSeed();
        for (int i = 0; i < 8; ++i) {
            id[i] = static_cast<unsigned char>(high >> (56 - 8 * i));
            id[8 + i] = static_cast<unsigned char>(low >> (56 - 8 * i));
        }
        id[6] = static_cast<unsigned char>((id[6] & 0x0F) | 0x40);  // version 4
        id[8] = static_cast<unsigned char>((id[8] & 0x3F) | 0x80);  // the standard variant
    } else {
        uuid_generate_random(id);
    }
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}
