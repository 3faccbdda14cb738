#pragma once

#include "Game/data/AdPosition.h"
#include "engine/core/Ref.h"
#include "framework/net/HttpTransfer.h"

#include <string>

namespace pipwall {

class PlatformLoadingDialog;

/// Turns the platform's answers into state and messages, and runs the rewarded-ad flow.
/// Any thread may call `shared`; everything else belongs to the engine's thread.
class ZrPlatformDelegate {
public:
    static ZrPlatformDelegate* shared();

    /// Covers the screen until the ad is over. One that was watched posts MSG_SHOW_ADS_OK with the position's id.
    void showAds(AdPosition position) { showAds(adPositionId(position)); }
    void showAds(const std::string& positionId);

    /// The one entry for the platform's answers. Unknown commands are ignored.
    void onAndroidCallC(const std::string& command, const std::string& parameter);

    void showAdsSuccess(const std::string& positionId);
    void showAdsFailed();
    void onLoginFailed();
    /// Has the game server check the platform's access token.
    void onPlatformGotAuthCodeUC(const std::string& token);
    void onGotServerAuthResultUC(ZrHttpStatus status, const std::string& body);

    void loadingStart();
    void LoadingEnd();
    void setLoadingTips(const std::string& text);

private:
    void onLoginSucceeded(const std::string& accountId);
    void onPlatformInited();

    WeakRef<PlatformLoadingDialog> _loadingDialog;
};

} // namespace pipwall
