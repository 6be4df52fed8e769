// Feeds arbitrary bytes to the asset-group manifest reader (shipped, cached and downloaded manifests
// all go through it). Whatever the text, the reader answers a manifest or a reason, never throws or
// overflows; a manifest it accepts is written and read back to the same manifest.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/AssetManifest.h"

namespace {
[[noreturn]] void Die(const char* what, const std::string& text) {
    std::fprintf(stderr, "asset_manifest: %s\n%s\n", what, text.c_str());
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto manifest = engine::AssetManifest::Parse(text, &error);
    if (!manifest) {
        if (error.empty())
            Die("refused without a reason", text);
        return 0;
    }
    const std::string written = manifest->ToJson();
    auto again = engine::AssetManifest::Parse(written, &error);
    if (!again)
        Die(("a written manifest does not read back: " + error).c_str(), written);
    if (again->ToJson() != written)
        Die("a written manifest reads back different", written);
    return 0;
}
