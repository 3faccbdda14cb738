/*
 * Drives buttons with simulated fingers and compares the text that each touch leaves behind. The
 * speaker, the button callbacks and the vibration stub append to one shared string, so a single
 * comparison checks which effects happened and in what order. The fixture shows one button with
 * priority 0, and touch() empties the string, sends a whole gesture through the shared dispatcher
 * and returns the result.
 */
#include "support/Speaker.h"
#include "support/WidgetStage.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Sprite.h"
#include "framework/platform/Vibration.h"
#include "framework/widgets/ZrButton.h"

namespace pipwall {
namespace {

std::string events;

// The click and the buzz come even when a touch that began on the button is no tap; only the
// callback's word between them is missing.
const std::string NO_TAP = "sound/buttonClick.wav buzz";
const std::string TAP = "sound/buttonClick.wav tap buzz";

/// The button covers (150, 180) to (250, 220).
class Buttons : public WidgetStage {
protected:
    static constexpr Vec2 CENTER = {200, 200};

    Buttons()
    {
        sandbox.write("package/sound/buttonClick.wav", "sound");
        Audio::shared().setDevice(std::make_unique<Speaker>(events));
        SpriteFrameCache::shared().addSheet(SHEET);
        button = show(ZrButton::buttonWithSpriteFrameName("off", 0, note("tap ")), CENTER);
    }

    static std::function<void()> note(const char* event)
    {
        // Only the pointer is captured, so the text must outlive the widget, as a string literal
        // does.
        return [event] { events += event; };
    }

    /// What happens when a finger comes down on the first point, follows the others and lifts.
    static std::string touch(const std::vector<Vec2>& path)
    {
        // Emptied first, so that the result holds the effects of this gesture alone. A path of one
        // point gives a press and a lift in the same place, without a move.
        events.clear();
        TouchDispatcher::shared().touchBegan(path.front());
        for (std::size_t i = 1; i < path.size(); ++i)
            TouchDispatcher::shared().touchMoved(path[i]);
        TouchDispatcher::shared().touchEnded(path.back());
        return events;
    }

    ZrButton* button = nullptr;
};

TEST_F(Buttons, OnlyACalmTouchFromInsideToInsideIsATap)
{
    // A move is judged step by step and axis by axis. The far path covers 45 points in x, but no
    // step exceeds 15 on either axis, even the last one that goes (15, 15). A single step of 16 in
    // x or y already spoils the tap. Edges belong to the button, so (250, 220) counts.
    EXPECT_EQ(touch({CENTER}), TAP);
    EXPECT_EQ(touch({{250, 220}}), TAP) << "the corner";
    EXPECT_EQ(touch({{160, 200}, {175, 200}, {190, 200}, {205, 215}}), TAP) << "far, in small steps";
    EXPECT_EQ(touch({CENTER, {216, 200}}), NO_TAP);
    EXPECT_EQ(touch({CENTER, {200, 184}}), NO_TAP);
    EXPECT_EQ(touch({{245, 200}, {255, 200}}), NO_TAP) << "slid off";
    // The first point decides who owns the touch: one that begins outside has no effect at all,
    // not even a click.
    EXPECT_EQ(touch({{255, 200}, {245, 200}}), "") << "slid on";
    button->setIsMute(true);
    EXPECT_EQ(touch({CENTER}), "tap buzz");
}

TEST_F(Buttons, ThePictureIsSquashedUntilTheTouchEndsOrIsCancelled)
{
    const Sprite* picture = button->getInternalImg();
    TouchDispatcher::shared().touchBegan(CENTER);
    EXPECT_FLOAT_EQ(picture->getScaleY(), 0.9f);
    // Cancelling restores the picture but gives neither click, callback nor buzz, unlike a lift
    // outside the button.
    TouchDispatcher::shared().touchCancelled();
    EXPECT_EQ(picture->getScaleY(), 1);
    EXPECT_EQ(events, "");
    touch({CENTER, {0, 0}});
    EXPECT_EQ(picture->getScaleY(), 1);
}

TEST_F(Buttons, HiddenOrScrolledOutOfViewItTakesNoTouch)
{
    // Both points lie on the button, but only x = 190 is also inside this rectangle, which ends at
    // x = 200.
    button->setConditionalTouchRect({0, 0, 200, 400});
    EXPECT_EQ(touch({{190, 200}}), TAP);
    EXPECT_EQ(touch({{210, 200}}), "");
    // The parent is hidden, not the button, so the button has to look at its ancestors too.
    button->getParent()->setVisible(false);
    EXPECT_EQ(touch({{190, 200}}), "");
}

TEST_F(Buttons, TheHitTestAppliesTheScaleTwice)
{
    // The size is 100 by 40, and a scale of 0.5 applied twice leaves 25 by 10. Measured from the
    // drawn corner (175, 190), that area ends at (200, 200), hence x = 199 hits and x = 201 misses
    // although both are on the picture.
    button->setScale(0.5f); // drawn from (175, 190) to (225, 210)
    EXPECT_EQ(touch({{199, 199}}), TAP);
    EXPECT_EQ(touch({{201, 199}}), "");
}

TEST_F(Buttons, AButtonSwallowsWhereAPlainTouchAreaDoesNot)
{
    // Lower priorities are asked first: -1, then the button's 0, then 1. The area above lets the
    // touch through to the button, which keeps it from the one below. Once the button is disabled,
    // both areas are reached.
    show(ZrTouchableSpriteSimple::touchableLayerWithSpriteFrameName("on", -1, note("above ")), CENTER);
    show(ZrTouchableSpriteSimple::touchableLayerWithSize({400, 400}, 1, note("below ")), CENTER);
    EXPECT_EQ(touch({CENTER}), "above " + TAP);
    button->setTouchEnabled(false);
    EXPECT_EQ(touch({CENTER}), "above below ");
}

TEST_F(Buttons, AButtonMayBeDestroyedByItsOwnCallback)
{
    const auto removeSender = [](ZrButton* sender) { sender->removeFromParent(); };
    // The weak reference doesn't keep the button alive, so it can tell afterwards whether removal
    // from the parent destroyed it.
    const WeakRef<ZrButton> closer = show(ZrButton::buttonWithSize({50, 50}, 0, removeSender), {50, 50});
    step();
    // The buzz still arrives after the callback has removed the button.
    EXPECT_EQ(touch({{50, 50}}), NO_TAP);
    EXPECT_FALSE(closer);
}

TEST_F(Buttons, AButtonDescribesThePictureThatItShows)
{
    EXPECT_EQ(descriptionOf(button).image, "off");
    // With priority -7 it gets the touch before the fixture's button in the same place and
    // swallows it, so there is one click and no "tap". A tap leaves the status as it was; only
    // setStatus changes the picture.
    ZrButton* toggle = show(ZrButton::buttonWithStatus("off", "on", "bar", "", -7, note("toggle ")), CENTER);
    EXPECT_EQ(touch({CENTER}), "sound/buttonClick.wav toggle buzz");
    EXPECT_EQ(descriptionOf(toggle).image, "off");
    toggle->setStatus(true);
    EXPECT_EQ(descriptionOf(toggle).image, "on");
    EXPECT_EQ(descriptionOf(toggle).touchPriority, -7);
}

TEST_F(Buttons, WithAlphaTouchOnlyOpaquePixelsCount)
{
    // Stands in for drawing the button: whatever is drawn, the image has alpha 65 in its first
    // pixel and 64 in the second, which puts the limit for an opaque pixel between the two.
    struct TwoPixelsInTheTopRow : GraphicsDevice {
        Image drawToImage(const DrawList&, PixelSize size, Pixel) override
        {
            Image image(size);
            image.at(0, 0).a = 65;
            image.at(1, 0).a = 64;
            return image;
        }
    };
    GraphicsDevice::install(std::make_unique<TwoPixelsInTheTopRow>());
    button->setIsAlphaTouch(true);
    // Image rows count from the top and world y from the bottom, so half a point below the top
    // edge at 220 is row 0, and x = 150.5 is column 0.
    EXPECT_EQ(touch({{150.5, 219.5}}), TAP);
    // In turn: the pixel with alpha 64, the bottom row, the top edge itself, which has no pixel
    // row, and a point left of the button.
    for (const Vec2 miss : {Vec2(151.5, 219.5), Vec2(150.5, 180.5), Vec2(150.5, 220), Vec2(149, 219.5)})
        EXPECT_EQ(touch({miss}), "");
    button->setIsAlphaTouch(false);
    EXPECT_EQ(touch({CENTER}), TAP);
}

} // namespace

// Defined outside the unnamed namespace to give it external linkage, so that the widget code can
// link to it. It still reaches the string above, being in the same source file.
void vibrateShot()
{
    events += "buzz";
}

} // namespace pipwall
