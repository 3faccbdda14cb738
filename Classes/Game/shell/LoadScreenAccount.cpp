// The sign-up panel, for accounts that the game server keeps itself.
#include "Game/shell/LoadScreen.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/AccountManager.h"
#include "Game/shell/Settings.h"
#include "engine/render/NineSlice.h"
#include "framework/core/ZrString.h"
#include "framework/net/ZrHttp.h"
#include "framework/platform/ZrDevice.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace pipwall {
namespace {

// A wait is closed by the key it was opened with, so the sign-up and login waits can overlap
// without closing each other.
constexpr char WAIT_SIGN_UP[] = "http_signUp";
constexpr char WAIT_LOGIN[] = "http_userLogin";

// The tag ties a box to its placeholder, and addEditBox also uses it to decide whether the text is
// hidden.
enum BoxTag { TAG_ACCOUNT = 3, TAG_PASSWORD = 4, TAG_CONFIRMATION = 5 };

using TipTable = std::map<int, Tip>;

const TipTable PLACEHOLDERS = {{TAG_ACCOUNT, Tip::AccountPlaceholder},
                               {TAG_PASSWORD, Tip::PasswordPlaceholder},
                               {TAG_CONFIRMATION, Tip::ConfirmPasswordPlaceholder}};

// The codes belong to the single request: 100 means an invalid account here but a network error in
// LOGIN_REFUSALS, so the tables cannot be merged.
const TipTable SIGN_UP_REFUSALS = {{100, Tip::InvalidAccount}, {101, Tip::InvalidAccount}, {102, Tip::InvalidPassword},
                                   {103, Tip::AccountTaken},   {104, Tip::NetworkError},   {105, Tip::InvalidDevice},
                                   {106, Tip::NetworkError},   {107, Tip::NetworkError},   {108, Tip::TooManyAccounts}};

const TipTable LOGIN_REFUSALS = {{100, Tip::NetworkError}, {101, Tip::UnknownAccount}, {102, Tip::WrongPassword}};

void resetPlaceholder(EditBox* box)
{
    if (const auto tip = PLACEHOLDERS.find(box->getTag()); tip != PLACEHOLDERS.end())
        box->setPlaceholder(tipText(tip->second));
}

/// Whether the reply is the result code 0. A refusal that has a tip is shown to the player.
bool wasAccepted(ZrHttpStatus status, const std::string& body, const TipTable& refusals)
{
    // std::from_chars does not skip white space, so the start is found by hand. For a blank body
    // the search gives npos, which std::min turns into the body's size; the range is then empty
    // and the parse fails.
    const std::size_t start = std::min(body.find_first_not_of(" \t\r\n"), body.size());
    int code = 0;
    // Parsing stops at the first character that is not part of the number, so "103\n" gives 103. A
    // failed request or a body without a leading number is refused with no tip.
    if (status != HTTP_STATUS_OK ||
        std::from_chars(body.data() + start, body.data() + body.size(), code).ec != std::errc())
        return false;
    if (const auto refusal = refusals.find(code); refusal != refusals.end())
        showAlert(tipText(refusal->second));
    return code == 0;
}

// Compares with ASCII ranges because the bytes of multi-byte characters can be negative as char,
// which std::isalnum does not accept.
bool isLetterOrDigit(char byte)
{
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

} // namespace

void LoadScreen::showRegsiter()
{
    // The panel is built on first use and kept, so the loop below has to clear what an earlier
    // visit left in the boxes.
    if (!_signUpPanel)
        makeSignUpPanel();
    for (EditBox* box : {_accountBox, _passwordBox, _confirmationBox}) {
        box->setText("");
        resetPlaceholder(box);
    }
    _signUpPanel->setVisible(true);
}

void LoadScreen::makeSignUpPanel()
{
    _signUpPanel = addNode(this);
    Sprite* background = addSprite(_signUpPanel, "yonghu_zhuceditu.png", winCenter());
    addSprite(background, "tongyong_youxilogo.png", topOf(background) + Vec2{0, 130});

    _accountBox = addEditBox(background, TAG_ACCOUNT, {560, 1065});
    _passwordBox = addEditBox(background, TAG_PASSWORD, {560, 840});
    _confirmationBox = addEditBox(background, TAG_CONFIRMATION, {560, 665});

    addButton(background, "yonghu_quedinganniu.png", {this, &LoadScreen::regsiterBtnDown},
              bottomOf(background) + Vec2{0, 400});
    addButton(background, CLOSE_BUTTON, {this, &LoadScreen::showLogin}, topRightOf(background) - Vec2{50, 50});
}

EditBox* LoadScreen::addEditBox(Node* parent, int tag, Vec2 position)
{
    EditBox* box =
        EditBox::create({360, 80}, NineSlice::createWithFrameName("yoghu_shuruwenzikuang.png"), GAME_FONT, 50);
    box->setFontColor(COLOR_BROWN);
    box->setInputMode(EditBox::InputMode::EmailAddress);
    // Hides the typed text in both password boxes and leaves the account readable.
    box->setPassword(tag != TAG_ACCOUNT);
    box->setDelegate(this);
    return place(parent, tagged(tag, box), position);
}

bool LoadScreen::validateUsername(const std::string& text)
{
    // Both limits are inclusive; with 6 and 12 configured, "abc12" is too short and "abc123"
    // passes. The length counts bytes, which equals characters here because a name with anything
    // but ASCII letters and digits is refused. std::ssize keeps the comparison with asInt signed.
    return !text.empty() && std::ssize(text) >= gameConfig("minAccountNumberLength").asInt() &&
           std::ssize(text) <= gameConfig("maxAccountNumberLength").asInt() &&
           std::ranges::all_of(text, isLetterOrDigit);
}

bool LoadScreen::validatePassword(const std::string& text)
{
    // There is no upper limit and no restriction on the characters. The length is in bytes, so a
    // character of three UTF-8 bytes counts as three.
    return !text.empty() && std::ssize(text) >= gameConfig("minPasswordLength").asInt();
}

// Tests the stored copies and not the boxes, so loginBtnDown can use it right after a sign-up.
// When both values are bad, the account is the one reported.
bool LoadScreen::checkEnteredAccount()
{
    if (validateUsername(_account) && validatePassword(_password))
        return true;
    showAlert(tipText(validateUsername(_account) ? Tip::InvalidPassword : Tip::InvalidAccount));
    return false;
}

std::string LoadScreen::accountAddress(const std::string& path) const
{
    // The values are escaped one by one, since a raw & inside a password would start a new query
    // field. The path is followed by a complete query, so callers can append more fields with &.
    return Settings::shared().gameServerBase + path + "?account=" + ZrEscape(_account) +
           "&password=" + ZrEscape(_password);
}

void LoadScreen::regsiterBtnDown()
{
    // The copies are taken once. The request, the reply handler and the login that follows use
    // them, so typing while the request is under way changes nothing.
    _account = _accountBox->getText();
    _password = _passwordBox->getText();
    if (!checkEnteredAccount())
        return;
    // The confirmation is compared last, so a password that breaks the rules is reported as such
    // before any difference is.
    if (_password != _confirmationBox->getText()) {
        showAlert(tipText(Tip::PasswordsDiffer));
        return;
    }
    WaitForNetwork::addWaitForNetWork(WaitForNetwork::USUAL_DELAY, WAIT_SIGN_UP);
    ZrHttp::shared()->http({.url = accountAddress("signUp") + "&deviceId=" + ZrEscape(ZrGetDeviceIDLegally()),
                            .onResult = {this, &LoadScreen::onSignup}});
}

// Handles the sign-up reply and, if it was accepted, logs in with the same account without another
// press.
void LoadScreen::onSignup(ZrHttpStatus status, const std::string& body)
{
    if (wasAccepted(status, body, SIGN_UP_REFUSALS)) {
        AccountManager::shared()->signupSuccess(_account, _password);
        showToast(Tip::SignUpDone);
        loginBtnDown();
    }
    // Closed after loginBtnDown has opened its own wait, so there is no gap between the two
    // requests. A refused sign-up reaches this line as well.
    WaitForNetwork::closeWaitForNetwork(WAIT_SIGN_UP);
}

void LoadScreen::loginBtnDown()
{
    if (!checkEnteredAccount())
        return;
    WaitForNetwork::addWaitForNetWork(WaitForNetwork::USUAL_DELAY, WAIT_LOGIN);
    ZrHttp::shared()->http({.url = accountAddress("login"), .onResult = {this, &LoadScreen::onLoginSuccess}});
}

void LoadScreen::onLoginSuccess(ZrHttpStatus status, const std::string& body)
{
    // Closed before the result is looked at, so a refusal does not leave the wait open;
    // getServerList opens another one.
    WaitForNetwork::closeWaitForNetwork(WAIT_LOGIN);
    if (!wasAccepted(status, body, LOGIN_REFUSALS))
        return;
    AccountManager::shared()->signinSuccess(_account, _password);
    getServerList();
}

// Hands the change to the filter and leaves the writing back to updateEditBoxOnce, which runs
// after the delay.
void LoadScreen::editBoxTextChanged(EditBox* box, const std::string& text)
{
    _filter.textChanged(box, text);
    scheduleOnce(&LoadScreen::updateEditBoxOnce, PrintableFilter::DELAY_SECONDS);
}

void LoadScreen::editBoxReturn(EditBox* box)
{
    // A box left empty gets its placeholder again; one with text is not touched.
    if (box->getText().empty())
        resetPlaceholder(box);
}

} // namespace pipwall
