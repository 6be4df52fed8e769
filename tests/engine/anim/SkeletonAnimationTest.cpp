#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr double kDt = 0.125;

std::string Stamp() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", Time::time());
    return buf;
}

// A small horse: the legs swing when it runs; when it idles the legs stand still and the body breathes.
std::shared_ptr<SkeletonData> MakeHorse() {
    auto h = std::make_shared<SkeletonData>("Horse");
    int root = h->AddBone("root", -1, {0, 0, 0});
    int body = h->AddBone("body", root, {0, 1.1f, 0});
    int head = h->AddBone("head", body, {0.9f, 0.5f, 0}, 20);
    int front = h->AddBone("legFront", body, {0.6f, -0.3f, 0});
    int back = h->AddBone("legBack", body, {-0.6f, -0.3f, 0});
    h->AddSlot("legBack", back);
    h->AddSlot("body", body);
    h->AddSlot("head", head);
    h->AddSlot("legFront", front);
    h->SetAttachment("default", "body", {"Horse_Body", {2, 1}});
    h->SetAttachment("default", "head", {"Horse_Head", {0.8f, 0.5f}});
    h->SetAttachment("default", "legFront", {"Horse_Leg", {0.2f, 0.9f}, {0, -0.45f}});
    h->SetAttachment("default", "legBack", {"Horse_Leg", {0.2f, 0.9f}, {0, -0.45f}});
    h->SetAttachment("Thunder", "body", {"Horse_Thunder_Body", {2, 1}});
    h->AddAnimation("Run", 0.5f, true)
        .Rotate("legFront", {{0, 35}, {0.25f, -35}, {0.5f, 35}})
        .Rotate("legBack", {{0, -35}, {0.25f, 35}, {0.5f, -35}})
        .Translate("body", {{0, 0, 0}, {0.125f, 0, 0.15f}, {0.25f, 0, 0}, {0.375f, 0, 0.15f}, {0.5f, 0, 0}})
        .Event(0.25f, "step");
    h->AddAnimation("Idle", 1.0f)
        .Translate("body", {{0, 0, 0}, {0.5f, 0, -0.05f, Ease::InOutSine}, {1.0f, 0, 0, Ease::InOutSine}});
    h->AddAnimation("IdleStand", 0.5f).Rotate("head", {{0, 0}, {0.25f, 25}, {0.5f, 0}});
    h->AddAnimation("Appear", 0.25f).Scale("root", {{0, 0, 0}, {0.25f, 1, 1}});
    return h;
}

class SkeletonAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        horseData = MakeHorse();
        skeleton = GameObject::Create("Racer")->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(horseData);
    }
    void TearDown() override { Application::ResetWorld(); }
    static void Frames(int n) { Application::Step(n, kDt); }
    void Track(const TrackEntryPtr& e) {
        ASSERT_TRUE(e);
        e->Start.Connect(
            [this](TrackEntry& t) { log.push_back("start " + t.animationName() + "@" + Stamp()); });
        e->Complete.Connect(
            [this](TrackEntry& t) { log.push_back("done " + t.animationName() + "@" + Stamp()); });
    }

    std::shared_ptr<SkeletonData> horseData;
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> log;
};

TEST_F(SkeletonAnimationTest, QueuedEntriesStartOneAfterAnother) {
    Track(skeleton->SetAnimation(0, "Appear", false));
    Track(skeleton->AddAnimation(0, "Idle", false, 0));
    Track(skeleton->AddAnimation(0, "Idle", false, 0));
    Track(skeleton->AddAnimation(0, "IdleStand", false, 0));
    Frames(24);
    EXPECT_EQ(log, (std::vector<std::string>{"start Appear@0.125", "done Appear@0.25", "start Idle@0.25",
                                             "done Idle@1.25", "start Idle@1.25", "done Idle@2.25",
                                             "start IdleStand@2.25", "done IdleStand@2.75"}));
    EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "IdleStand");
    EXPECT_TRUE(skeleton->GetCurrent(0)->IsComplete());
}

TEST_F(SkeletonAnimationTest, StartHandlerUnsubscribesAndQueuesTheNextBatch) {
    // The horse page: a few idles, then an idle-stand whose start queues the next batch.
    int stands = 0;
    std::vector<std::string> starts;
    std::function<void()> queueBatch = [&] {
        skeleton->AddAnimation(0, "Idle", false, 0);
        auto stand = skeleton->AddAnimation(0, "IdleStand", false, 0);
        auto id = std::make_shared<Signal<TrackEntry&>::Id>();
        *id = stand->Start.Connect([&, id](TrackEntry& e) {
            ++stands;
            starts.push_back(Stamp());
            e.Start.Disconnect(*id);
            queueBatch();
        });
    };
    skeleton->SetAnimation(0, "Idle", false);
    queueBatch();
    Frames(38);  // 4.75 s: idle, idle, stand at 2, idle, stand at 3.5, idle (the next stand is at 5)
    EXPECT_EQ(stands, 2);
    EXPECT_EQ(starts, (std::vector<std::string>{"2", "3.5"}));
}

TEST_F(SkeletonAnimationTest, DelaysAndLoopingPredecessors) {
    // On an empty track a delay waits from now.
    Track(skeleton->AddAnimation(1, "IdleStand", false, 0.5f));
    // After a looping entry, delay 0 waits for the end of the loop it is in...
    Track(skeleton->SetAnimation(0, "Run", true));
    Frames(5);  // 0.625: the run is in its second loop
    Track(skeleton->AddAnimation(0, "Idle", false, 0));
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"start Run@0.125", "done Run@0.5", "start IdleStand@0.5",
                                             "done Run@1", "start Idle@1", "done IdleStand@1"}));
    // ... and a positive delay counts from the start of the one before.
    log.clear();
    Track(skeleton->AddAnimation(0, "Appear", false, 0.25f));
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"start Appear@1.25"});
}

TEST_F(SkeletonAnimationTest, RunningSwingsTheLegsAndIdlingBreathes) {
    Transform* leg = skeleton->Bone("legFront");
    Transform* body = skeleton->Bone("body");
    ASSERT_TRUE(leg && body);
    auto legAngle = [&] {
        float z = leg->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    auto run = skeleton->SetAnimation(0, "Run", true);
    int steps = 0;
    run->Event.Connect([&](TrackEntry&, const std::string& name) { steps += name == "step"; });
    Frames(2);  // 0.25 s into the stride: the front leg is back, the body down again
    EXPECT_NEAR(legAngle(), -35.0f, 1e-3);
    EXPECT_NEAR(body->localPosition().y, 1.1f, 1e-5);
    Frames(1);
    EXPECT_NEAR(legAngle(), 0.0f, 1e-3);
    EXPECT_NEAR(body->localPosition().y, 1.25f, 1e-5);
    Frames(13);  // 2 s: four strides
    EXPECT_EQ(steps, 4);

    skeleton->SetAnimation(0, "Idle", true);
    Frames(4);
    EXPECT_NEAR(legAngle(), 0.0f, 1e-3);  // back to the set-up pose: Idle leaves the legs alone
    EXPECT_NEAR(body->localPosition().y, 1.05f, 1e-5);

    // Time scales: the skeleton's and the entry's multiply.
    skeleton->timeScale = 2;
    auto idle = skeleton->GetCurrent(0);
    idle->timeScale = 0.5f;
    float before = idle->TrackTime();
    Frames(2);
    EXPECT_FLOAT_EQ(idle->TrackTime(), before + 0.25f);
    // A glow skeleton plays in step with its racer by copying the track time.
    idle->SetTrackTime(0.25f);
    EXPECT_FLOAT_EQ(idle->AnimationTime(), 0.25f);
    idle->SetTrackTime(2.25f);
    EXPECT_FLOAT_EQ(idle->AnimationTime(), 0.25f);
}

TEST_F(SkeletonAnimationTest, EmptyAnimationFadesToTheSetUpPoseAndClearsTheTrack) {
    Transform* head = skeleton->Bone("head");
    skeleton->SetAnimation(0, "IdleStand", false);
    Frames(2);
    EXPECT_NEAR(head->localEulerAngles().z, 45.0f, 1e-3);  // 20 set-up + 25
    Track(skeleton->SetEmptyAnimation(0, 0.5f));
    Frames(2);
    EXPECT_NEAR(head->localEulerAngles().z, 45.0f - 25.0f * 0.5f, 1e-3);
    Frames(2);
    EXPECT_NEAR(head->localEulerAngles().z, 20.0f, 1e-3);
    EXPECT_FALSE(skeleton->GetCurrent(0));
    EXPECT_EQ(log, (std::vector<std::string>{"start @0.375", "done @0.75"}));

    skeleton->SetAnimation(0, "Run", true);
    skeleton->AddAnimation(0, "Idle", false, 0);
    skeleton->ClearTracks();
    Frames(8);
    EXPECT_FALSE(skeleton->GetCurrent(0));
}

TEST_F(SkeletonAnimationTest, SkinsAndDrawOrder) {
    ConsoleCapture console;
    skeleton->initialSkinName = "Thunder";
    skeleton->Initialize(true);
    EXPECT_EQ(skeleton->transform().childCount(), 1);  // the rebuilt bones replaced the old ones
    auto list = skeleton->DrawList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].slot->name, "legBack");
    EXPECT_EQ(list[1].attachment->sprite, "Horse_Thunder_Body");
    EXPECT_EQ(list[2].attachment->sprite, "Horse_Head");  // not in the skin: the default one
    EXPECT_EQ(list[3].bone, skeleton->Bone("legFront"));

    EXPECT_FALSE(skeleton->SetSkin("Unicorn"));
    EXPECT_EQ(skeleton->skinName(), "Thunder");
    EXPECT_FALSE(skeleton->SetAnimation(0, "Fly", true));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "no skin 'Unicorn'"));
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "no animation 'Fly'"));
}

}  // namespace
}  // namespace engine
