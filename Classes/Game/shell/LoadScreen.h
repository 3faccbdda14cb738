/*
 * Declares one class whose methods are spread over four source files and share its bar, status
 * line and account fields. Control moves by callbacks: a request names its handler, and the
 * handler starts the next step or raises a question that AlertViewButtDown answers. The sign-up
 * panel is a side branch that joins the login road again at getServerList.
 */
#pragma once

#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"
#include "Game/ScreenGameLayer/UI/common/PrintableFilter.h"
#include "engine/text/EditBox.h"
#include "framework/net/ZrResource.h"
#include "framework/net/ZrServerManager.h"
#include "framework/widgets/ZrLayer.h"

#include <string>

namespace pipwall {

class ZrProgressBar;

/// The screen of the login state. Each time it enters the scene it walks the update road (package configuration,
/// version, tables, resources) and then the login road (platform, server list, connection, login).
class LoadScreen : public ZrLayer, public MyAlertViewDelegate, public EditBoxDelegate {
public:
    static LoadScreen* shared();
    static void destroyShared();

    bool init() override;
    void onEnter() override;
    void AlertViewButtDown(MyAlertView* alert) override;

    /// Shows the sign-up panel, with empty boxes.
    void showRegsiter();
    // Both checks read their length limits from the game configuration, which must be loaded
    // before they are called.
    static bool validateUsername(const std::string& text);
    static bool validatePassword(const std::string& text);

    void editBoxTextChanged(EditBox* box, const std::string& text) override;
    void editBoxReturn(EditBox* box) override;

private:
    // The alerts' names
    static constexpr char ALERT_REFETCH_CONFIG[] = "refetchPackageConfig";
    // An alert's name is what AlertViewButtDown receives back, so a new question with a follow-up
    // step needs an entry in the table there.
    static constexpr char ALERT_VERSION_TOO_OLD[] = "versionTooOld";
    static constexpr char ALERT_UPDATE[] = "updateResource";
    static constexpr char ALERT_RECHECK[] = "recheckRes";
    static constexpr char ALERT_SERVER_LIST[] = "getServerList";

    // LoadScreen.cpp
    void setStatus(const std::string& text);
    void setProcessVisible(bool visible);
    void setProcess(float fraction);
    void exitGame();

    // LoadScreenUpdate.cpp
    void getPackageConfig();
    void onGetPackageConfig(ZrHttpStatus status, const std::string& body);
    void checkVersion();
    void checkDesignUpdate();
    void checkGameResUpdate();
    // From here on both channels share the same handlers. The current channel is not stored in
    // this class; the handlers ask ZrResource for it.
    void checkChannel(ResUpdateType channel);
    void recheckChannel();
    void onCheckResource(ResResult result, int totalBytes);
    void offerUpdate(int totalBytes);
    void doResUpdate();
    void onUpdateResourceProgress(int doneBytes, int totalBytes);
    void onUpdateResource(ResResult result);
    void onDesignReady();

    // LoadScreenLogin.cpp
    void showLogin();
    void onPlatFormLoginSuccess();
    void getServerList();
    void onUpdateServerList(ServerListResult result);
    // False when no server is selected or the selected one is under maintenance; no connection is
    // tried then.
    bool _checkServerAndConnect();
    void userLogin();
    void userCreate();

    // LoadScreenAccount.cpp
    void makeSignUpPanel();
    EditBox* addEditBox(Node* parent, int tag, Vec2 position);
    bool checkEnteredAccount();
    void regsiterBtnDown();
    void loginBtnDown();
    // Builds the address from _account and _password, so they must be filled from the boxes first.
    std::string accountAddress(const std::string& path) const;
    void onSignup(ZrHttpStatus status, const std::string& body);
    void onLoginSuccess(ZrHttpStatus status, const std::string& body);
    // Runs a short delay after a text change, scheduled by editBoxTextChanged.
    void updateEditBoxOnce() { _filter.writeBack(); }

    RefPtr<Label> _statusLabel;
    // Parent of the bar and its frame, hidden until a download starts.
    RefPtr<Node> _progressNode;
    RefPtr<ZrProgressBar> _progressBar;

    // Null until showRegsiter is first called. The three boxes below are set along with it and
    // stay null for as long.
    RefPtr<Node> _signUpPanel;
    RefPtr<EditBox> _accountBox;
    RefPtr<EditBox> _passwordBox;
    RefPtr<EditBox> _confirmationBox;
    // As they stood when the player confirmed
    std::string _account;
    std::string _password;
    // Takes in the text changes of all three boxes, since they share this screen as their
    // delegate.
    PrintableFilter _filter;
};

} // namespace pipwall
