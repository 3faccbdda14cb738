#pragma once

#include "Game/data/Tip.h"
#include "server_support/TestPlayers.h"
#include "tools/drive/GameDriver.h"

#include <gmock/gmock.h>

namespace pipwall {

class DesktopPlatform;

/// Plays the real game against its embedded server, in a home folder of its own. Ads take no time.
/// A test fails if the game has raised a message box, or has asked for an asset that is missing; while the art of a
/// new screen is being drawn, setting $PIPWALL_ALLOW_MISSING lets that pass.
///
///     TEST_F(MailTest, AGiftIsPaidOut)
///     {
///         play({server::pastTutorial(), server::withMail("gift", {.gold = 5})});
///         tap("mailBtn.png");
///         ...
///         EXPECT_EQ(user("user_gold"), before + 5);
///     }
class PlayTest : public testing::Test {
protected:
    using Edits = std::vector<server::PlayerEdit>;

    void TearDown() override;

    // Starting. A process runs the game once; `inEarlierRun` is the way to start it several times.

    /// Launches the game and plays up to the home screen. Without edits an empty home folder gives a new player.
    /// A player who is edited gets no activity popup and no announcement, unless `entryPopups` is set.
    void play(const Edits& edits = {});
    /// Only launches it: no frame has run yet.
    void launch();
    /// Steps to the home screen, and until its first requests are answered.
    void reachHome();
    /// Changes the saved player while the game is not running.
    void preparePlayer(const Edits& edits);
    /// Runs the function in a process of its own with the same home folder, and closes the game that it starts there.
    /// Only before this process has launched the game. Of what the function does, only failures and files come back.
    void inEarlierRun(const std::function<void()>& run);
    /// Returns to the login state and comes home again, so that the model is what the server has saved.
    void logInAgain();

    // Playing

    GameDriver& game() { return _game.value(); }
    /// Waits for the picture or the node, taps it, and waits for what that has asked of the server or the platform.
    void tap(const std::string& image) { tap(byImage(image)); }
    void tap(const NodeQuery& query);
    /// Steps until nothing has been under way for a few frames.
    void settle();
    void wait(float seconds);

    // Looking

    bool sees(const std::string& image) { return game().sees(byImage(image)); }
    bool seesText(const std::string& text) { return game().sees(byText(text)); }
    /// By the exact class of a screen, popup or overlay.
    bool isOpen(const std::string& className) { return game().sees(byClass(className)); }
    /// The texts on the screen inside such a node, in drawing order.
    std::vector<std::string> textsIn(const std::string& className);
    /// A number of the player's model, such as "user_gold".
    static int user(const std::string& key);
    /// Saves the screen as NAME.png in the folder $PIPWALL_SHOTS, if that is set.
    void shot(const std::string& name);

    // Behind the scenes

    /// To script its answers.
    DesktopPlatform& platform();
    /// The parameters with which the game has sent the platform that command, oldest first.
    std::vector<std::string> sent(const std::string& command) const;
    /// The analytics events since the last call, oldest first; a label follows its event after a space.
    std::vector<std::string> takeEvents() { return std::exchange(_events, {}); }
    /// Has every ad from now on fail.
    void failAds();
    /// Changes the player on the running server. The game hears of mails at once, of the rest at its next login.
    void editPlayer(const server::PlayerEdit& edit);
    /// The name under which the server knows the player of this home folder.
    std::string account() const;

    // To set before the launch

    /// Has the home folder's settings point that one endpoint, such as "gameServer", away from the embedded server.
    void useEndpoint(const std::string& name, const std::string& url);

    HostOptions options{.home = {}, .server = {}, .size = {}, .seed = 1};
    bool entryPopups = false;

    PlayTest();

private:
    void noteCommand(const std::string& command, const std::string& parameter);

    TemporaryFolder _home;
    std::vector<std::pair<std::string, std::string>> _sent;
    std::vector<std::string> _events;
    std::optional<GameDriver> _game;
};

} // namespace pipwall
