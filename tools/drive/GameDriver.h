#pragma once

#include "host/desktop/HostOptions.h"
#include "tools/drive/SceneDriver.h"
#include "tools/drive/TemporaryFolder.h"

#include <json/value.h>

namespace pipwall {

class GameSession;

/// The real game with its embedded server, launched and stepped by hand. One to a process.
///
///     GameDriver game({.seed = 7});
///     game.tap(byImage("okBtn.png"));
///     game.waitUntilGone(byClass("MyAlertView"));
class GameDriver final : public SceneDriver {
public:
    /// Without a home folder it plays in a temporary one, as a new player.
    explicit GameDriver(HostOptions options = {});
    ~GameDriver() override;

    GameSession& session() { return *_session; }

    /// Steps until no request is under way.
    void settle();
    /// While hurried, it acts as if no request were under way: for tests that hold a reply back on purpose.
    void setHurried(bool hurried) { _hurried = hurried; }
    /// Moves the wall clock of the game and of the embedded server.
    void advanceClock(std::int64_t seconds);
    /// "gameState", "tutStep", "tutOver", "userData", "missing" and "messageBoxes".
    Json::Value state() const;

private:
    bool isWaitingForOutside() const override;

    std::optional<TemporaryFolder> _temporaryHome;
    std::unique_ptr<GameSession> _session;
    bool _hurried = false;
};

} // namespace pipwall
