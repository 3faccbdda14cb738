#pragma once

#include "Game/ScreenGameLayer/UI/common/SharedFrames.h"
#include "tools/drive/GameDriver.h"

namespace pipwall {

NodeQuery byButton(const std::string& image);
/// The texts that a node and its children show, in drawing order.
std::vector<std::string> textsOn(Node* node);
bool hasRedPoint(const NodeInfo& button);

/// The home screen as a bot's eyes and finger know it. It has no way to the game's data.
class Screen {
public:
    /// In the order of the tabs.
    enum class Page { Welfare, Talents, World, Mages, Equipment };

    explicit Screen(GameDriver& game) : _game(game) {}

    GameDriver& game() const { return _game; }
    void wait(float seconds);

    /// Taps, and waits for what that has asked of the server. Throws std::runtime_error if the answer is an alert.
    void press(const NodeInfo& button);
    /// Waits for the button first.
    void press(const std::string& image);
    bool pressIfShown(const std::string& image);
    bool pressIfMarked(const std::string& image);
    /// Confirms and closes whatever lies over the pages.
    void closePopups();

    void open(Page page);
    /// Turns to the page only if its tab has a red point.
    bool openIfMarked(Page page);
    void openSideMenu();

    int gold() const { return topBarAmount(0); }
    int diamonds() const { return topBarAmount(1); }
    int power() const { return topBarAmount(2); }

private:
    int topBarAmount(int place) const;
    void rejectAlert() const;

    GameDriver& _game;
};

} // namespace pipwall
