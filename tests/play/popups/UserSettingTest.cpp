/*
 * Works the settings popup, which is opened by tapping the player's name on the home screen. The
 * tests follow three things through it: the switches and avatar, which must be found again by a
 * second run on the same home; the gift code, which is filtered and then paid once; and the
 * popup's own end when the player logs out.
 */
#include "PopupTest.h"

#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/ScreenUI.h"
#include "engine/text/EditBox.h"
#include "framework/audio/ZrSound.h"

namespace pipwall {
namespace {

using testing::ElementsAre;

constexpr char SWITCH_ON[] = "gerenzhuye_kaianniu.png";
constexpr char EXCHANGE[] = "gerenzhuye_duihuananniu.png";

class UserSettingTest : public PopupTest {
protected:
    static NodeQuery avatar(const std::string& picture) { return byImage(picture).inside(byClass("UserSetting")); }

    void openSettings() { tap(byText(GameModel::shared()->getUserName())); }

    void typeCode(const std::string& code)
    {
        tap(byClass("EditBox"));
        // Drops what an earlier attempt left, so that the new code is not appended to it.
        EditBox::focused()->setText("");
        game().type(code);
        wait(0.1f);
    }

    static void expectAllSwitchedOff()
    {
        EXPECT_EQ(ZrSound::shared()->getMusicVolume(), 0);
        EXPECT_EQ(ZrSound::shared()->getEffectVolume(), 0);
        EXPECT_FALSE(GameStatic::shared()->getIsShakeOn());
    }
};

TEST_F(UserSettingTest, ANameIsNeverAFormatAndALongOneStaysOnTheScreen)
{
    // Printed as a format, %s and %n would reach for arguments that do not exist. The thirty wide
    // letters make the name long enough to test the right edge of the screen.
    const std::string name = "%s%n@1" + std::string(30, 'W');
    play({veteran(), [&](server::Player& player) { player.name = name; }});
    openSettings();
    const NodeInfo shown = game().waitFor(byText(name).inside(byClass("UserSetting")));
    EXPECT_LT(shown.rect.maxX(), GameLayer::winSize.width);
}

TEST_F(UserSettingTest, TheSwitchesAndTheAvatarSurviveARestart)
{
    inEarlierRun([this] {
        play({veteran()});
        openSettings();
        shot("settings");
        // A switch that goes off loses this picture, so the next tap finds one that is still on;
        // three taps turn off music, effects and vibration.
        for (int count = 0; count < 3; ++count)
            tap(SWITCH_ON);
        expectAllSwitchedOff();

        tap(avatar("photo_1.png"));
        tap("photo_2.png");
        tap(CLOSE);
        tap(avatar("photo_1.png")); // closing has saved nothing
        tap("photo_3.png");
        EXPECT_EQ(countOf(byImage("touxiangxuanze_gouxuantubiao.png")), 1);
        shot("avatars");
        tap("touxiangxuanze_baocunanniu.png");
        EXPECT_TRUE(game().sees(avatar("photo_3.png")));
    });
    // No edit is passed, so what shows here comes from the earlier run.
    play();
    expectAllSwitchedOff();
    openSettings();
    EXPECT_FALSE(sees(SWITCH_ON));
    EXPECT_TRUE(game().sees(avatar("photo_3.png")));
}

TEST_F(UserSettingTest, AGiftCodeIsFilteredAndWorksOnce)
{
    play({veteran()});
    const int gold = user("user_gold");
    openSettings();
    tap(EXCHANGE);
    EXPECT_TRUE(seesText(tipText(Tip::CdKeyEmpty)));
    typeCode("%n%s@1");
    tap(EXCHANGE);
    EXPECT_TRUE(seesText(tipText(Tip::CdKeyInvalid)));

    // The space and the Chinese character are filtered out, which leaves PIPWALL, the code that is
    // found used after the next login.
    typeCode(" PIP 墙WALL");
    tap(EXCHANGE);
    EXPECT_THAT(confirmRewards(), ElementsAre("1000", "60"));
    tap(EXCHANGE);
    EXPECT_TRUE(seesText(tipText(Tip::CdKeyAlreadyUsed)));

    logInAgain();
    openSettings();
    typeCode("PIPWALL");
    tap(EXCHANGE);
    EXPECT_TRUE(seesText(tipText(Tip::CdKeyAlreadyUsed)));
    // Four attempts with a code that passes or fails have followed the first reading, and the gold
    // has grown by a single payment of 1000.
    EXPECT_EQ(user("user_gold"), gold + 1000);
}

TEST_F(UserSettingTest, AnErasedCodeIsNotWrittenBack)
{
    play({veteran()});
    openSettings();
    tap(byClass("EditBox"));

    EditBox* box = EditBox::focused();
    // The letter and the backspace come with no frame between them; the frames that follow must
    // not bring the letter back.
    box->insertText("P");
    box->pressKey(EditBox::EditKey::Backspace);
    wait(0.1f);
    EXPECT_EQ(box->getText(), "");
}

TEST_F(UserSettingTest, ThePackageCanTurnGiftCodesOff)
{
    play({veteran()});
    // Edited before the popup opens, since the input box and the exchange button are left out when
    // it is built.
    GameStatic::shared()->packageConfig.edit("cdkIsOn") = false;
    openSettings();
    EXPECT_TRUE(isOpen("UserSetting"));
    EXPECT_FALSE(isOpen("EditBox") || sees(EXCHANGE));
}

TEST_F(UserSettingTest, LoggingOutLeavesNoPopupBehind)
{
    play({veteran()});
    openSettings();
    // A weak reference does not keep the popup alive, so it turns false once the node is really
    // destroyed and not merely hidden.
    const WeakRef<Node> settings = game().waitFor(byClass("UserSetting")).node;
    typeCode("PIP");
    game().tap(byImage("gerenzhuye_tuichudengluanniu.png"));
    EXPECT_NE(GameLayer::instance()->gameState, GAME_STATE_MAIN);
    reachHome();
    EXPECT_FALSE(settings);
    EXPECT_TRUE(ScreenUI::instance()->isClearOnGamelayer());
    openSettings();
    EXPECT_TRUE(isOpen("UserSetting"));
}

} // namespace
} // namespace pipwall
