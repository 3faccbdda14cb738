#pragma once

#include "framework/widgets/ZrLayer.h"

#include <string>

namespace pipwall {

class Scene;

enum GameState : int { GAME_STATE_LOGIN = 0, GAME_STATE_MAIN = 3, GAME_STATE_LOADING = 4 };

enum LoginReason : int { LOGIN_REASON_NONE = 0, LOGIN_REASON_OTHER_DEVICE = 1 };

/// The z orders of the root layer's children.
namespace RootZ {
enum : int { Screen = 0, Popup = 2, Description = 10, Overlay = 100, Alert = 101, AdLoading = 1000 };
}

/// Who is asked about a touch first: the lowest.
namespace TouchPriority {
enum : int { TutorialControl = -10000, Overlay = -9999, Popup = -999 };
}

/// The root of everything that the player sees after the logos. It switches between the game states, and holds the few
/// values that the whole game reads from one place.
class GameLayer : public ZrLayer {
public:
    /// The first use enters GAME_STATE_LOGIN. The layer lives as long as the process.
    static GameLayer* instance();
    /// Null while the logos are showing.
    static GameLayer* existingInstance();
    static Scene* scene();

    bool init() override;

    /// Discards every child and shows the state's screen. A value that is no state is only stored.
    void setGameState(int state);
    static void deleteGameData();
    static void removeAllResCache();

    int get_userId() const { return _userId; }
    void set_userId(int userId) { _userId = userId; }
    std::string get_serverID() const { return _serverID; }
    void set_serverID(std::string id) { _serverID = std::move(id); }
    std::string get_serverName() const { return _serverName; }
    void set_serverName(std::string name) { _serverName = std::move(name); }

    /// True asks for a return to the login state, which is made at the end of the next visit.
    bool get_needChangGameState() const { return _needChangGameState; }
    void set_needChangGameState(bool need) { _needChangGameState = need; }
    int getLoginReson() const { return _loginReson; }
    void setLoginReson(int reason) { _loginReson = reason; }

    float get_cover_hour() const { return _coverHour; }
    void set_cover_hour(float hour) { _coverHour = hour; }
    int get_isShowDisAlert() const { return _isShowDisAlert; }
    void set_isShowDisAlert(int show) { _isShowDisAlert = show; }

    /// Vibrates, and rocks the whole screen.
    void createShake();
    /// The window's height over its width.
    static float getScreenProportion();
    void disConnectAlert() {}

    void visit(Renderer& renderer, const Transform& parentToWorld) override;
    void onBackKey() override;

    /// In design points.
    static inline Size winSize;
    int gameState = GAME_STATE_LOGIN;

private:
    void discardChildren();
    void enterLogin();
    void enterLoading();
    void enterMain();

    std::string _serverID;
    std::string _serverName;
    int _userId = 0;
    bool _needChangGameState = false;
    int _loginReson = LOGIN_REASON_NONE;
    float _coverHour = 0;
    int _isShowDisAlert = 0;
};

} // namespace pipwall
