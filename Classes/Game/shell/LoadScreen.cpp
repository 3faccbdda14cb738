/*
 * Builds the login screen and connects its inputs to the steps of the update and login roads. init
 * prepares the picture, a hidden bar and the status line; entering the scene registers the message
 * handlers and sends the first request. From then on replies, messages and answered alerts decide
 * which step runs next.
 */
#include "Game/shell/LoadScreen.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/shell/LoadingBar.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Director.h"
#include "framework/audio/ZrSound.h"
#include "framework/widgets/ZrProgressBar.h"

#include <map>

namespace pipwall {
namespace {

/// The title picture, from back to front: the scenery, then the five mages.
constexpr const char* TITLE_SKELETONS[] = {"loadingjing", "loadingfeng", "loadinglei",
                                           "loadingshui", "loadingtu",   "loadinghuo"};

} // namespace

LoadScreen* LoadScreen::shared()
{
    // The strong reference keeps the screen while it is out of the scene. After destroyShared the
    // next call builds a new one and runs init again.
    auto& screen = immortal<RefPtr<LoadScreen>>();
    if (!screen) {
        screen = makeRef<LoadScreen>();
        screen->init();
    }
    return screen;
}

void LoadScreen::destroyShared()
{
    immortal<RefPtr<LoadScreen>>().reset();
}

bool LoadScreen::init()
{
    ZrLayer::init();
    use("TP/Loading.plist");
    for (const char* name : TITLE_SKELETONS)
        addSkeletonFromFiles(this, name, "play", Play::Loop, {-1, static_cast<int>(GameLayer::winSize.height)});

    // addLoadingBar adds the bar and its frame as siblings, so they get a parent of their own that
    // setProcessVisible can hide as a whole.
    _progressNode = hidden(addNode(this));
    _progressBar = addLoadingBar(_progressNode);
    _statusLabel =
        addText(this, "", 45, COLOR_WHITE, _progressBar->getPosition() + Vec2{0, 3 * _progressBar->getHeight()});

    ZrSound::shared()->pushMusic("sound/zhujiemian_beijing.mp3");
    return true;
}

void LoadScreen::onEnter()
{
    ZrLayer::onEnter();
    // The handlers are registered before getPackageConfig starts the road, so that the messages it
    // leads to find them in place.
    observe(MSG_USER_CONNECTED, &LoadScreen::userLogin);
    observe(MSG_USER_NEED_CREATE, &LoadScreen::userCreate);
    observe(MSG_PLATFORM_LOGIN_OK, &LoadScreen::onPlatFormLoginSuccess);
    getPackageConfig();
}

// Cancelling any of the questions quits the game; confirming takes the step that is listed for it.
void LoadScreen::AlertViewButtDown(MyAlertView* alert)
{
    // The keys are strings, so an alert is matched by the text of its name and not by the address
    // of the constant.
    const std::map<std::string, void (LoadScreen::*)()> nextSteps = {
        {ALERT_REFETCH_CONFIG, &LoadScreen::getPackageConfig},
        {ALERT_UPDATE, &LoadScreen::doResUpdate},
        {ALERT_RECHECK, &LoadScreen::recheckChannel},
        {ALERT_SERVER_LIST, &LoadScreen::getServerList},
    };
    if (alert->buttTag == MyAlertView::TAG_CANCEL)
        exitGame();
    else if (const auto step = nextSteps.find(alert->alertName); step != nextSteps.end())
        (this->*step->second)();
}

void LoadScreen::setStatus(const std::string& text)
{
    _statusLabel->setString(text);
}

void LoadScreen::setProcessVisible(bool visible)
{
    _progressNode->setVisible(visible);
}

void LoadScreen::setProcess(float fraction)
{
    // Callers pass 0 to 1 and the bar runs to 100, so 0.25 is shown as 25.
    _progressBar->setProgress(fraction * 100);
}

void LoadScreen::exitGame()
{
    Director::shared().end();
}

} // namespace pipwall
