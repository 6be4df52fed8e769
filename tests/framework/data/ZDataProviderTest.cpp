// Providers, the JSON converter and the processor that joins them.
#include <gtest/gtest.h>

#include <cmath>

#include "CurrencyFixture.h"
#include "DataTestSupport.h"
#include "engine/core/Console.h"
#include "framework/data/Base64.h"
#include "framework/data/ZDataProcessor.h"
#include "framework/data/ZDataProviderPreferences.h"
#include "framework/data/ZJson.h"

using namespace datatest;
using namespace framework;

namespace {

// The providers' hooks are protected; reach them the way processors do, through the interface.
ZDataProviderReadResult Read(IZDataProvider& p, const std::string& key, const std::string& ext = ".json") {
    return p.Read(key, ext);
}

// The key alone selects the file: Notes.txt is found although the helper asks for .json by
// default, and the key comes back without folder or extension.
TEST(DataProviderResource, ReadsPackagedTextByKeyIgnoringTheExtension) {
    DataWorld world;
    world.resources.Write("Data/User/Currency.json", "{\"a\":1}");
    world.resources.Write("Data/Config/Serializable/Notes.txt", "plain");
    ZDataProviderResource provider(world.resources.str());

    for (const char* ext : {".json", ".bytes", ""}) {
        auto r = Read(provider, "Data/User/Currency", ext);
        EXPECT_EQ(r.State, ZDataProviderReadState::Success);
        EXPECT_EQ(r.Data, "{\"a\":1}");
        EXPECT_EQ(r.Key, "Data/User/Currency");
    }
    EXPECT_EQ(Read(provider, "Data/Config/Serializable/Notes").Data, "plain");
}

// A refused operation does not throw. The caller learns of it from the returned state and the
// console, so both are checked.
TEST(DataProviderResource, MissingKeyWarnsAndWritesAndDeletesAreRefused) {
    DataWorld world;
    ZDataProviderResource provider(world.resources.str());
    engine::ConsoleCapture console;

    auto r = Read(provider, "Data/User/Nothing");
    EXPECT_EQ(r.State, ZDataProviderReadState::Fail_WrongKey);
    EXPECT_EQ(r.Data, "");
    EXPECT_EQ(r.Key, "Data/User/Nothing");
    // A key cannot reach outside the resources folder.
    world.persistent.Write("secret.json", "x");
    EXPECT_EQ(Read(provider, "../" + world.persistent.path().filename().string() + "/secret").State,
              ZDataProviderReadState::Fail_WrongKey);

    auto w = provider.Write("Data/User/Currency", "text", ".json");
    EXPECT_EQ(w.State, ZDataProviderWriteState::NotSupported);
    // The refused write hands the caller's text back unchanged.
    EXPECT_EQ(w.Data, "text");
    provider.Delete("Data/User/Currency");

    ASSERT_GE(console.Lines().size(), 4u);
    EXPECT_EQ(console.Lines()[0].level, engine::ConsoleLevel::Warning);
    EXPECT_EQ(console.Lines()[0].text,
              "[ZDataProviderResource]: OnRead - Wrong key! (Key: Data/User/Nothing)");
    EXPECT_EQ(console.Lines()[2].level, engine::ConsoleLevel::Error);
    EXPECT_EQ(console.Lines()[2].text, "[ZDataProviderResource]: OnWrite - This function NotSupported");
    EXPECT_EQ(console.Lines()[3].level, engine::ConsoleLevel::Error);
    EXPECT_EQ(console.Lines()[3].text, "[ZDataProviderResource]: OnDelete - This function NotSupported");
}

TEST(DataProviderPath, StoresBase64OfUtf8UnderKeyAndExtension) {
    DataWorld world;
    ZDataProviderPath provider(world.store.get());

    auto never = Read(provider, "Data/User/Currency");
    // Unlike the resource provider, an entry that was never written counts as a success with empty
    // text. A first start therefore looks like no data, not like an error.
    EXPECT_EQ(never.State, ZDataProviderReadState::Success);
    EXPECT_EQ(never.Data, "");
    EXPECT_EQ(never.Key, world.persistent.str() + "/Data/User/Currency.json");

    // The bytes C3 BC are one two-byte UTF-8 character, so the round trip also covers text outside
    // ASCII.
    const std::string text = "{\"Name\":\"G\xc3\xbcl\"}";
    auto w = provider.Write("Data/User/Currency", text, ".json");
    EXPECT_EQ(w.State, ZDataProviderWriteState::Success);
    // The store's own key is the key plus the extension. The persistent folder appears only in the
    // key that a read reports.
    EXPECT_EQ(world.store->GetString("Data/User/Currency.json"), Base64::Encode(text));
    EXPECT_EQ(Read(provider, "Data/User/Currency").Data, text);

    world.store->SetString("Data/User/Broken.json", "not Base64!");
    // Text that cannot be decoded throws instead of returning a failed state, so callers of Read
    // need to handle both.
    EXPECT_THROW(Read(provider, "Data/User/Broken"), Base64FormatException);
    // The byte FF cannot occur in UTF-8. The text is checked before the store is touched, so no
    // entry is left behind.
    EXPECT_THROW(provider.Write("Data/User/Bad", "\xff", ".json"), std::invalid_argument);
    EXPECT_FALSE(world.store->HasKey("Data/User/Bad.json"));

    // Delete is given the full store key, extension included, whereas Write takes the extension as
    // a separate argument.
    provider.Delete("Data/User/Currency.json");
    EXPECT_FALSE(world.store->HasKey("Data/User/Currency.json"));
}

TEST(DataProviderPath, ReadsInsideABatchSeeTheWritesNotYetCommitted) {
    DataWorld world;
    ZDataProviderPath provider(world.store.get());
    // Writes inside the callback are held back until the outermost batch ends. A read has to look
    // at those pending writes first, or it would return the old stored text.
    provider.WriteTogether([&] {
        provider.Write("K", "one", ".json");
        EXPECT_FALSE(world.store->HasKey("K.json"));
        EXPECT_EQ(Read(provider, "K").Data, "one");
        provider.WriteTogether([&] { provider.Write("K", "two", ".json"); });  // joins the outer batch
        // The inner batch has returned by now, yet nothing is stored: only the end of the outer
        // one commits.
        EXPECT_FALSE(world.store->HasKey("K.json"));
    });
    EXPECT_EQ(Read(provider, "K").Data, "two");
}

// This provider applies neither Base64 nor the extension: .json is passed to Write, but the entry
// is named just Plain.
TEST(DataProviderPreferences, KeepsTextAsItIsUnderTheBareKey) {
    DataWorld world;
    ZDataProviderPreferences provider(world.store.get());
    provider.Write("Plain", "not encoded", ".json");
    EXPECT_EQ(world.store->GetString("Plain"), "not encoded");
    EXPECT_EQ(Read(provider, "Plain").Data, "not encoded");
    provider.Delete("Plain");
    EXPECT_FALSE(world.store->HasKey("Plain"));
}

// A record whose writer can be made to fail.
struct Probe {
    // The first two fields are the saved data. The flags steer and observe the test and are not
    // written to the JSON: explode makes the writer throw, and sawSettings is set by the reader.
    double number = 0;
    std::string text;
    bool explode = false;
    bool sawSettings = false;
};
void to_json(Json& j, const Probe& p) {
    // A plain logic_error rather than a JSON error, so the converter has to wrap exceptions of
    // other kinds too.
    if (p.explode)
        throw std::logic_error("cannot write");
    j = Json::object();
    j["number"] = p.number;
    j["text"] = p.text;
}
void from_json(const Json& j, Probe& p) {
    ZJson::RequireObject(j, "Probe");
    ZJson::Read(j, "number", p.number);
    ZJson::Read(j, "text", p.text);
    // Looked up while the read is running, because the settings are current only for that time.
    p.sawSettings = ZJsonSerializerSettings::CurrentHas<Probe>();
}

TEST(DataConverterJson, FailuresCarryTheirFixedTexts) {
    ZDataConverterJson converter;
    // Four ways to fail: the writer throws, the number is NaN, the number is infinite, or the text
    // ends in the middle of a UTF-8 character. JSON has no form for NaN or infinity.
    const Probe cannotWrite[] = {{0, "", true}, {std::nan(""), ""}, {INFINITY, ""}, {0, "\xc3"}};
    for (const auto& p : cannotWrite) {
        try {
            converter.Serialize(p);
            // Marks the case as failed when nothing is thrown; otherwise the catch block would be
            // skipped and the test would pass.
            ADD_FAILURE() << "serialised";
        } catch (const DataConvertSerializeFailException& e) {
            EXPECT_STREQ(e.what(), "Data Serialization Fail!");
        }
    }
    // In order: cut-off text, an array where an object is required, a member of the wrong type,
    // text after the end of the value, and a byte that is not UTF-8.
    for (const char* text : {"{", "[1,2]", "{\"number\":\"x\"}", "{} trailing", "{\"text\":\"\xff\"}"}) {
        try {
            converter.Deserialize<Probe>(text);
            ADD_FAILURE() << "read " << text;
        } catch (const DataConvertDeSerializeFailException& e) {
            EXPECT_STREQ(e.what(), "Data DeSerialization Fail!");
        }
    }
    // Empty text, blank text and a JSON null all mean no record. They give a null pointer instead
    // of an exception, so callers must check for null.
    EXPECT_EQ(converter.Deserialize<Probe>(""), nullptr);
    EXPECT_EQ(converter.Deserialize<Probe>(" \n"), nullptr);
    EXPECT_EQ(converter.Deserialize<Probe>("null"), nullptr);
}

TEST(DataConverterJson, CompactByDefaultAndSettingsOnlyChangeReading) {
    Probe p{1.5, "a"};
    ZDataConverterJson plain;
    ZDataConverterJson withSettings(ZJsonSerializerSettings{}.Add<Probe>());
    EXPECT_EQ(plain.GetExtension(), ".json");
    EXPECT_EQ(plain.Serialize(p), R"({"number":1.5,"text":"a"})");
    // The settings are consulted by readers alone, so both converters must produce the same text.
    EXPECT_EQ(withSettings.Serialize(p), plain.Serialize(p));
    plain.SetFormatting(JsonFormatting::Indented);
    EXPECT_EQ(plain.Serialize(p), "{\n  \"number\": 1.5,\n  \"text\": \"a\"\n}");

    EXPECT_FALSE(plain.Deserialize<Probe>("{}")->sawSettings);
    EXPECT_TRUE(withSettings.Deserialize<Probe>("{}")->sawSettings);
    EXPECT_EQ(ZJsonSerializerSettings::Current(), nullptr);  // only during the read
}

TEST(DataProcessor, JoinsProviderAndConverter) {
    DataWorld world;
    auto converter = std::make_shared<ZDataConverterJson>();
    ZDataProcessor saved(std::make_shared<ZDataProviderPath>(world.store.get()), converter);
    // The provider returns empty text with success, the converter turns that into null, and Load
    // passes the null on.
    EXPECT_EQ(saved.Load<Probe>("Data/User/Probe"), nullptr);  // never written

    saved.Save("Data/User/Probe", Probe{2, "b"});
    // The field is a double, so 2 is written as 2.0.
    EXPECT_EQ(Base64::Decode(world.store->GetString("Data/User/Probe.json")), R"({"number":2.0,"text":"b"})");
    auto back = saved.Load<Probe>("Data/User/Probe");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text, "b");

    // A record that cannot be written leaves the entry as it was.
    EXPECT_THROW(saved.Save("Data/User/Probe", Probe{0, "", true}), DataConvertSerializeFailException);
    // The record is turned into text before the provider is called, so the exception comes before
    // any write and the earlier entry is still there.
    EXPECT_EQ(saved.Load<Probe>("Data/User/Probe")->text, "b");

    world.resources.Write("Data/User/Probe.json", R"({"text":"packaged"})");
    ZDataProcessor local(std::make_shared<ZDataProviderResource>(world.resources.str()), converter);
    EXPECT_EQ(local.Load<Probe>("Data/User/Probe")->text, "packaged");
    // Captures the wrong-key warning that the next read logs. The failed read reaches the caller
    // as null, just like an entry that was never saved.
    engine::ConsoleCapture quiet;
    EXPECT_EQ(local.Load<Probe>("Data/User/Missing"), nullptr);
}

}  // namespace
