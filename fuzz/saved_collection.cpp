// Feeds arbitrary bytes to the saved-collection load path. The first byte picks how the rest reaches the
// store: as the stored text itself (Base64 decoding meets it), or Base64-encoded first (the JSON reader
// and the record's reader meet it). Whatever the input, the load must succeed (a broken saved copy falls
// back to the packaged default and is kept aside), and what was loaded must save and load back equal.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "framework/data/Base64.h"
#include "framework/data/EnumCodec.h"
#include "framework/data/UtcDateTime.h"
#include "framework/data/ZDataConverterJson.h"
#include "framework/data/ZDataProviderPath.h"
#include "framework/data/ZDataProviderResource.h"
#include "framework/data/ZJson.h"
#include "framework/data/ZRepositorySingle.h"

namespace {

using framework::Json;
using framework::ZJson;

// The numbers are part of the stored form, since some fields are written by number; renumbering
// changes what a saved text means.
enum class Kind { Gold = 0, Energy = 1, Booster = 2 };
}  // namespace

// The unnamed namespace is closed around this because a specialization has to be declared in a
// namespace that encloses the template's own.
template <>
struct framework::ZEnumTable<Kind> {
    static constexpr ZEnumEntry<Kind> entries[] = {
        {Kind::Gold, "Gold"}, {Kind::Energy, "Energy"}, {Kind::Booster, "Booster"}};
};

namespace {

// Mixes the kinds of field a record can hold, with one enum type stored both ways. Equality
// compares every field exactly, so the float and the date must survive the text without loss.
struct Item {
    std::string Id;
    Kind Type = Kind::Gold;  // by name
    Kind Slot = Kind::Gold;  // by number
    int Count = 0;
    float Stamina = 0;
    bool IsUnlocked = false;
    framework::UtcDateTime RefillStartDate;
    bool operator==(const Item&) const = default;
};

void to_json(Json& j, const Item& v) {
    j = Json::object();
    j["Id"] = v.Id;
    j["Type"] = ZJson::ByName(v.Type);
    j["Slot"] = ZJson::ByNumber(v.Slot);
    j["Count"] = v.Count;
    j["Stamina"] = v.Stamina;
    j["IsUnlocked"] = v.IsUnlocked;
    j["RefillStartDate"] = v.RefillStartDate;
}

// Anything but an object is refused before a field is read. Type and Slot go through the same
// reader although one is written as a name and the other as a number, so it has to take both.
void from_json(const Json& j, Item& v) {
    ZJson::RequireObject(j, "Item");
    ZJson::Read(j, "Id", v.Id);
    ZJson::Read(j, "Type", v.Type);
    ZJson::Read(j, "Slot", v.Slot);
    ZJson::Read(j, "Count", v.Count);
    ZJson::Read(j, "Stamina", v.Stamina);
    ZJson::Read(j, "IsUnlocked", v.IsUnlocked);
    ZJson::Read(j, "RefillStartDate", v.RefillStartDate);
}

// Covers the container shapes: lists, maps, an optional and a shared pointer. The maps are vectors
// of pairs, so their order counts when two collections are compared.
struct Collection : framework::ZRepositoryDataCollection {
    std::vector<Item> Items;
    std::vector<std::pair<Kind, std::int64_t>> Totals;
    std::vector<std::pair<int, std::string>> Names;
    std::optional<std::string> ActiveId;
    std::shared_ptr<Item> Featured;
    std::vector<Kind> Allowed;

    // Featured is compared by content, since two loads create separate objects and comparing the
    // pointers would always differ. Two nulls are equal; a null and a value are not.
    bool SameData(const Collection& o) const {
        auto sameFeatured =
            (!Featured && !o.Featured) || (Featured && o.Featured && *Featured == *o.Featured);
        return Version == o.Version && Items == o.Items && Totals == o.Totals && Names == o.Names &&
               ActiveId == o.ActiveId && sameFeatured && Allowed == o.Allowed;
    }
};

void to_json(Json& j, const Collection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["Items"] = c.Items;
    j["Totals"] = ZJson::WriteMap(c.Totals);
    j["Names"] = ZJson::WriteMap(c.Names);
    // An empty optional or pointer is written as an explicit null, as in the packaged default, so
    // its key is present in the text.
    j["ActiveId"] = c.ActiveId ? Json(*c.ActiveId) : Json(nullptr);
    j["Featured"] = c.Featured ? Json(*c.Featured) : Json(nullptr);
    j["Allowed"] = ZJson::ByNumber(c.Allowed);
}

void from_json(const Json& j, Collection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ZJson::Read(j, "Items", c.Items);
    // A missing key leaves the map as it was, which is empty in a new collection.
    if (const Json* t = ZJson::Find(j, "Totals"))
        c.Totals = ZJson::ReadMap<Kind, std::int64_t>(*t);
    if (const Json* n = ZJson::Find(j, "Names"))
        c.Names = ZJson::ReadMap<int, std::string>(*n);
    ZJson::Read(j, "ActiveId", c.ActiveId);
    ZJson::Read(j, "Featured", c.Featured);
    ZJson::Read(j, "Allowed", c.Allowed);
}

// A repository whose two hooks can throw, so that inputs also reach the failure paths behind a
// text that parses well.
class FuzzRepository : public framework::ZRepositorySingle<Collection> {
public:
    using ZRepositorySingle::ZRepositorySingle;

protected:
    std::string OnGetPath() override { return "Data/User/"; }
    CollectionPtr OnUpdateDataCollection(const CollectionPtr& local, const CollectionPtr& saved) override {
        // Version 1 is upgraded in place: the saved data stays and takes the packaged version, so
        // 1 becomes 2. Without items it throws instead. For other versions the packaged collection
        // replaces the saved one.
        if (saved->Version == "1") {
            if (saved->Items.empty())
                throw std::runtime_error("nothing to upgrade");
            saved->Version = local->Version;
            return saved;
        }
        return local;
    }
    void OnInjectDataCollection(const CollectionPtr& c) override {
        for (const auto& item : c->Items)
            if (item.Count < 0)
                throw std::runtime_error("negative count");
    }
};

// The same path names the entry in the store and the packaged file under the root. It has to match
// OnGetPath and the name given to the repository.
constexpr const char* kEntry = "Data/User/Fuzz.json";
// Must pass the hooks above, because it is the fallback for every broken input: its only item has
// a count of 3.
constexpr const char* kDefault =
    R"({"Version":"2","Items":[{"Id":"a","Type":"Gold","Slot":1,"Count":3,"Stamina":0.5,"IsUnlocked":true,)"
    R"("RefillStartDate":"0001-01-01T00:00:00"}],"Totals":{"Gold":10},"Names":{"1":"one"},"ActiveId":null,)"
    R"("Featured":null,"Allowed":[0,2]})";

// Built once and shared by all inputs in the process, so whatever an input leaves in the store has
// to be cleared before the next.
struct World {
    std::string root;
    // Declared ahead of the saved provider, which holds a raw pointer to it; members are destroyed
    // in reverse, so the store goes last.
    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenInMemory();
    std::shared_ptr<framework::ZDataConverterJson> converter =
        std::make_shared<framework::ZDataConverterJson>();
    std::shared_ptr<framework::IZDataProvider> packaged;
    std::shared_ptr<framework::IZDataProvider> saved;

    World() {
        namespace fs = std::filesystem;
        // The process id keeps fuzzers running side by side out of each other's files.
        root = (fs::temp_directory_path() / ("stridemix-fuzz-" + std::to_string(::getpid()))).string();
        fs::create_directories(fs::path(root) / "Data" / "User");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a repository reads it.
        std::ofstream(fs::path(root) / "Data" / "User" / "Fuzz.json") << kDefault;
        engine::Paths::SetPersistentDataPath(root + "/persistent");
        engine::Console::SetSink([](engine::ConsoleLevel, std::string_view) {});
        packaged = std::make_shared<framework::ZDataProviderResource>(root);
        saved = std::make_shared<framework::ZDataProviderPath>(store.get());
    }
    // Each call gives a repository with no data of its own, so a second one knows only what the
    // first left in the store.
    std::unique_ptr<FuzzRepository> Make() {
        return std::make_unique<FuzzRepository>(framework::ZDataProcessor(packaged, converter),
                                                framework::ZDataProcessor(saved, converter),
                                                framework::ZRepositoryConfig("Fuzz", true));
    }
};

// Aborting is what makes the fuzzer report the input as a crash and keep it.
[[noreturn]] void Die(const char* what) {
    std::fprintf(stderr, "saved_collection: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    if (size == 0)
        return 0;
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    // An odd first byte stores the payload as it is, an even one encodes it: 0x01 tests the
    // decoder, 0x00 the JSON behind it.
    const std::string stored = (data[0] & 1) ? payload : framework::Base64::Encode(payload);

    // Also removes a corrupt copy left by an earlier input, which would fail the comparison below.
    world.store->DeleteAll();
    world.store->SetString(kEntry, stored);

    auto repo = world.Make();
    bool loaded = false;
    // Subscribed before Load, and the flag is checked right after it, so the load has to finish
    // within the call.
    repo->OnLoadSuccess().Add([&](framework::IZRepository&) { loaded = true; });
    repo->Load();
    if (!loaded)
        Die("the load failed although the packaged default is sound");
    // The copy is compared only if there is one, and must hold the stored text byte for byte.
    if (world.store->HasKey(std::string(kEntry) + ".corrupt") &&
        world.store->GetString(std::string(kEntry) + ".corrupt") != stored)
        Die("the kept copy differs from the stored text");
    // Loading may fall back or upgrade in memory, but only Save may rewrite the entry.
    if (world.store->GetString(kEntry) != stored)
        Die("the load changed the saved entry");

    // Copied by value, so later work in the repository cannot change the reference for the
    // comparisons below.
    const Collection first = *repo->DataCollection();
    repo->Save();
    const std::string text = world.store->GetString(kEntry);
    if (framework::Base64::Decode(text) != world.converter->Serialize(first))
        Die("saved text is not the collection");

    // A new repository has to rebuild the data from the saved text alone.
    auto again = world.Make();
    again->Load();
    if (!again->DataCollection()->SameData(first))
        Die("load(save(x)) differs from x");
    // Compares the text as well as the data, which also catches a difference SameData does not
    // look at.
    again->Save();
    if (world.store->GetString(kEntry) != text)
        Die("saving again changed the text");
    return 0;
}
