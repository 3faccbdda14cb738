/*
 * Covers the mail list and the letter: sorting, gifts, deleting, ages and awkward texts. Mails are
 * put into the server's player, before play or while the list is open, and rows are found by their
 * titled caption. Short titles let order() describe the whole list as one string. Opening a letter
 * marks it as read and pays its gift, which decides its place in the list and whether deleting all
 * removes it.
 */
#include "PopupTest.h"

#include "engine/core/Clock.h"

namespace pipwall {
namespace {

using server::withMail;
using testing::ElementsAre;

constexpr char COLLECT_ALL[] = "youjian_yijianlingquanniu.png";
constexpr char DELETE_ALL[] = "youjian_yijianshanchuanniu.png";

class MailTest : public PopupTest {
protected:
    static NodeQuery row(const std::string& title) { return byText(tipText(Tip::MailTitle, title)); }

    /// The titles from the top down, run together.
    std::string order()
    {
        const std::string caption = tipText(Tip::MailTitle, "");
        std::string titles;
        for (const std::string& text : textsFromTop("MailItem", caption))
            titles += text.substr(caption.size());
        return titles;
    }

    void read(const std::string& title)
    {
        tap(row(title));
        tap(byImage(CLOSE).inside(byClass("MailDetailLayer")));
    }
};

TEST_F(MailTest, UnreadMailsStayAboveReadOnesAndTheNewestComeFirst)
{
    play({veteran(), withMail("1"), withMail("2"), withMail("3"), withMail("4")});
    openFromMenu(MAIL);
    // 3 drops below the unread 4, 2 and 1. Read mails are sorted among themselves too, so 1 then
    // goes below 3.
    read("3");
    EXPECT_EQ(order(), "4213");
    read("1");
    EXPECT_EQ(order(), "4231");
    read("2");
    EXPECT_EQ(order(), "4321");

    editPlayer(withMail("5"));
    game().waitFor(row("5"));
    EXPECT_EQ(order(), "54321");
    EXPECT_EQ(countOf(byImage("youjian_weiduyoujian.png")), 2);
    shot("mail-list");

    tap(row("2"));
    shot("mail-text");
    tap("youjian_shanchuanniu.png");
    EXPECT_FALSE(isOpen("MailDetailLayer"));
    EXPECT_EQ(order(), "5431");

    // Only the read mails 3 and 1 go; 5 and 4 are unread and stay, also after the next login.
    tap(DELETE_ALL);
    EXPECT_EQ(order(), "54");
    logInAgain();
    openFromMenu(MAIL);
    EXPECT_EQ(order(), "54");
}

TEST_F(MailTest, AGiftIsPaidOutOnceByReadingOrByCollectingAll)
{
    play({veteran(), withMail("a", {.gold = 5}), withMail("b", {.gold = 6}),
          withMail("c", {.gold = 100, .diamonds = 7, .items = {{301001, 2}, {303001, 3}}, .equips = {701002}})});
    const int gold = user("user_gold");
    EXPECT_TRUE(hasRedPoint(MAIL));
    openFromMenu(MAIL);
    shot("mail-gifts");

    tap(row("c"));
    EXPECT_FALSE(isOpen("MailLayer") || isOpen("MailDetailLayer")) << "hidden behind the rewards";
    shot("rewards-five");
    // The amounts are gold, diamonds, the two kinds of items and the one piece of equipment.
    EXPECT_THAT(confirmRewards(), ElementsAre("100", "7", "2", "3", "1"));
    EXPECT_TRUE(sees("youjian_yilingqu.png"));
    shot("mail-gift");
    tap(CLOSE);
    // Opening the letter a second time must not pay again.
    read("c");
    EXPECT_EQ(user("user_gold"), gold + 100);

    tap(COLLECT_ALL);
    // The gifts of a and b are added up into one reward, 5 + 6; c is already paid.
    EXPECT_THAT(confirmRewards(), ElementsAre("11"));
    EXPECT_EQ(user("user_gold"), gold + 111);
    tap(CLOSE);
    EXPECT_FALSE(hasRedPoint(MAIL));
}

TEST_F(MailTest, TheTwoButtonsSayWhenThereIsNothingToDo)
{
    play({veteran()});
    openFromMenu(MAIL);
    shot("mail-empty");
    editPlayer(withMail("text"));
    game().waitFor(row("text"));
    EXPECT_TRUE(hasRedPoint(MAIL));

    // The mail carries no gift and is unread, so there is nothing to collect and nothing that may
    // be deleted.
    tap(COLLECT_ALL);
    EXPECT_TRUE(seesText(tipText(Tip::NoMailToReward)));
    tap(DELETE_ALL);
    EXPECT_TRUE(seesText(tipText(Tip::NoMailToDelete)));
    EXPECT_EQ(order(), "text");
}

TEST_F(MailTest, AMailFromTheFutureHasNoAge)
{
    const auto sentIn = [](int seconds) {
        return [seconds](server::Player& player) { player.receive({"t", "m", "f"}, Clock::nowSeconds() + seconds); };
    };
    // 7300 seconds are 100 more than two hours, so the age stays at 2 hours while the test runs.
    // The other mail is an hour ahead, and its negative age must read as just now.
    play({veteran(), sentIn(-7300), sentIn(3600)});
    openFromMenu(MAIL);
    EXPECT_TRUE(seesText(tipText(Tip::HoursAgo, 2)));
    EXPECT_TRUE(seesText(tipText(Tip::JustNow, 0)));
}

TEST_F(MailTest, AnyTextIsShownAsItIsAndStaysOnTheLetter)
{
    // Format codes, placeholders, a byte that is not valid UTF-8 and a great width all have to
    // pass through unchanged.
    const std::string title = "%s%n@1@2\xff" + std::string(90, 'W');
    std::string body;
    for (int line = 0; line < 40; ++line)
        body += "%d @1 城墙上一切安好。\n";
    play({veteran(), [&](server::Player& player) { player.receive({title, body, title}, 0); }});
    openFromMenu(MAIL);
    EXPECT_LT(game().waitFor(row(title)).rect.maxX(),
              game().waitFor(byImage("youjian_youjiandanfengditu.png")).rect.maxX());

    tap(row(title));
    const Rect letter = game().waitFor(byImage("youjian_xinjianditu.png")).rect;
    ASSERT_EQ(countOf(byText(title)), 2) << "as the title and as the sender";
    for (const NodeInfo& label : game().findAll(byText(title)))
        EXPECT_TRUE(label.rect.minX() > letter.minX() && label.rect.maxX() < letter.maxX());

    // The body rests in its middle, not only at its two ends.
    const WeakRef<Node> text = game().waitFor(byText(body)).node;
    const float top = text->getWorldBoundingBox().maxY();
    game().drag(letter.center() - Vec2{0, 150}, letter.center() + Vec2{0, 150}, 30);
    wait(1);
    // The drag covers 300, and the text must stay about that far up instead of springing back.
    EXPECT_NEAR(text->getWorldBoundingBox().maxY() - top, 330, 60);
    shot("mail-long");
}

} // namespace
} // namespace pipwall
