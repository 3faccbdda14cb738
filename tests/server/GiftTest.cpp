/*
 * Checks the rewards that do not come from a battle: sign-in days, gift codes, time away, mails
 * and letters. Each test moves the clock or edits the player, claims the reward, and claims it
 * again to show that it is paid once. Claims that come too early must leave the reward in place,
 * because the same test collects it later.
 */
#include "ServerTest.h"

namespace pipwall::server {
namespace {

class ServerGifts : public ServerTest {
protected:
    ServerGifts() { edit({pastTutorial()}); }
};

TEST_F(ServerGifts, SignInDaysOpenOneAMidnightAndPayOnce)
{
    const Player before = player();
    const int gold = rules.signInRewards[0].gold * rules.signInMultiplier;
    // The first midnight opens day 2 and the following one day 3, so day 4 is still closed while
    // day 1 can still be claimed late.
    now += UNTIL_MIDNIGHT + DAY;
    EXPECT_EQ(refusal("user_sevenDaySign", 4, 1), Result::NotYet);
    EXPECT_EQ(refusal("user_sevenDaySign", 0, 1), Result::BadArgument);
    EXPECT_EQ(refusal("user_sevenDaySign", 1, rules.signInMultiplier + 1), Result::BadArgument);
    EXPECT_EQ(accepted("user_sevenDaySign", 1, rules.signInMultiplier),
              (Numbers{1, 0, 3, 1, 1} + moneyBlock(gold, before.gold + gold, 0, before.diamonds)));
    EXPECT_EQ(refusal("user_sevenDaySign", 1, 1), Result::AlreadyDone);

    // However long the wait, only seven days exist, so day 8 stays closed.
    now += 30 * DAY;
    EXPECT_EQ(refusal("user_sevenDaySign", 8, 1), Result::NotYet);
    for (int day = 2; day <= 7; ++day)
        accepted("user_sevenDaySign", day, 1);
    EXPECT_EQ(player().equips.size(), 1u);
}

TEST_F(ServerGifts, GiftCodeWorksOnceAsTyped)
{
    const Player before = player();
    const Reward gift = rules.service.giftCodes.at("PIPWALL");
    EXPECT_EQ(int(refusal("user_useCdKey", "pipwall")), 201);
    Writer expected;
    expected.put("PIPWALL", 0, gift.gold, before.gold + gift.gold, gift.diamonds, before.diamonds + gift.diamonds, 0,
                 0);
    // The reply begins with text, so its bytes are compared as a whole and not read as a list of
    // numbers.
    EXPECT_EQ(client->call("user_useCdKey", "PIPWALL").body, expected.bytes());
    EXPECT_EQ(refusal("user_useCdKey", "PIPWALL"), Result::AlreadyDone);
}

TEST_F(ServerGifts, OfflineEarningsArePaidOnceForTheTimeAway)
{
    // The time away ends with the new login. The command itself is answered with an empty reply,
    // and the earnings arrive as a push, which is taken and returned here.
    const auto comeBackAfter = [&](int seconds) {
        now += seconds;
        logIn();
        EXPECT_THAT(accepted("user_checkOfflineReward"), IsEmpty());
        return takePushes("user_offlineReward").at(0).numbers();
    };
    logIn();
    EXPECT_EQ(int(refusal("user_checkOfflineReward")), 100);

    const int gold = player().gold;
    const Drop hourly = rules.stages[1].hourlyEarnings.at(0);
    const Numbers push = comeBackAfter(2 * HOUR + 30 * MINUTE);
    EXPECT_THAT(Numbers(push.begin(), push.begin() + 5), ElementsAre(2, 30, _, _, gold + push[3]));
    // Two and a half hours are 5 / 2 of an hourly amount drawn between least and most: 100 to 200
    // an hour allow 250 to 500. Multiplying first keeps the half hour from being lost to integer
    // division.
    EXPECT_GE(push[3], hourly.least * 5 / 2);
    EXPECT_LE(push[3], hourly.most * 5 / 2);
    EXPECT_EQ(refusal("user_checkOfflineReward"), Result::NoOfflineReward);
    accepted("user_timesReward", rules.offlineMultiplier - 1, Numbers{push[3], push[5], 0, 0});
    EXPECT_EQ(player().gold, gold + push[3] * rules.offlineMultiplier);

    // The push gives hours and minutes; put together they must equal the limit in minutes,
    // although nine days have passed.
    const Numbers capped = comeBackAfter(9 * DAY);
    EXPECT_EQ(capped[0] * 60 + capped[1], rules.service.offlineMaxMinutes);
}

TEST_F(ServerGifts, MailsPayWhenReadAndOnlyReadOnesCanBeDeleted)
{
    // The steps run in order: clearing the mails and the last id first gives the letters a to e
    // the ids 1 to 5.
    edit({[](Player& p) { p.mails.clear(), p.lastMailId = p.gold = p.diamonds = 0; }, withMail("a", {.gold = 5}),
          withMail("b"), withMail("c", {.gold = 7}), withMail("d", {.diamonds = 2}), withMail("e")});
    EXPECT_EQ(refusal("mail_deleteOne", 1), Result::NotYet);
    EXPECT_EQ(refusal("mail_readOne", 6), Result::BadArgument);
    EXPECT_EQ(accepted("mail_readOne", 1), Numbers{1} + moneyBlock(5, 5, 0, 0));
    EXPECT_EQ(refusal("mail_readOne", 1), Result::AlreadyDone);
    EXPECT_THAT(accepted("mail_readOne", 2), ElementsAre(2));
    // Collects the unread mails 3 and 4, which hold a reward: 7 gold on top of the 5 from mail 1
    // make 12. Mail 5 has no reward and stays unread, which is why deleting all leaves it behind.
    EXPECT_EQ(accepted("mail_rewardAll"), (Numbers{2, 3, 4} + moneyBlock(7, 12, 2, 2)));
    EXPECT_EQ(refusal("mail_rewardAll"), Result::NoneLeft);
    EXPECT_THAT(accepted("mail_deleteOne", 3), ElementsAre(3));
    EXPECT_THAT(accepted("mail_deleteAll"), ElementsAre(3, 1, 2, 4));
    EXPECT_THAT(player().mails, ElementsAre(testing::Key(5)));
}

TEST_F(ServerGifts, ClearingAMapPushesItsLetterOnce)
{
    const Letter& letter = rules.service.letters.back();
    const int stage = letter.mapsCleared;
    edit({withMapsCleared(stage - 1)});
    // Removes letters that the edit itself may have caused, so only the one for the last map is
    // counted.
    takePushes("mail_newMail");
    const int mode = 1 + stage / rules.mapsPerMode;
    // The first report raises the progress to the letter's stage and brings one letter. The second
    // reports the same map again and must bring none.
    for (const std::size_t letters : {1, 0}) {
        accepted("user_battleBegin");
        accepted("user_battleEnd", mode, rules.mapReached(stage, mode), 1, Numbers{0, 0, 0, 0, 0});
        const auto pushes = takePushes("mail_newMail");
        ASSERT_EQ(pushes.size(), letters);
        for (const Message& push : pushes)
            EXPECT_TRUE(push.body.starts_with(Writer().put(0, player().lastMailId, letter.mail.title).bytes()));
    }
}

} // namespace
} // namespace pipwall::server
