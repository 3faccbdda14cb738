#pragma once

#include "Front.h"
#include "tools/drive/GameDriver.h"

#include <map>
#include <random>

namespace pipwall {

/// Taps, drags, types and moves the clock at random. Most touches aim at a control in front, and rather at one that
/// has seldom been touched, so that he gets everywhere. His draws are his own, apart from the game's.
class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, unsigned seed) : _game(game), _random(seed) {}

    /// One action, and a short pause or none.
    void act();

    /// How many actions each class of screen has had.
    const std::map<std::string, int>& visits() const { return _visits; }

private:
    void tapControl();
    void tapTwoControls();
    void tapCoveredControl();
    void tapAnywhere();
    void holdControl();
    void drag();
    void type();
    void jumpClock();
    void pressBack();
    void playProperly();

    Vec2 pickControl();
    Vec2 pickPoint();
    int between(int least, int most);

    template <class Range>
    const auto& pickFrom(const Range& range)
    {
        return range[between(0, static_cast<int>(std::size(range)) - 1)];
    }

    GameDriver& _game;
    std::mt19937 _random;
    Front _front;
    std::map<std::string, int> _visits;
    std::map<std::string, int> _touches; ///< by screen and picture
};

} // namespace pipwall
