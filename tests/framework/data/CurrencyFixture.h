/*
 * Supplies a repository whose hooks note their name in calls as they run, so a test can read back
 * which steps a load went through and in what order; completions holds the outcome of each load.
 * The update hook picks its path from the saved version, and the inject hook can fail a load on
 * the data itself.
 */
#pragma once
// A small saved collection for the repository tests: a list of balances, with an upgrade from "1",
// an upgrade that cannot apply from "0", and a completion step that refuses negative balances.
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/data/EnumCodec.h"
#include "framework/data/ZDataConverterJson.h"
#include "framework/data/ZDataProviderPath.h"
#include "framework/data/ZDataProviderResource.h"
#include "framework/data/ZRepositoryDataCollection.h"
#include "framework/data/ZRepositorySingle.h"

namespace datatest {

enum class CurrencyType { Gold = 0, Gem = 1 };
}  // namespace datatest

// The datatest namespace is closed around this, because a framework template can only be
// specialised from a namespace that encloses it.
template <>
struct framework::ZEnumTable<datatest::CurrencyType> {
    static constexpr ZEnumEntry<datatest::CurrencyType> entries[] = {{datatest::CurrencyType::Gold, "Gold"},
                                                                     {datatest::CurrencyType::Gem, "Gem"}};
};

namespace datatest {

struct CurrencyData {
    CurrencyType Type = CurrencyType::Gold;
    int Value = 0;
    // Lets tests compare whole lists of balances with ==.
    bool operator==(const CurrencyData&) const = default;
};
// Declared beside the type, so that the JSON library finds it by argument lookup when it converts
// a list of these.
void to_json(framework::Json& j, const CurrencyData& d);
void from_json(const framework::Json& j, CurrencyData& d);

class CurrencyDataCollection : public framework::ZRepositoryDataCollection {
public:
    std::vector<CurrencyData> CurrencyDataList;
    int InjectCount = 0;  // not saved: how often the completion step ran on this collection
};
void to_json(framework::Json& j, const CurrencyDataCollection& c);
void from_json(const framework::Json& j, CurrencyDataCollection& c);

class CurrencyDataRepository : public framework::ZRepositorySingle<CurrencyDataCollection> {
public:
    using ZRepositorySingle::ZRepositorySingle;
    std::vector<std::string> calls;
    std::vector<bool> completions;

protected:
    std::string OnGetPath() override { return "Data/User/"; }
    CollectionPtr OnUpdateDataCollection(const CollectionPtr& local, const CollectionPtr& saved) override {
        // Noted before any branch, so an upgrade that throws still leaves its entry.
        calls.push_back("update " + saved->Version.value_or("<none>"));
        if (saved->Version == "1") {
            // The upgrade keeps the saved balances and only stamps them with the packaged version.
            // A missing version matches neither "1" nor "0" and goes to the base class.
            saved->Version = local->Version;
            return saved;
        }
        if (saved->Version == "0")
            throw std::runtime_error("no upgrade from version 0");
        return ZRepositorySingle::OnUpdateDataCollection(local, saved);
    }
    // Does not call the base class, so a merge leaves both collections as they are and is only
    // recorded.
    void OnMergeDataCollection(const CollectionPtr&, const CollectionPtr&) override {
        calls.push_back("merge");
    }
    void OnLoadDataCollection(const CollectionPtr& c) override {
        ZRepositorySingle::OnLoadDataCollection(c);
        // Comes after the base call, so the entry is absent if that call throws.
        calls.push_back("load");
    }
    void OnInjectDataCollection(const CollectionPtr& c) override {
        calls.push_back("inject");
        // Counted before the balances are checked, so a refused collection also shows that the
        // step ran.
        ++c->InjectCount;
        for (const auto& d : c->CurrencyDataList)
            if (d.Value < 0)
                throw std::runtime_error("a balance below zero");
    }
    void OnLoadComplete(bool ok) override { completions.push_back(ok); }
};

// Processors as a container builds them: packaged texts from root, saved copies in store.
inline framework::ZDataProcessor LocalProcessor(const std::string& root,
                                                std::shared_ptr<framework::IZDataConverter> converter) {
    return {std::make_shared<framework::ZDataProviderResource>(root), std::move(converter)};
}

}  // namespace datatest
