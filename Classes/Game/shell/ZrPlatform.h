#pragma once

#include <json/forwards.h>

#include <string>

namespace pipwall {

/// What the game needs of the device's game platform and of its ad and analytics services. The answers come back
/// through ZrPlatformDelegate. Engine thread only.
class ZrPlatformImpl {
public:
    virtual ~ZrPlatformImpl() = default;

    virtual bool init() = 0;
    virtual void initPlatform() {}
    virtual void platformLogin() {}
    virtual void quitGame() {}

    virtual void initAds() = 0;
    /// Screens go through ZrPlatformDelegate::showAds, which also covers the wait.
    virtual void showAds(const std::string& positionId) = 0;

    virtual void recordEvent(const std::string& event) = 0;
    virtual void recordEventWIthLable(const std::string& event, const std::string& label) = 0;
    virtual void recordEventWithDic(const std::string& event, const Json::Value& parameters) = 0;

    /// The id under which the game server knows the player; empty until a platform login has succeeded.
    std::string getPlatformUniqueId() const { return _platformUniqueId; }
    virtual void setPlatformUniqueId(const std::string& /*accountId*/) {}

    bool getIsPlatformLogin() const { return _isPlatformLogin; }
    void setIsPlatformLogin(bool loggedIn) { _isPlatformLogin = loggedIn; }
    bool getPlatformInited() const { return _platformInited; }
    void setPlatformInited(bool inited) { _platformInited = inited; }

protected:
    std::string _platformUniqueId;

private:
    bool _isPlatformLogin = false;
    bool _platformInited = false;
};

class ZrPlatform {
public:
    static ZrPlatformImpl* shared();
};

} // namespace pipwall
