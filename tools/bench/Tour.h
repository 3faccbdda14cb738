#pragma once

#include "MeasuredGame.h"

namespace pipwall::bench {

/// Walks the veteran through the game. Every walk begins and ends on the world page of the home screen.
class Tour {
public:
    /// Plays up to the home screen.
    explicit Tour(MeasuredGame& game);

    /// Every page and popup of the home screen, then a battle and its popups. Returns the milliseconds of every frame
    /// from each opening until its animations have ended.
    std::vector<double> openEveryScreen();
    /// Swipes through the pages and back, then through the maps and back.
    void page();
    /// Plays a whole battle on the map that lies so many below the newest. Only a few of its frames are drawn.
    void fight(int mapsBack);

private:
    void watch(const MeasuredGame::Action& open);
    void openPages();
    void openHomePopups();
    void openBattlePopups();
    void swipe(Vec2 way, int times);
    void returnHome();

    MeasuredGame& _game;
    std::vector<double> _openingFrames;
};

} // namespace pipwall::bench
