/*
 * Checks the popups that greet a player after login, by walking through them over three logins.
 * Closing one brings up the next, and openPopups shows that no two are open together. The second
 * login has neither offline rewards nor the announcement, and ticking the activity's box keeps
 * that away from the third.
 */
#include "PopupTest.h"

namespace pipwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EntryChainTest : public PopupTest {
protected:
    EntryChainTest() { entryPopups = true; }

    Texts openPopups()
    {
        Texts names{"OfflineRewardLayer", "ActViewLayer", "AnnoncementLayer"};
        std::erase_if(names, [this](const std::string& name) { return !isOpen(name); });
        return names;
    }
};

TEST_F(EntryChainTest, ThePopupsComeInTurnAndTwoOfThemCanStayAway)
{
    // Two hours away are enough for the offline rewards to come up first.
    play({veteran(), [](server::Player& player) { player.lastSeenAt -= 7200; }});
    EXPECT_THAT(openPopups(), ElementsAre("OfflineRewardLayer"));
    tap(CONFIRM);
    EXPECT_THAT(openPopups(), ElementsAre("ActViewLayer"));
    tap(CONFIRM);
    EXPECT_THAT(openPopups(), ElementsAre("AnnoncementLayer"));
    shot("announcement");
    tap(CLOSE);
    EXPECT_THAT(openPopups(), IsEmpty());

    logInAgain();
    EXPECT_THAT(openPopups(), ElementsAre("ActViewLayer"));
    EXPECT_FALSE(sees("lvgou.png"));
    tap("buzaitixing.png");
    EXPECT_TRUE(sees("lvgou.png"));
    shot("activity");
    tap(CONFIRM);
    EXPECT_THAT(openPopups(), IsEmpty());

    logInAgain();
    EXPECT_THAT(openPopups(), IsEmpty());
}

} // namespace
} // namespace pipwall
