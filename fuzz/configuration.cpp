// Feeds arbitrary bytes to the readers of the game's configuration: the first byte picks the reader, the
// rest is its text. Readers 0-13 are the configuration collections (the text replaces the packaged one
// and the collections load again, in their order), 14 is the application configuration and 15 the
// product settings. Whatever the text, a reader either succeeds or fails with a reason: it never
// throws, crashes or reads out of bounds, and the packaged texts load cleanly again afterwards.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ConfigRepositoryName.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "engine/core/Console.h"
#include "engine/platform/Paths.h"
#include "services/config/AppConfig.h"
#include "services/config/ProductSettings.h"

namespace {
namespace fs = std::filesystem;
using Name = ConfigRepositoryName;

const char* const kKeys[] = {Name::Profile,  Name::Currency,
                             Name::Energy,   Name::Match,
                             Name::Booster,  Name::Derby,
                             Name::Horse,    Name::AI,
                             Name::Slot,     Name::Store,
                             Name::Tutorial, Name::OpponentName,
                             Name::Trophy,   Name::MobileNotification};
constexpr std::size_t kCollections = sizeof kKeys / sizeof kKeys[0];

[[noreturn]] void Die(const std::string& what) {
    std::fprintf(stderr, "configuration: %s\n", what.c_str());
    std::abort();
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush())
        Die("cannot write " + p.string());
}

// The collections over a private copy of the packaged resources.
struct World {
    fs::path root;
    std::string packaged[kCollections];

    World() {
        engine::Console::SetSink([](engine::ConsoleLevel, std::string_view) {});
        root = fs::temp_directory_path() / ("stridemix-fuzz-config-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(fs::path(engine::Paths::ResourcesRoot()) / "Data", root / "Data",
                 fs::copy_options::recursive);
        engine::Paths::SetResourcesRoot(root.string());
        engine::Paths::SetPersistentDataPath((root / "persistent").string());
        for (std::size_t i = 0; i < kCollections; ++i)
            packaged[i] = ReadFile(Path(i));
        ScriptableConfigRepositoryContainer::Instance().CreateRepositories();
        ScriptableConfigRepositoryContainer::Instance().LoadRepositories();
        if (!LoadAll())
            Die("the packaged configuration does not load");
    }
    ~World() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path Path(std::size_t i) const {
        return root / "Data/Config/Serializable" / (std::string(kKeys[i]) + ".json");
    }
    static bool LoadAll() {
        ConfigRepositoryContainer& c = ConfigRepositoryContainer::Instance();
        c.CreateRepositories();
        c.LoadRepositories();
        if (!c.Ready() && c.FailedRepositoryNames().empty())
            Die("a load neither succeeded nor named what failed");
        return c.Ready();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size == 0)
        return 0;
    const std::size_t reader = data[0] % (kCollections + 2);
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (reader < kCollections) {
        WriteFile(world.Path(reader), text);
        World::LoadAll();
        WriteFile(world.Path(reader), world.packaged[reader]);
        if (!World::LoadAll())
            Die(std::string("the packaged configuration no longer loads after a bad ") + kKeys[reader]);
        return 0;
    }
    std::string error;
    if (reader == kCollections) {
        if (!app::AppConfig::Parse(text, "fuzz", &error) && error.empty())
            Die("the application configuration failed without a reason");
    } else {
        if (!app::ProductSettings::Parse(text, "fuzz", &error) && error.empty())
            Die("the product settings failed without a reason");
    }
    return 0;
}
