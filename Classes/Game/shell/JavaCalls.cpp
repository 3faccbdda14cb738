/*
 * Carries named commands between the game and the Java side. Outgoing functions pass a fixed
 * command name to cpCallJavaSimple, with at most one string beside it, and the two vibrations
 * first ask for the player's shake setting. Incoming commands enter at receiveJavaCall and, apart
 * from the network state, reach ZrPlatformDelegate through ZrAsync.
 */
#include "Game/shell/JavaCalls.h"

#include "Game/data/GameStatic.h"
#include "Game/net/GameNetController.h"
#include "Game/shell/ZrPlatformDelegate.h"
#include "framework/core/ZrAsync.h"
#include "framework/platform/JavaBridge.h"

namespace pipwall {
namespace {

void vibrateIfWanted(const std::string& command)
{
    if (GameStatic::shared()->getIsShakeOn())
        cpCallJavaSimple(command);
}

void handleOnEngineThread(const std::string& command, const std::string& parameter)
{
    ZrPlatformDelegate::shared()->onAndroidCallC(command, parameter);
}

} // namespace

void receiveJavaCall(const std::string& command, const std::string& parameter)
{
    if (command == "netStateChanged")
        GameNetController::shared()->setNetState(parameter);
    else
        ZrAsync::shared()->RunForPlatformDelegate(handleOnEngineThread, command, parameter);
}

void vibrateShot()
{
    vibrateIfWanted("vibrateShot");
}

void sysTermVibrate()
{
    vibrateIfWanted("sysTermVibrate");
}

void showRewardAds(const std::string& parameter)
{
    cpCallJavaSimple("showRewardAds", parameter);
}

void showInterstitialAds()
{
    cpCallJavaSimple("showInterstitialAds");
}

void JtOpenUrl(const std::string& address)
{
    cpCallJavaSimple("OpenUrl", address);
}

void flurryRecord(const std::string& event, const std::string& parameters)
{
    // Both values travel in the one parameter string, the event first, so an event that contained
    // the separator could not be told from its parameters.
    cpCallJavaSimple("flurryRecord", event + JAVA_FIELD_SEPARATOR + parameters);
}

void marketDetail()
{
    cpCallJavaSimple("marketDetail");
}

} // namespace pipwall
