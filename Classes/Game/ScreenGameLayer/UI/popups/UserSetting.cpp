/*
 * Builds the player's page and handles its controls. Each switch starts from its stored setting,
 * and a tap goes through flip, which stores the new state before the handler applies it to sound
 * or shaking. Gift codes pass through a filter while they are typed and are checked locally before
 * they go to the server. Changes made elsewhere, such as a new photo or an accepted code, come
 * back as messages that are observed from onEnter on.
 */
#include "Game/ScreenGameLayer/UI/popups/UserSetting.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/ScreenGameLayer/UI/popups/PhotoChooseLayer.h"
#include "Game/ScreenGameLayer/UI/popups/ShowRewardsLayer.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "engine/files/UserDefaults.h"
#include "engine/render/NineSlice.h"
#include "framework/audio/ZrSound.h"
#include "framework/platform/ZrShare.h"

namespace pipwall {
namespace {

constexpr int SHARE_TARGET = 2;

/// Turns a switch over and stores it. Returns whether it is on now.
bool flip(bool& isOn, const char* key, ZrButton* button)
{
    // isOn refers to the page's own field, so the field, the button and the stored value change
    // together. Flushing at once keeps the choice even if the game is ended soon after.
    isOn = !isOn;
    button->setStatus(isOn);
    UserDefaults::shared().setBool(key, isOn);
    UserDefaults::shared().flush();
    return isOn;
}

} // namespace

bool UserSetting::init()
{
    if (!UIPopup::init())
        return false;
    _frame = addPicture(this, "gerenzhuye_dikuang.png", winCenter());
    const float middle = _frame->getWidth() / 2;

    addAvatar();
    addText(_frame, tipText(Tip::UserId, GameLayer::instance()->get_userId()), 45, COLOR_WHITE, {middle + 100, 1270});
    // A long name is made smaller to fit into a width of 560.
    shrunkTo(560, addText(_frame, GameModel::shared()->getUserName(), 60, COLOR_CREAM, {middle + 100, 1385}));

    // The returned state fills the field that flip turns over. If the two differed, the first tap
    // would store the state that is already shown.
    musicOn = addSwitch(MUSIC_ON_KEY, {this, &UserSetting::musicSetting}, 1115);
    effectOn = addSwitch(EFFECT_ON_KEY, {this, &UserSetting::soundSetting}, 935);
    shakeOn = addSwitch(GameStatic::SHAKE_ON_KEY, {this, &UserSetting::shakeSetting}, 755);

    hidden(addButton(_frame, "gerenzhuye_weixinanniu.png", {this, &UserSetting::shareBtnDown}, {middle, 550}));
    // When codes are off, the exchange button is missing too, so exchangeBtnDown is not reached
    // with a null cdkEditBox.
    if (GameStatic::shared()->packageConfig["cdkIsOn"].asBool())
        addGiftCodeBox();
    addButton(_frame, "gerenzhuye_tuichudengluanniu.png", {this, &UserSetting::quitGameBtnDown}, {middle, 175});
    addCloseButton(_frame, topRightOf(_frame) - Vec2{70, 70});
    return true;
}

void UserSetting::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_PHOTO_CHANGED, &UserSetting::photoChanged);
    observe(MSG_USE_CDKEY_OK, &UserSetting::useCdkOk);
}

void UserSetting::addAvatar()
{
    const GameStatic* tables = GameStatic::shared();
    // Goes from the id of the current photo through the photo table to the name of its picture.
    const std::string picture = tables->photoCfg[tables->getUserCurPhoto()]["picName"].asString();
    avatarBtn = addButton(_frame, picture, {this, &UserSetting::changePhoto}, {200, 1355});
}

void UserSetting::changePhoto()
{
    openPopup<PhotoChooseLayer>();
}

void UserSetting::photoChanged()
{
    // The button is replaced as a whole, because addAvatar looks the picture up when it creates
    // one. The current photo must therefore be updated before the message arrives.
    avatarBtn->removeFromParent();
    addAvatar();
}

bool UserSetting::addSwitch(const char* key, Callback<ZrButton*> onTap, float y)
{
    // A switch that was never touched counts as on. The setting is just read here; volumes and
    // shaking change on a tap.
    const bool isOn = UserDefaults::shared().getBool(key, true);
    ZrButton* button = ZrButton::buttonWithStatus("gerenzhuye_guananniu.png", "gerenzhuye_kaianniu.png", "", "",
                                                  getTouchPriority(), std::move(onTap));
    place(_frame, button, bottomOf(_frame) + Vec2{130, y})->setStatus(isOn);
    return isOn;
}

void UserSetting::musicSetting(ZrButton* sender)
{
    // Switching off sets the volume to 0 and does not stop the music.
    ZrSound::shared()->setMusicVolume(flip(musicOn, MUSIC_ON_KEY, sender) ? 1 : 0);
}

void UserSetting::soundSetting(ZrButton* sender)
{
    ZrSound::shared()->setEffectVolume(flip(effectOn, EFFECT_ON_KEY, sender) ? 1 : 0);
}

void UserSetting::shakeSetting(ZrButton* sender)
{
    GameStatic::shared()->setIsShakeOn(flip(shakeOn, GameStatic::SHAKE_ON_KEY, sender));
}

void UserSetting::addGiftCodeBox()
{
    cdkEditBox =
        EditBox::create({480, 100}, NineSlice::createWithFrameName("gerenzhuye_shurukuang.png"), GAME_FONT, 50);
    cdkEditBox->setInputMode(EditBox::InputMode::EmailAddress);
    // Brings the typing to editBoxTextChanged and the end of it to editBoxReturn.
    cdkEditBox->setDelegate(this);
    cdkEditBox->setTouchPriority(getTouchPriority());
    cdkEditBox->setPlaceholder(tipText(Tip::CdKeyPlaceholder));
    place(_frame, cdkEditBox.get(), bottomOf(_frame) + Vec2{-100, 340});
    addButton(_frame, "gerenzhuye_duihuananniu.png", {this, &UserSetting::exchangeBtnDown},
              bottomOf(_frame) + Vec2{250, 340});
}

void UserSetting::editBoxTextChanged(EditBox* box, const std::string& text)
{
    // The filter is told of the change at once, but the box is written to after the delay, when
    // updateEditBoxOnce runs.
    _filter.textChanged(box, text);
    scheduleOnce(&UserSetting::updateEditBoxOnce, PrintableFilter::DELAY_SECONDS);
}

void UserSetting::editBoxReturn(EditBox* box)
{
    if (box->getText().empty())
        box->setPlaceholder(tipText(Tip::CdKeyPlaceholder));
}

void UserSetting::exchangeBtnDown()
{
    // Empty codes and codes known to be used end in a toast. Any other code goes to the server,
    // and its acceptance comes back through useCdkOk.
    const std::string code = cdkEditBox->getText();
    if (code.empty())
        showToast(Tip::CdKeyEmpty);
    else if (GameModel::shared()->isCdKeyUsed(code))
        showToast(Tip::CdKeyAlreadyUsed);
    else
        ServerProtocol::use_cdKey(code);
}

void UserSetting::useCdkOk()
{
    // The page stays open under the rewards.
    ShowRewardsLayer::open(ShowRewardsLayer::Others::Stay);
}

void UserSetting::shareBtnDown()
{
    if (ZrShare::shared()->isWXInstalled())
        ZrShare::shared()->makeScreenShoot(SHARE_TARGET);
    else
        showToast(Tip::WeChatMissing);
}

void UserSetting::quitGameBtnDown()
{
    // Sets a flag on the game layer and leaves the page itself as it is.
    GameLayer::instance()->set_needChangGameState(true);
}

} // namespace pipwall
