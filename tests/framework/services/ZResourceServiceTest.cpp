// The framework's resource lookup by short name through the authored index.
#include <gtest/gtest.h>

#include "../data/DataTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "framework/data/ZDataConverterJson.h"
#include "framework/services/ZResourceService.h"

using namespace framework;

namespace {

// Empty lifecycle hooks leave nothing but the inherited lookup under test, so a log line or a
// loaded value can't come from this class.
class PlainResourceService : public ZResourceService {
protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

// Each test works on its own scratch folder, whose files cover a duplicate name, a kind that is
// not indexed and nested folders.
class ResourceServiceTest : public ::testing::Test {
protected:
    datatest::ScratchFolder resources;
    std::string previousRoot;
    void SetUp() override {
        engine::Application::ResetWorld();
        // Read before the root is replaced, because TearDown puts this value back for later tests.
        previousRoot = engine::Paths::ResourcesRoot();
        engine::Paths::SetResourcesRoot(resources.str());
        resources.Write("Indexed/Logo.png", "png bytes");
        // The collection's own data file lies inside the folder it scans and has an indexed
        // extension, yet it must not become an entry.
        resources.Write("Indexed/ZResourceDataCollection.json", "{}");
        resources.Write("Indexed/Other/Notes.txt", "not an indexed kind");
        // Shares its short name with the file one level up, which is what provokes the duplicate
        // error.
        resources.Write("Indexed/Views/Logo.png", "second of the name");
        resources.Write("Indexed/Views/Popup.json", "{\"popup\":true}");
        resources.Write("Indexed/Views/Deep/Shine.wav", "wav");
    }
    void TearDown() override {
        engine::Paths::SetResourcesRoot(previousRoot);
        engine::Application::ResetWorld();
    }
    // Returns a freshly loaded index. A failed load is recorded but does not stop the test, since
    // gtest's ASSERT macros need a function returning void.
    std::shared_ptr<ZResourceDataCollection> BuildIndex() {
        auto index = std::make_shared<ZResourceDataCollection>();
        index->SetPathAfterAssetsFolder("Indexed");
        EXPECT_TRUE(index->Load());
        return index;
    }
};

TEST_F(ResourceServiceTest, IndexTakesTheFirstFileOfEachNameInAFixedOrder) {
    // Must exist before BuildIndex, because the messages checked below are written during the
    // load.
    engine::ConsoleCapture console;
    auto index = BuildIndex();
    ASSERT_TRUE(index->ResourceDataList());
    const std::vector<ZResourceData> expected = {
        {".png", "Logo", ""}, {".json", "Popup", "Views"}, {".wav", "Shine", "Views/Deep"}};
    EXPECT_EQ(*index->ResourceDataList(), expected);
    // The location is folder plus name without the extension: "Views/Deep" and "Shine" give
    // "Views/Deep/Shine". A file at the top gets no leading slash.
    EXPECT_EQ(index->Get("Shine")->Location(), "Views/Deep/Shine");
    EXPECT_EQ(index->Get("Logo")->Location(), "Logo");
    // A miss on the index returns null silently: the console still holds just the two lines from
    // loading.
    EXPECT_EQ(index->Get("Notes"), nullptr);
    ASSERT_EQ(console.Lines().size(), 2u);
    EXPECT_EQ(console.Lines()[0].level, engine::ConsoleLevel::Error);
    EXPECT_EQ(console.Lines()[0].text,
              "[ZResourceDataCollection]: ResourceData is already added! (Name: Logo) (Path: Views)");
    EXPECT_EQ(console.Lines()[1].text, "[ZResourceDataCollection]: 3 Resources loaded.");

    EXPECT_TRUE(index->Clear());
    EXPECT_EQ(console.Lines().back().text, "[ZResourceDataCollection]:: 3 Resources cleared.");
    EXPECT_EQ(index->GetCount(), 0);

    // A missing list differs from an empty one: both Load and Clear refuse to work and return
    // false.
    index->SetResourceDataList(std::nullopt);
    EXPECT_FALSE(index->Load());
    EXPECT_FALSE(index->Clear());
}

TEST_F(ResourceServiceTest, IndexShipsAsJson) {
    auto index = BuildIndex();
    ZDataConverterJson converter;
    auto back = converter.Deserialize<ZResourceDataCollection>(converter.Serialize(*index));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ResourceDataList(), index->ResourceDataList());
    EXPECT_EQ(back->PathAfterAssetsFolder(), "Indexed");
    EXPECT_EQ(back->ResourceTypes(), ZResourceDataCollection::DefaultResourceTypes());
}

TEST_F(ResourceServiceTest, GetResourceLoadsByNameAndReportsWhatIsMissing) {
    auto index = BuildIndex();
    auto* service = engine::GameObject::Create("Services")->AddComponent<PlainResourceService>();
    service->SetResourceDataCollection(index);
    // Starts after BuildIndex, whose duplicate error would otherwise break the check for an empty
    // console.
    engine::ConsoleCapture console;

    auto root = service->GetResource<std::string>("Logo");
    ASSERT_TRUE(root);
    EXPECT_EQ(*root, "png bytes");
    EXPECT_EQ(*service->GetResource<std::string>("Popup"), "{\"popup\":true}");
    EXPECT_TRUE(console.Lines().empty());

    EXPECT_EQ(service->GetResource<std::string>("Nothing"), nullptr);
    // Deleted after indexing, so the entry for Shine still resolves and the failure comes from the
    // load. That gives the second message, with a location, instead of the first.
    std::filesystem::remove(resources.path() / "Indexed/Views/Deep/Shine.wav");
    IZResourceService& asInterface = *service;
    EXPECT_EQ(asInterface.GetResource<std::string>("Shine"), nullptr);
    ASSERT_EQ(console.Lines().size(), 2u);
    EXPECT_EQ(console.Lines()[0].level, engine::ConsoleLevel::Error);
    EXPECT_EQ(console.Lines()[0].text, "[ZResourceService] ResourceData is NULL: (ResourceName: Nothing)");
    EXPECT_EQ(console.Lines()[1].text, "[ZResourceService] Resource not found: (Location: Views/Deep/Shine)");
}

}  // namespace
