/*
 * Checks the shop's requests for boxes, gold and daily supplies against the loaded rules, so that
 * expected prices and limits follow the assets. Each request goes over the wire, and the player is
 * then read from the server to compare what the reply claims with what is stored. Time passes only
 * when a test moves `now`, which lets the tests stand exactly on a deadline or one second before
 * it. The last test draws from a box directly, without a server.
 */
#include "ServerTest.h"

namespace pipwall::server {
namespace {

constexpr int PAID = 0;
constexpr int FREE = 1;

class ServerShop : public ServerTest {
protected:
    ServerShop() { edit({pastTutorial(), rich()}); }

    /// Sends a request whose reply is `fields` numbers and a reward block. Checks the block against what the player
    /// has afterwards, and gives those numbers.
    template <class... Arguments>
    Numbers opened(int fields, const std::string& command, const Arguments&... arguments)
    {
        const Message reply = client->call(command, arguments...);
        Reader in(reply.body);
        // The caller must give the right number of leading fields: one too many or too few shifts
        // all later reads and breaks the checks on the block.
        Numbers head(fields);
        for (int& field : head)
            field = in.integer();
        readBlock(in);
        return head;
    }

    Reward gained;

private:
    void readBlock(Reader& in)
    {
        // Read after the reply has arrived, so the totals in the block must equal the stored ones.
        const Player after = player();
        gained = {};
        in.integer();
        gained.gold = in.integer();
        EXPECT_EQ(in.integer(), after.gold);
        gained.diamonds = in.integer();
        EXPECT_EQ(in.integer(), after.diamonds);
        for (int items = in.count(); items > 0; --items) {
            // Braces evaluate from left to right, so the numbers are read in wire order. Entry 2
            // is the item, 3 the total now owned and 4 the amount gained.
            const Numbers record{in.integer(), in.integer(), in.integer(), in.integer(), in.integer()};
            EXPECT_EQ(record[3], after.itemCount(record[2]));
            gained.addItem(record[2], record[4]);
        }
        for (int pieces = in.count(); pieces > 0; --pieces) {
            // Entry 1 is the key of the piece in the player's equips, and entry 2 its index.
            const Numbers record{in.integer(), in.integer(), in.integer(), in.integer()};
            EXPECT_EQ(record[2], after.equips.at(record[1]).index);
            gained.equips.push_back(record[2]);
        }
        EXPECT_TRUE(in.atEnd());
        EXPECT_FALSE(gained.empty());
    }
};

TEST_F(ServerShop, NormalBoxesComeFromTheStockOrTheFreeAllowance)
{
    const int full = rules.boxes.capacity;
    const int free = rules.daily.freeBoxes;
    const int refills = rules.daily.boxRefills;
    const int gold = player().gold;
    // Taking one box from a full stock starts the refill timer.
    EXPECT_THAT(opened(4, "user_normalBoxReward", PAID),
                ElementsAre(full - 1, free, refills, now + rules.boxes.interval));
    EXPECT_EQ(player().gold, gold - rules.normalBoxGold + gained.gold);
    now += rules.boxes.interval;
    // The refill has filled the stock and used one of the day's refills. The free box leaves the
    // stock alone, and 0 says that no refill is pending.
    EXPECT_THAT(opened(4, "user_normalBoxReward", FREE), ElementsAre(full, free - 1, refills - 1, 0));

    edit({[](Player& p) { p.boxes.count = p.leftToday.freeBoxes = p.gold = 0; }});
    // Stock and gold are both at zero here, and the empty stock is what gets reported. Once the
    // stock is filled below, the missing gold is.
    EXPECT_EQ(refusal("user_normalBoxReward", PAID), Result::NoneLeft);
    EXPECT_EQ(refusal("user_normalBoxReward", FREE), Result::NoneLeft);
    EXPECT_EQ(refusal("user_normalBoxReward", 2), Result::BadArgument);
    EXPECT_THAT(accepted("user_fullNormalBox"), ElementsAre(full, 0));
    EXPECT_EQ(refusal("user_normalBoxReward", PAID), Result::NotEnoughGold);
}

TEST_F(ServerShop, BoxRefillsStopWithTheAllowanceAndResumeAtMidnight)
{
    edit({[](Player& p) {
        p.boxes.count = 0;
        p.leftToday.boxRefills = 1;
    }});
    // One second before midnight the single refill left has arrived, and no further one is
    // scheduled.
    now += UNTIL_MIDNIGHT - 1;
    EXPECT_EQ(player().boxes.count, 1);
    EXPECT_EQ(player().boxes.nextAt, 0);
    // The new allowance starts the timer at midnight itself, so exactly one interval later the
    // second box is there.
    now += 1 + rules.boxes.interval;
    EXPECT_EQ(player().boxes.count, 2);
    EXPECT_EQ(player().boxes.nextAt, now + rules.boxes.interval);
    EXPECT_EQ(player().leftToday.boxRefills, rules.daily.boxRefills - 1);
}

TEST_F(ServerShop, AdvancedBoxesTakeKeysBeforeDiamonds)
{
    const int price = rules.betterBoxDiamonds;
    // Twelve keys pay for the first ten boxes and leave 2. Those do not cover another ten, so they
    // stay and ten prices are paid in diamonds, which leaves one price. The single boxes then take
    // the two keys before that last price.
    edit({given({.items = {{BOX_KEY_ITEM, 12}}}), [&](Player& p) { p.diamonds = 11 * price; }});
    EXPECT_THAT(opened(2, "user_betterBoxTenShot", BOX_KEY_ITEM), ElementsAre(BOX_KEY_ITEM, 2));
    EXPECT_EQ(gained.equips.size(), 10u);
    EXPECT_THAT(opened(2, "user_betterBoxTenShot", BOX_KEY_ITEM), ElementsAre(BOX_KEY_ITEM, 2));
    EXPECT_EQ(refusal("user_betterBoxTenShot", BOX_KEY_ITEM), Result::NotEnoughDiamonds);
    for (const auto& [keys, diamonds] : {std::pair{1, price}, {0, price}, {0, 0}}) {
        EXPECT_THAT(opened(3, "user_betterBoxReward", PAID, BOX_KEY_ITEM), ElementsAre(0, BOX_KEY_ITEM, keys));
        EXPECT_EQ(player().diamonds, diamonds);
    }
    EXPECT_EQ(refusal("user_betterBoxReward", PAID, 0), Result::NotEnoughDiamonds);
}

TEST_F(ServerShop, TimedBoxesOpenOnTheSecondTheyAreDue)
{
    for (int round = 0; round < 2; ++round) {
        // The first box is due at once. The second round opens on the very second the first one
        // named, one second after a refusal.
        EXPECT_THAT(opened(1, "user_limitBoxReward"), ElementsAre(now + rules.service.limitBoxInterval));
        now += rules.service.limitBoxInterval - 1;
        EXPECT_EQ(refusal("user_limitBoxReward"), Result::NotYet);
        now += 1;
    }
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(opened(3, "user_betterBoxReward", FREE, 0)[0], now + rules.service.betterBoxFreeInterval);
        now += rules.service.betterBoxFreeInterval - 1;
        EXPECT_EQ(refusal("user_betterBoxReward", FREE, 0), Result::NotYet);
        now += 1;
    }
}

TEST_F(ServerShop, DiamondsBuyGoldByTheRow)
{
    const Exchange offer = rules.exchanges.at(1);
    edit({[&](Player& p) { p.gold = 5, p.diamonds = offer.diamonds; }});
    EXPECT_EQ(refusal("user_diamondToGold", -1), Result::BadArgument);
    // Rows count from 0, and both -1 and 3 lie outside them.
    EXPECT_EQ(refusal("user_diamondToGold", 3), Result::BadArgument);
    EXPECT_THAT(accepted("user_diamondToGold", 1), ElementsAre(5 + offer.gold, 0, offer.gold));
    EXPECT_EQ(refusal("user_diamondToGold", 0), Result::NotEnoughDiamonds);
}

TEST_F(ServerShop, DailyLimitsRenewAtLocalMidnightAndNotByTurningTheClockBack)
{
    int gold = player().gold;
    // `gold` is captured by reference and goes on growing through both uses.
    const auto useUpSupplies = [&] {
        for (int left = rules.daily.goldSupplies - 1; left >= 0; --left)
            EXPECT_THAT(accepted("user_supplyGold"), ElementsAre(gold += rules.goldSupply, rules.goldSupply, left));
    };
    useUpSupplies();
    now += UNTIL_MIDNIGHT - 1;
    EXPECT_EQ(refusal("user_supplyGold"), Result::NoneLeft);
    now += 1;
    useUpSupplies();
    // A day back renews nothing, and the day forward only returns to the date whose supplies are
    // already used up.
    for (const int jump : {-DAY, DAY}) {
        now += jump;
        EXPECT_EQ(refusal("user_supplyGold"), Result::NoneLeft);
    }
}

TEST(ServerLoot, DrawsFollowTheirWeightsAndRanges)
{
    const Box box = {{{.weight = 9, .kind = RewardKind::Gold, .least = 1, .most = 3},
                      {.weight = 1, .kind = RewardKind::Item, .ids = {7, 8}}}};
    Random random(1);
    Reward total;
    for (int i = 0; i < 10000; ++i)
        total += open(box, random);
    // Nine draws in ten give gold, 2 on average: 10000 * 0.9 * 2 = 18000. The other 1000 draws
    // split evenly between two items. The margins are about four standard deviations.
    EXPECT_NEAR(total.gold, 18000, 400);
    EXPECT_NEAR(total.items[7], 500, 90);
    EXPECT_NEAR(total.items[8], 500, 90);
}

} // namespace
} // namespace pipwall::server
