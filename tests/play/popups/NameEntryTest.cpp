/*
 * Types or rolls a player name in the popup and checks which ones are accepted. SetUp first
 * creates the player and then moves the tutorial back to step 0, since the server would otherwise
 * turn the name down. A refusal shows an alert and leaves the popup open for another try, while an
 * accepted name closes it and reaches GameModel.
 */
#include "PopupTest.h"

#include "Game/ScreenGameLayer/UI/popups/GenerateNameLayer.h"
#include "Game/data/GameModel.h"
#include "engine/text/EditBox.h"

namespace pipwall {
namespace {

constexpr char CONFIRM_NAME[] = "qiming_quedinganniu.png";

class NameEntryTest : public PopupTest {
protected:
    void SetUp() override
    {
        play({veteran()});
        editPlayer(server::atTutorialStep(0)); // later the server takes no name
        openPopup<GenerateNameLayer>();
    }

    void typeName(const std::string& name)
    {
        tap(byClass("EditBox"));
        // The tap gives the box the focus. It is emptied first because typing would add to the
        // name from the last round.
        EditBox::focused()->setText("");
        game().type(name);
    }
};

TEST_F(NameEntryTest, ANameNeedsTheRightLengthAndNoSpaces)
{
    shot("name-entry");
    const std::pair<const char*, Tip> refusals[] = {
        {"", Tip::BadNameLength},   {"a墙", Tip::BadNameLength},     {"一二三四五六七", Tip::BadNameLength},
        {"ab c", Tip::InvalidName}, {"ab\u2006c", Tip::InvalidName},
    };
    for (const auto& [name, tip] : refusals) {
        typeName(name);
        tap(CONFIRM_NAME);
        ASSERT_TRUE(game().sees(byText(tipText(tip)).inside(byClass("MyAlertView")))) << name;
        tap(byClass("ZrButton").inside(byClass("MyAlertView")));
        // The next round has to tap the edit box, which the alert would cover.
        game().waitUntilGone(byClass("MyAlertView"));
    }

    typeName("一二三四五ab"); // 9.5 counts as 9
    tap(CONFIRM_NAME);
    EXPECT_FALSE(isOpen("GenerateNameLayer"));
    EXPECT_EQ(GameModel::shared()->getUserName(), "一二三四五ab");
}

TEST_F(NameEntryTest, ARolledNameReplacesTheTypedOneAndIsAccepted)
{
    typeName("typed");
    tap("qiming_shazi.png");
    const std::string rolled = *game().waitFor(byClass("EditBox")).text;
    EXPECT_THAT(rolled, testing::Not(testing::HasSubstr("typed")));
    tap(CONFIRM_NAME);
    EXPECT_EQ(GameModel::shared()->getUserName(), rolled);
}

} // namespace
} // namespace pipwall
