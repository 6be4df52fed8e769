#pragma once
// What the audio service is set up with before it is built: the mixer (music, sound effects and the
// environment's sounds under the effects) and every clip of the common local group, sorted into the
// mixer group its manifest names.
namespace engine {
class AssetStore;
}

namespace app {

class AudioService;

struct GameAudioSetup {
    // The clips come from the store in use, or from the baked groups next to the executable.
    static void Configure(AudioService& audio, engine::AssetStore* store = nullptr);
};

}  // namespace app
