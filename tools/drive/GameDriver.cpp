/*
 * Runs the whole game inside the scene driver and lets callers wait for its requests, move its
 * clock and read its state. The scene driver is set up first, and launchGame() then takes the
 * frame size from the Director that it has prepared.
 */
#include "tools/drive/GameDriver.h"

#include "Game/data/GameModel.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/TutorialManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "host/desktop/Launch.h"

#include <stdexcept>

namespace pipwall {

GameDriver::GameDriver(HostOptions options) : SceneDriver(options.size.value_or(Window::DEFAULT_SIZE), options.draw)
{
    if (options.home.empty())
        options.home = _temporaryHome.emplace().path();
    _session = launchGame(options, Director::shared().getFrameSize());
}

// Defined here because the header only declares GameSession, and its unique_ptr needs the full
// type to delete it. The session goes before the temporary folder, as members are destroyed in
// reverse order.
GameDriver::~GameDriver() = default;

void GameDriver::settle()
{
    if (!stepUntil([this] { return !isWaitingForOutside(); }))
        throw std::runtime_error("a request is still under way");
}

void GameDriver::advanceClock(std::int64_t seconds)
{
    Clock::advance(seconds);
}

Json::Value GameDriver::state() const
{
    Json::Value state;
    const GameLayer* root = GameLayer::existingInstance();
    // Null while the game has no root layer.
    state["gameState"] = root ? Json::Value(root->gameState) : Json::Value();
    state["tutStep"] = TutorialManager::shared()->tutStep;
    state["tutOver"] = TutorialManager::shared()->tutOver;
    state["userData"] = JsonView(GameModel::shared()->userData).value();

    state["missing"] = Json::arrayValue;
    for (const std::string& asset : missingAssets())
        state["missing"].append(asset);
    state["messageBoxes"] = Json::arrayValue;
    for (const MessageBox& box : shownMessageBoxes())
        state["messageBoxes"].append(box.title + ": " + box.text);
    return state;
}

bool GameDriver::isWaitingForOutside() const
{
    // Also decides whether runFrame() sleeps before a frame.
    return !_hurried && _session->isWaitingForNetwork();
}

} // namespace pipwall
