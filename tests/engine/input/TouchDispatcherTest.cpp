/*
 * Checks who hears a touch or the back key, and in which order. Layers that claim every touch
 * append a mark to one shared string, and each test compares that string with the expected
 * sequence. tap() empties it, sends one complete touch through the shared dispatcher and returns
 * what was written. A layer's began hook lets a test change the scene or claim the touch while the
 * dispatcher is still asking.
 */
#include "engine/input/TouchDispatcher.h"

#include "../Steps.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

namespace pipwall {
namespace {

// The marks are + for began, - for ended, ! for cancelled and < for the back key, each followed by
// the layer's name.
std::string history;

/// Claims every touch and writes what it hears into the history.
struct Claimer : Layer {
    Claimer(std::string name, int priority, bool swallows)
        : name(std::move(name)), priority(priority), swallows(swallows)
    {
        setTouchEnabled(true);
    }
    void registerWithTouchDispatcher() override { TouchDispatcher::shared().add(this, priority, swallows); }
    bool onTouchBegan(const Touch&) override
    {
        history += "+" + name;
        // Runs after the mark is written, so a hook that removes this layer cannot lose it.
        began();
        return true;
    }
    void onTouchEnded(const Touch&) override { history += "-" + name; }
    void onTouchCancelled(const Touch&) override { history += "!" + name; }
    void onBackKey() override { history += "<" + name; }

    std::string name;
    int priority;
    bool swallows;
    Callback<> began;
};

// The local reference ends on return, so the pointer is good only as long as the parent keeps the
// layer.
Claimer* addClaimer(Node* parent, const std::string& name, int priority, bool swallows)
{
    const auto layer = makeRef<Claimer>(name, priority, swallows);
    parent->addChild(layer);
    return layer;
}

std::string tap()
{
    history.clear();
    // Far off to the left, which does not matter here because Claimer never looks at the position.
    TouchDispatcher::shared().touchBegan({-5000, 10});
    TouchDispatcher::shared().touchEnded({-5000, 10});
    return history;
}

TEST(TouchDispatcher, AsksByPriorityThenLatestFirstUntilOneSwallows)
{
    const auto parent = makeRef<Claimer>("parent", 0, true);
    // Hidden, yet still asked: visibility is left to the layer's own handler.
    addClaimer(parent, "child", 0, false)->setVisible(false);
    addClaimer(parent, "first", -1, false);
    addClaimer(parent, "never", 1, true);
    EXPECT_EQ(tap(), "");
    runNewScene()->addChild(parent);
    // Priority -1 comes before 0. Among equals the child entered the scene after its parent and so
    // is asked first; the parent swallows, so priority 1 hears nothing.
    EXPECT_EQ(tap(), "+first+child+parent-first-child-parent");
}

TEST(TouchDispatcher, AHandlerThatRemovesItselfStillSwallowsAndANewOneWaits)
{
    Scene* scene = runNewScene();
    addClaimer(scene, "below", 1, true);
    Claimer* popup = addClaimer(scene, "popup", 0, true);
    popup->began = [=] {
        popup->removeFromParent();
        addClaimer(scene, "new", 0, false);
    };
    // The popup is gone before the touch ends, so it gets no end mark, and the layer added
    // meanwhile is not asked about this touch.
    EXPECT_EQ(tap(), "+popup");
    EXPECT_EQ(tap(), "+new+below-new-below");
}

TEST(TouchDispatcher, AClaimCancelsTheOthers)
{
    Scene* scene = runNewScene();
    addClaimer(scene, "button", 0, false);
    Claimer* list = addClaimer(scene, "list", 1, false);
    list->began = [=] { TouchDispatcher::shared().claim(list); };
    // The button had already begun and is cancelled by the claim; only the list hears the end.
    EXPECT_EQ(tap(), "+button+list!button-list");
}

TEST(KeypadDispatcher, OnlyLayersInTheSceneHearTheBackKey)
{
    const auto outside = makeRef<Claimer>("outside", 0, false);
    outside->setKeypadEnabled(true);
    addClaimer(runNewScene(), "inside", 0, false)->setKeypadEnabled(true);
    KeypadDispatcher::shared().keyPressed(Key::Back);
    EXPECT_EQ(history, "<inside");
}

} // namespace
} // namespace pipwall
