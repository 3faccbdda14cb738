/*
 * Checks skeleton playback from JSON and atlas files to poses, events and completion. play()
 * writes both files, builds a node through the cache and attaches listeners that write event names
 * and finished animations, in brackets, to a shared history. Tests then set or queue animations,
 * step the time and compare either the arm's position or that history. Bones, slots and skins come
 * from one small arm, which the last test damages in several ways.
 */
#include "../Steps.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/skeleton/SkeletonNode.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <unistd.h>

namespace pipwall {
namespace {

// No picture of this name is written; the tests measure only the sizes given in the skeleton.
const std::string ATLAS =
    R"(<sheet><page texture="none.png"><frame name="f" x="0" y="0" width="8" height="8"/></page></sheet>)";

// An arm of 100 x 10 points that starts 20 points above the origin.
const std::string ARM = R"({
  "bones": [{"parent": -1, "y": 20, "scaleX": 1, "scaleY": 1}, {"parent": 0, "scaleX": 1, "scaleY": 1}],
  "slots": [{"name": "arm", "bone": 1, "attachment": "long", "color": [1, 1, 1, 1]}],
  "skins": {"default": [{"slot": 0, "name": "long", "frame": "f", "width": 100, "height": 10}],
            "stub": [{"slot": 0, "name": "long", "frame": "f", "width": 30, "height": 10}]},
  "animations": {
    "idle": {"duration": 1},
    "reach": {"duration": 1, "timelines": [
      {"type": "translate", "target": 0, "keys": [{"time": 0, "ease": "in", "value": [0, 0]},
                                                  {"time": 1, "ease": "linear", "value": [400, 0]}]},
      {"type": "rotate", "target": 1, "keys": [{"time": 0, "ease": "step", "value": [90]}]}]},
    "hide": {"duration": 1, "timelines": [{"type": "attachment", "target": 0, "keys": [{"time": 0, "name": ""}]}]},
    "strike": {"duration": 0.1, "events": [{"time": 0, "name": "a"}, {"time": 0.05, "name": "b", "int": 7},
                                           {"time": 0.1, "name": "c"}]}}})";

class Skeleton : public testing::Test {
protected:
    Skeleton()
    {
        std::filesystem::create_directories(folder);
        Files::shared().setSearchPaths({folder});
        node = play("arm", ARM);
    }
    // The scene may still hold skeletons here, but their data has been read by then, so the folder
    // can go.
    ~Skeleton() override { std::filesystem::remove_all(folder); }

    // Both files must be on disk before createFromCache() looks for them.
    SkeletonNode* play(const std::string& name, const std::string& json)
    {
        writeFileAtomically(folder + name + ".json", json);
        writeFileAtomically(folder + name + ".atlas", ATLAS);
        SkeletonNode* made = SkeletonNode::createFromCache(name);
        made->setEventListener([this](int, const SkeletonEvent& event) { history += event.name; });
        // The listener holds a plain pointer to the node, as it belongs to that node; a counted
        // reference would keep the node alive in a circle.
        made->setCompleteListener([this, made](int track) { history += "(" + made->getCurrentAnimation(track) + ")"; });
        scene->addChild(made);
        return made;
    }

    // The process number keeps test processes that run side by side out of each other's files.
    const std::string folder = testing::TempDir() + "pipwall-skeleton-" + std::to_string(getpid()) + "/";
    Scene* scene = runNewScene();
    // Weak, so that a test can see the node go when the scene lets go of it.
    WeakRef<SkeletonNode> node;
    std::string history;
};

TEST_F(Skeleton, PosesFollowEasedTimelinesSkinsAndTheSetupPose)
{
    SkeletonCache::shared().clear(); // the node keeps its data
    node->setAnimation(0, "reach", false);
    // Setting an animation does not move the arm until the next step.
    EXPECT_EQ(node->getLocalBounds(), Rect(0, 20, 100, 10));

    step(30);
    const Rect turned = node->getLocalBounds();
    // Half way through, easing in gives 0.5 * 0.5 of 400 = 100, where a linear move would give
    // 200.
    EXPECT_NEAR(turned.minX(), 100, 0.1);
    // The bone sits at y = 20 and the arm is 100 long, so its end is at 20 - 100.
    EXPECT_NEAR(turned.minY(), -80, 0.1); // clockwise: the arm hangs down

    step(60);
    // Step 90 is past the end at 60, and an animation that does not loop holds its last pose.
    EXPECT_NEAR(node->getSlotCorner("arm")->x, 400, 0.1);
    node->setToSetupPose();
    node->setSkin("stub");
    step();
    // The finished animation does not pull the arm back to 400 on this step.
    EXPECT_EQ(node->getLocalBounds(), Rect(0, 20, 30, 10));

    node->setAnimation(1, "hide", true);
    step();
    // An empty attachment name clears the slot, so there is no corner to return.
    EXPECT_FALSE(node->getSlotCorner("arm"));
}

TEST_F(Skeleton, ANewAnimationFadesInOverTheMixDuration)
{
    node->setAnimation(0, "reach", false);
    step(60);
    node->setMixDuration(0.5f);
    node->setAnimation(0, "idle", true);
    step(15);
    // "idle" moves nothing and so stands for the setup pose at 0. After 15 of the 30 mixing steps
    // the arm is half way between 400 and 0.
    EXPECT_NEAR(node->getSlotCorner("arm")->x, 200, 0.1);
}

TEST_F(Skeleton, NoEventIsLostOrDoubledAtAnyTimeScale)
{
    // Each pair covers 0.3 s of animation, such as 3.6 * 5 / 60: three rounds of 0.1 s and the
    // first event of a fourth. At scale 18 all of that falls into a single step.
    for (const auto& [timeScale, steps] : {std::pair{0.1f, 180}, {1.0f, 18}, {3.6f, 5}, {18.0f, 1}}) {
        history.clear();
        node->setTimeScale(timeScale);
        node->setAnimation(0, "strike", true);
        step(steps);
        EXPECT_EQ(history, "abc(strike)abc(strike)abc(strike)a") << timeScale;
    }
}

TEST_F(Skeleton, QueuedAnimationsFollowAndEachCompletesOnce)
{
    node->setAnimation(0, "strike", true);
    node->addAnimation(0, "idle", false);
    node->setAnimation(0, "unknown", false);
    step(300);
    // The looping strike gives way to the queued animation at the end of its round, and the
    // unknown one leaves the track as it was.
    EXPECT_EQ(history, "abc(strike)(idle)");
    EXPECT_THAT(missingAssets(), testing::Contains("animation arm/unknown"));
}

TEST_F(Skeleton, AListenerMayPauseRestartOrRemoveTheNode)
{
    // One step now covers 100 / 60 s, many rounds of the 0.1 s strike, so a listener has to take
    // effect in the middle of a step.
    node->setTimeScale(100);
    node->setAnimation(0, "strike", true);
    node->setEventListener([this](int, const SkeletonEvent& event) {
        history += event.name;
        if (event.intValue == 7)
            node->pauseSchedulerAndActions();
    });
    node->setCompleteListener([this] {
        if (node->getCurrentAnimation(0) == "idle")
            node->removeFromParent();
        else
            node->setAnimation(0, "idle", true);
    });
    step(5);
    // Event b pauses the node, so c waits although its time lies within the same step.
    EXPECT_EQ(history, "ab");
    node->resumeSchedulerAndActions();
    step(2);
    // After c the strike completes and starts idle, whose completion removes the node. These
    // listeners replaced those of play(), so no brackets appear.
    EXPECT_EQ(history, "abc");
    EXPECT_FALSE(node);
}

TEST_F(Skeleton, ABrokenOneIsReportedAndStillCompletes)
{
    // A bone that is its own parent, a slot on a bone that does not exist, a frame the atlas
    // lacks, a duration that is no number, and a document that does not parse. Only the first
    // match in ARM is replaced.
    const std::pair<std::string, std::string> faults[] = {{"\"parent\": 0", "\"parent\": 1"},
                                                          {"\"bone\": 1", "\"bone\": 2"},
                                                          {"\"frame\": \"f\"", "\"frame\": \"g\""},
                                                          {"\"duration\": 1", "\"duration\": []"},
                                                          {"{", "["}};
    int number = 0;
    for (const auto& [good, bad] : faults) {
        // A new name each time, or the cache could answer with an earlier skeleton.
        const std::string name = "broken" + std::to_string(++number);
        history.clear();
        play(name, std::string(ARM).replace(ARM.find(good), good.size(), bad))->setAnimation(0, "die", false);
        step(60);
        // Completion must come even for a skeleton that cannot be shown, or a caller waiting for
        // it would wait for ever.
        EXPECT_EQ(history, "(die)") << bad;
        EXPECT_THAT(missingAssets(), testing::Contains("skeleton " + name));
    }
}

} // namespace
} // namespace pipwall
