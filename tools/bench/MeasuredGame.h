#pragma once

#include "server_support/TestPlayers.h"
#include "tools/drive/GameDriver.h"

namespace pipwall::bench {

/// Saves a far-advanced player in a home folder, who has seen the day's notices.
void saveVeteran(const std::string& home);

/// The real game as the desktop runs it, with its pictures drawn and its sounds mixed, though unseen and unheard.
class MeasuredGame {
public:
    using Action = std::function<void()>;

    /// Launches it. Nothing has been drawn yet.
    explicit MeasuredGame(const std::string& home);
    ~MeasuredGame();

    /// Its frames are neither drawn nor timed.
    GameDriver& driver() { return _driver; }

    /// Draws a frame, after the input that the action stands for. Both are timed, to the last pixel.
    void drawFrame(const Action& input = {});
    /// Draws frames until the node is on the screen.
    void drawUntil(const NodeQuery& query);
    /// Draws frames for that much of the game's time.
    void drawFor(float seconds);
    /// Waits for the node, and taps it in two drawn frames.
    void tap(const NodeQuery& query);

    /// The milliseconds of each frame that is drawn meanwhile.
    std::vector<double> frameTimesOf(const Action& play);

private:
    Window _window;
    GameDriver _driver;
    std::vector<double> _frameTimes;
};

} // namespace pipwall::bench
