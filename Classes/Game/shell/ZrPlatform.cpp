/*
 * Carries the game's platform requests over the Java bridge, each as a named command with at most
 * one text parameter. Requests return nothing; the answers reach ZrPlatformDelegate, which then
 * sets the login and start-up flags kept here.
 */
#include "Game/shell/ZrPlatform.h"

#include "Game/shell/GameLayer.h"
#include "engine/core/Immortal.h"
#include "framework/platform/JavaBridge.h"

namespace pipwall {
namespace {

/// Each operation is one command over the Java bridge, whoever stands at its other end.
class ZrPlatformAndroid : public ZrPlatformImpl {
public:
    // A virtual call in a constructor goes no further than this class; the qualified name makes
    // that plain.
    ZrPlatformAndroid() { ZrPlatformAndroid::init(); }

    bool init() override
    {
        setIsPlatformLogin(false);
        setPlatformInited(false);
        return true;
    }

    void initPlatform() override { cpCallJavaSimple("initPlatform"); }
    void platformLogin() override { cpCallJavaSimple("platformLogin"); }
    void quitGame() override { cpCallJavaSimple("PlatformQuitGame"); }
    // Account "1234" becomes "ANDUC_1234", the form in which getPlatformUniqueId returns it.
    void setPlatformUniqueId(const std::string& accountId) override { _platformUniqueId = "ANDUC_" + accountId; }

    void initAds() override { cpCallJavaSimple("requestAdsPemission"); }
    void showAds(const std::string& positionId) override
    {
        // The bridge takes a single parameter, so both values are joined: the user id first, then
        // the position id.
        const std::string userId = std::to_string(GameLayer::instance()->get_userId());
        cpCallJavaSimple("showRewardAds", userId + JAVA_FIELD_SEPARATOR + positionId);
    }

    void recordEvent(const std::string& event) override { cpCallJavaSimple("recordEvent", event); }
    void recordEventWIthLable(const std::string& event, const std::string& label) override
    {
        // Joined in the same way, the event before its label.
        cpCallJavaSimple("recordEventWIthLable", event + JAVA_FIELD_SEPARATOR + label);
    }
    // The Java side has no command for it.
    void recordEventWithDic(const std::string& /*event*/, const Json::Value& /*parameters*/) override {}
};

} // namespace

ZrPlatformImpl* ZrPlatform::shared()
{
    return &immortal<ZrPlatformAndroid>();
}

} // namespace pipwall
