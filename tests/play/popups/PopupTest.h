#pragma once

#include "play_support/PlayTest.h"

namespace pipwall {

/// Plays a player who is past the tutorial, and reaches the popups as that player would.
class PopupTest : public PlayTest {
protected:
    // The buttons of the home screen's side menu.
    static constexpr char SIGN_IN[] = "zhujiemian_qiridengluanniu.png";
    static constexpr char ACHIEVEMENTS[] = "chengjiu_gongnenganniu.png";
    static constexpr char MAIL[] = "zhujiemian_youjiananniu.png";
    static constexpr char SPECIAL_BATTLES[] = "zhujiemian__huodongfubenanniu.png";

    static constexpr char CLOSE[] = "tongyong_guanbianniu.png";
    static constexpr char CONFIRM[] = "sureBtn.png";

    using Texts = std::vector<std::string>;

    /// Past the tutorial, with an empty mailbox.
    static server::PlayerEdit veteran();

    void openFromMenu(const std::string& button);
    /// Whether a button of the side menu, or of an open popup, carries a red point.
    bool hasRedPoint(const std::string& button);
    int countOf(const NodeQuery& query);
    /// The texts of that class of popup or row which contain the part, from the top of the screen down.
    Texts textsFromTop(const std::string& className, const std::string& part);
    /// Expects the rewards popup, closes it, and returns the amounts that it showed.
    Texts confirmRewards();
    /// Plays a battle that has been asked for, and returns to the home screen.
    void playBattle();

private:
    void showMenu();
};

} // namespace pipwall
