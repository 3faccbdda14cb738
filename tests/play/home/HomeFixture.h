#pragma once

#include "Game/ScreenGameLayer/UI/MainLayer/MainLayerParts.h"
#include "Game/ScreenGameLayer/UI/common/SharedFrames.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "play_support/PlayTest.h"

namespace pipwall {

inline constexpr char SURE[] = "alertSure.png";
inline constexpr char CANCEL[] = "alertCancle.png";

/// Plays on the home screen.
class HomeTest : public PlayTest {
protected:
    /// A player past the tutorial, with these edits on top, who has turned to that page.
    void playOn(MainTab tab, Edits edits = {});
    void openTab(MainTab tab);
    /// The tab of the one page that is drawn.
    int shownPage();

    /// The buttons with that picture, in drawing order.
    std::vector<NodeInfo> buttons(const std::string& image);
    /// Taps one of them.
    void press(const std::string& image, std::size_t index = 0);
    /// Presses a button that is to show the tip, and to ask nothing of the server.
    void expectRefusal(const std::string& image, Tip tip, std::size_t index = 0);
    /// Confirms the rewards popup, or that of a box once it has opened.
    void takeRewards();
    /// Moves the wall clock, and lets the countdowns notice.
    void skipTime(int seconds);

    bool isGray(const std::string& image, std::size_t index = 0);
    bool hasRedPoint(const std::string& image, std::size_t index = 0);
    bool tabHasRedPoint(MainTab tab);
    std::vector<std::string> pageTexts() { return textsIn("MainPage"); }
    /// Whether the top bar shows the model's gold, diamonds and power.
    testing::AssertionResult isTopBarCurrent();

    static int config(const char* key) { return gameConfig(key).asInt(); }
    static GameModel& model() { return *GameModel::shared(); }
};

} // namespace pipwall
