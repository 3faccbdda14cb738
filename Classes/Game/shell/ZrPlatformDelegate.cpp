/*
 * Takes the platform's answers as pairs of command and parameter, and turns them into flags on
 * ZrPlatform and posted messages. An ad request covers the screen with a loading dialog, which the
 * answer takes down again. A login ends in onLoginSucceeded or onLoginFailed, either directly or,
 * when the platform sends a token, after the game server has replied over HTTP.
 */
#include "Game/shell/ZrPlatformDelegate.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/PlatformLoadingDialog.h"
#include "Game/shell/Settings.h"
#include "Game/shell/ZrPlatform.h"
#include "engine/core/Immortal.h"
#include "framework/audio/ZrSound.h"
#include "framework/core/ZrData.h"
#include "framework/core/ZrString.h"
#include "framework/net/ZrHttp.h"

#include <map>

namespace pipwall {

ZrPlatformDelegate* ZrPlatformDelegate::shared()
{
    return &immortal<ZrPlatformDelegate>();
}

void ZrPlatformDelegate::onAndroidCallC(const std::string& command, const std::string& parameter)
{
    // The keys must match the Java side's spelling exactly. The entries capture the parameter by
    // reference, which holds because the chosen one runs before this method returns.
    const std::map<std::string, std::function<void()>> answers = {
        {"showAdsSuccess", [&] { showAdsSuccess(parameter); }},
        {"showAdsFailed", [&] { showAdsFailed(); }},
        {"platformLoginSuc", [&] { onLoginSucceeded(parameter); }},
        {"platformLoginFail", [&] { onLoginFailed(); }},
        {"onPlatformInited", [&] { onPlatformInited(); }},
        {"sendAccessTokenUC", [&] { onPlatformGotAuthCodeUC(parameter); }},
    };
    if (const auto answer = answers.find(command); answer != answers.end())
        answer->second();
}

void ZrPlatformDelegate::showAds(const std::string& positionId)
{
    // The dialog has to exist before its text is set, since setLoadingTips does nothing without
    // one.
    loadingStart();
    setLoadingTips(tipText(Tip::AdLoading));
    ZrSound::shared()->pauseMusic();
    ZrPlatform::shared()->showAds(positionId);
}

void ZrPlatformDelegate::showAdsSuccess(const std::string& positionId)
{
    LoadingEnd();
    ZrSound::shared()->resumeMusic();
    // Sent last, when the dialog is gone and the music is back. The position id tells listeners
    // which ad was watched.
    ZrMessageManager::shared()->postMessage(MSG_SHOW_ADS_OK, positionId);
}

void ZrPlatformDelegate::showAdsFailed()
{
    showToast(Tip::AdFailed);
    LoadingEnd();
}

void ZrPlatformDelegate::loadingStart()
{
    // A second start keeps the dialog that is already up; one that has left the scene is replaced.
    if (_loadingDialog && _loadingDialog->getParent())
        return;
    _loadingDialog = createObject<PlatformLoadingDialog>();
    GameLayer::instance()->addChild(_loadingDialog, RootZ::AdLoading);
}

void ZrPlatformDelegate::LoadingEnd()
{
    // The member is emptied first, so a second call finds null and does nothing.
    if (PlatformLoadingDialog* dialog = std::exchange(_loadingDialog, nullptr))
        dialog->removeFromParent();
}

void ZrPlatformDelegate::setLoadingTips(const std::string& text)
{
    if (_loadingDialog)
        _loadingDialog->setTips(text);
}

void ZrPlatformDelegate::onPlatformInited()
{
    // The flag is set before the message goes out, so a listener that asks for it gets the new
    // value.
    ZrPlatform::shared()->setPlatformInited(true);
    ZrMessageManager::shared()->postMessage(MSG_PLATFORM_INITED);
}

void ZrPlatformDelegate::onLoginSucceeded(const std::string& accountId)
{
    // The flag and the id are both in place before listeners hear of the login.
    ZrPlatform::shared()->setIsPlatformLogin(true);
    ZrPlatform::shared()->setPlatformUniqueId(accountId);
    ZrMessageManager::shared()->postMessage(MSG_PLATFORM_LOGIN_OK);
}

void ZrPlatformDelegate::onLoginFailed()
{
    // No message is posted for a failure; the root layer's flag is all that reports it.
    ZrPlatform::shared()->setIsPlatformLogin(false);
    GameLayer::instance()->set_needChangGameState(true);
}

void ZrPlatformDelegate::onPlatformGotAuthCodeUC(const std::string& token)
{
    // The token becomes part of a query, so it is escaped; a "&" in it would otherwise end the
    // value early.
    ZrHttp::shared()->http(
        {.url = Settings::shared().gameServerBase + "aliLoginAuth?sid=" + ZrEscape(token),
         .onResult = [this](ZrHttpStatus status, const std::string& body) { onGotServerAuthResultUC(status, body); }});
}

void ZrPlatformDelegate::onGotServerAuthResultUC(ZrHttpStatus status, const std::string& body)
{
    // A status other than HTTP_STATUS_OK and a body that does not parse both become null, so the
    // one condition below handles them like a refusal by the server.
    const ZrData reply = status == HTTP_STATUS_OK ? zr_json_load(body).value_or(ZrNull{}) : ZrNull{};
    // Success takes an "ecode" of 0 and an "accountId" that is a text; a number there counts as a
    // failed login.
    if (reply["ecode"] == ZrData(0) && reply["accountId"].isText())
        onLoginSucceeded(reply["accountId"].asText());
    else
        onLoginFailed();
}

} // namespace pipwall
