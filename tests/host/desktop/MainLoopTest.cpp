/*
 * Tests the desktop main loop by queueing SDL events and reading back, as one string, what the
 * game was told. The fixture sets up an offscreen window and a scene with a witness that is both
 * layer and application, so touches, keys and background changes land in one record in their
 * order. The frame pacer is tested apart from this, with times that the test makes up.
 */
#include "host/desktop/MainLoop.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/text/EditBox.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace pipwall {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, RunsSixtyStepsASecondOnAnyMonitorAndDoesNotRaceAfterAStall)
{
    for (const int monitorRate : {24, 60, 75, 144}) {
        const FramePacer::Time start;
        FramePacer pacer(start, 1'000'000'000ns / 60);
        // At 24 frames a second 2.5 steps fall due per frame, and at 144 fewer than one, yet ten
        // seconds have to come to 600 steps.
        int steps = 0;
        for (int frame = 1; frame <= 10 * monitorRate; ++frame)
            steps += pacer.takeDueSteps(start + frame * 1'000'000'000ns / monitorRate);
        EXPECT_NEAR(steps, 600, 1) << monitorRate;
        // The jump from 10 to 60 seconds is worth about 3000 steps. The pacer hands out its
        // maximum and drops the rest, so asking again at the same time gives none.
        EXPECT_EQ(pacer.takeDueSteps(start + 60s), FramePacer::MAX_CATCH_UP);
        EXPECT_EQ(pacer.takeDueSteps(start + 60s), 0);
    }
}

/// Writes down what reaches the game.
struct Witness : Layer, Application {
    bool onTouchBegan(const Touch& touch) override
    {
        note("began", touch.location);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { note("moved", touch.delta()); }
    void onTouchEnded(const Touch& touch) override { note("ended", touch.location); }
    void onTouchCancelled(const Touch&) override { heard += "cancelled "; }
    void onBackKey() override { heard += "back "; }
    bool onFinishedLaunching() override { return true; }
    void onEnteredBackground() override { heard += "background "; }
    void onWillEnterForeground() override { heard += "foreground "; }

    void note(const std::string& what, Vec2 point)
    {
        heard += what + "(" + std::to_string(int(point.x)) + "," + std::to_string(int(point.y)) + ") ";
    }

    std::string heard;
};

SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
{
    SDL_Event event{type};
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event motion(int x, int y)
{
    SDL_Event event{SDL_MOUSEMOTION};
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE)
{
    SDL_Event event{SDL_KEYDOWN};
    event.key.keysym.sym = code;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event windowEvent(SDL_WindowEventID id)
{
    SDL_Event event{SDL_WINDOWEVENT};
    event.window.event = id;
    return event;
}

/// A window of 200 x 200 pixels that shows 200 x 400 points at half size, between borders of 50 pixels.
class DesktopInput : public testing::Test {
protected:
    DesktopInput()
    {
        Director::shared().setDesignResolution({200, 400}, ResolutionPolicy::ShowAll);
        Director::shared().setFrameSize(window.pixelSize());
        Scene* scene = Scene::create();
        witness->setTouchEnabled(true);
        witness->setKeypadEnabled(true);
        scene->addChild(witness);
        Director::shared().replaceScene(scene);
        Director::shared().step();
    }

    /// Delivers the events within one frame, then closes the window.
    void play(std::vector<SDL_Event> events)
    {
        // The quit event has to come last, since it is what makes run return.
        events.push_back({SDL_QUIT});
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        MainLoop(window, *witness).run();
    }

    Window window{Window::Kind::Offscreen, PixelSize{200, 200}};
    RefPtr<Witness> witness = makeRef<Witness>();
};

TEST_F(DesktopInput, TheLeftButtonIsAFingerWithOneMoveAFrame)
{
    // A pixel maps to the point ((x - 50) * 2, (200 - y) * 2), so (60, 190) is (20, 20) and (70,
    // 185) is (40, 30). The press at x = 10 falls on the left border, and it leaves no trace, nor
    // does the right button. The two moves arrive as one, with the whole distance of (20, 10).
    play({motion(70, 70), button(SDL_MOUSEBUTTONDOWN, 10, 100), button(SDL_MOUSEBUTTONUP, 100, 100),
          button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONDOWN, 60, 190),
          motion(65, 190), motion(70, 185), button(SDL_MOUSEBUTTONUP, 70, 185)});
    EXPECT_EQ(witness->heard, "began(20,20) moved(20,10) ended(40,30) ");
}

TEST_F(DesktopInput, MinimisingIsTheBackgroundAndCancelsTheTouch)
{
    // The first minimising cancels the touch before the game goes to the background. The release
    // then has no touch to end, and the second minimising has none to cancel.
    play({button(SDL_MOUSEBUTTONDOWN, 100, 100), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_RESTORED), button(SDL_MOUSEBUTTONUP, 100, 100),
          windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(witness->heard, "began(100,200) cancelled background foreground background ");
}

TEST_F(DesktopInput, KeysGoToTheEditBoxUntilEscapeLeavesItAndThenEscapeIsBack)
{
    EditBox* box = EditBox::create({100, 50}, NineSlice::createWithFrameName("box"), "font.ttf", 20);
    witness->addChild(box);
    box->beginEditing();
    SDL_SetClipboardText("法师们");
    // The clipboard holds three characters of three UTF-8 bytes each, and the first backspace
    // removes a whole one. The backspace after the first escape no longer changes the text, and
    // only the second escape is noted as back.
    play({key(SDLK_v, KMOD_LCTRL), key(SDLK_BACKSPACE), key(SDLK_ESCAPE), key(SDLK_BACKSPACE), key(SDLK_ESCAPE)});
    EXPECT_EQ(box->getText(), "法师");
    EXPECT_EQ(witness->heard, "back ");
}

} // namespace
} // namespace pipwall
