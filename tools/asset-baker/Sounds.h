#pragma once
// Every sound and music loop the game plays, by its clip name.
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace bake {

struct SoundSpec {
    std::string name;
    std::string mixerGroup;  // "Music", "SFX", "EnvironmentSFX"
    bool loop = false;
    std::function<Sound()> make;
};

std::vector<SoundSpec> AllSounds();

}  // namespace bake
