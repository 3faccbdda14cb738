/*
 * Runs the client against a local server over loopback and checks that the model it has built up
 * from replies and pushes equals the one that a new login gives. A test starts the server, logs
 * in, sends its requests through ServerProtocol and then calls answer(), which runs frames until
 * no request is open. Players can be seeded only into the data folder before the server starts;
 * later changes go through editPlayer().
 */
#include "NetFixture.h"

#include "../../framework/support/Sandbox.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"
#include "Game/net/ServerProtocol.h"
#include "engine/core/Clock.h"
#include "server_support/TestPlayers.h"

#include <set>
#include <source_location>

// The client and the server share no code, so here each checks the other.

namespace pipwall {
namespace {

using SP = ServerProtocol;
using testing::Contains;

constexpr char ACCOUNT[] = "ANDUC_tester";
constexpr int HOUR = 3600;

class RealServerTest : public NetFixture {
protected:
    RealServerTest()
    {
        // Members are initialised in the order of their declaration, so _assets holds the path
        // from before the sandbox was made, and that path is set here.
        Files::shared().setPackagePath(_assets);
        tables().designLoadOver();
        tables().loadConfigs();
    }
    // The base class stops the socket too, but only after the members here are gone. Stopping it
    // in this body ends the client's side while _local still exists.
    ~RealServerTest() override { socket().stop(); }

    void startServer() { _local.emplace(_options); }

    void startWithPlayer(std::vector<server::PlayerEdit> edits)
    {
        // The common edits go in front, so those of the test come after them in the list.
        edits.insert(edits.begin(), {server::pastTutorial(), server::rich()});
        server::seedPlayer(_options, ACCOUNT, edits);
        startServer();
        logIn();
    }

    // Needs a started server and a login, as it edits whichever player the client is logged in as.
    void editPlayer(const server::PlayerEdit& edit) { _local->editPlayer(GameLayer::instance()->get_userId(), edit); }

    void connect()
    {
        // logIn() may run several times in one test, so the id of the login before is cleared
        // first.
        GameLayer::instance()->set_userId(0);
        gameServer().connect("127.0.0.1", _local->gamePort());
        EXPECT_THAT(answer(), Contains(MSG_USER_CONNECTED));
    }

    void logIn()
    {
        connect();
        SP::user_login(ACCOUNT);
        answer();
        // Leaves the layer empty, whatever the login has put on it.
        GameLayer::instance()->removeAllChildren();
    }

    /// Waits for the replies to all requests, none of which may have been refused or misread.
    Posts answer(std::source_location at = std::source_location::current())
    {
        // A default argument is evaluated where the function is called, so this names the line in
        // the test and not one in here.
        SCOPED_TRACE("answer at line " + std::to_string(at.line()));
        // Drops what was posted earlier, so the result holds only messages from this wait.
        takePosts();
        EXPECT_TRUE(stepUntil([] { return !gameServer().hasUnansweredRequest(); }));
        // Toasts are not looked at here. A test that expects one dismisses it itself, as
        // BoxesAndGifts does.
        EXPECT_EQ(dismiss<MyAlertView>(), Texts{});
        EXPECT_TRUE(shownMessageBoxes().empty());
        EXPECT_FALSE(WaitForNetwork::isWaiting());
        return takePosts();
    }

    /// What the replies have made of the model must be what the server says at the next login.
    void expectTheSameAfterANewLogin()
    {
        SP::show_adsOver(); // its reply comes behind all pushes
        answer();
        // Must be taken before logIn(), whose replies fill the same model.
        const std::string kept = describe(model());
        logIn();
        EXPECT_EQ(kept, describe(model()));
    }

    static int itemId(int itemIndex) { return model().getItemDataByIndex(itemIndex)["itemId"].asInt(); }
    static Json::Value rewards(int gold) { return jsonList(gold, 0, 0, 0); }

private:
    // Takes the model by value, because fields that may rightly differ are struck out before the
    // comparison.
    static std::string describe(GameModel model)
    {
        // Only a push tells the time away, and only a login the power bonus. Claimed days are appended again.
        for (const char* key : {"user_offlineHours", "user_offlineMin", "powerArchieveGot", "user_sevenDaysRewarded"})
            model.userData.edit().removeMember(key);
        // Only a login sums up the talent points that achievements gave, and nothing reads that sum.
        model.achieveEffects.edit(ACHIEVE_REWARD_TALENT_POINT) = 0;

        Json::Value all = jsonList(model.totalAtkPower, model.masterLevelSum, model.unreadMailCount);
        for (const JsonTree& tree : {model.userData, model.talents, model.diceLevels, model.equips, model.achieves,
                                     model.talentEffects, model.diceShapes, model.achieveEffects})
            all.append(tree.value());
        for (JsonView mail : model.mails)
            all.append(mail.value());
        for (int id : model.masters.ids()) {
            all.append(model.getMasterLevel(id));
            for (int slot = 1; slot <= EQUIP_SLOT_COUNT; ++slot)
                all.append(model.getMasterEquipIdBySlot(id, slot));
        }
        for (JsonView item : model.items) {
            // An item that was used up may stay in the model with a count of 0, while a login need
            // not list it. Skipping such items makes both read the same.
            if (item["itemCount"].asInt() > 0)
                all.append(item.value());
        }
        return all.toStyledString();
    }

    const std::string _assets = Files::shared().packagePath();
    const Sandbox _sandbox;
    // The server takes its time from Clock, so Clock::advance() moves its time as well. The fixed
    // seed makes its random draws repeatable.
    const server::ServerOptions _options{
        .dataFolder = _sandbox.place("saves"), .assetsFolder = _assets, .clock = Clock::nowSeconds, .seed = 1};
    // Empty until startServer(), so that a test can seed a player first.
    std::optional<server::LocalServer> _local;
};

TEST_F(RealServerTest, ANewPlayerIsCreatedAndNamed)
{
    startServer();
    connect();
    SP::user_login(ACCOUNT);
    // No player was seeded here, so the server does not know the account and asks for its
    // creation.
    EXPECT_THAT(answer(), Contains(MSG_USER_NEED_CREATE));
    SP::user_create(ACCOUNT);
    answer();
    EXPECT_EQ(GameLayer::instance()->gameState, GAME_STATE_LOADING);
    EXPECT_GT(GameLayer::instance()->get_userId(), 0);
    // A set counts two mages of one element once and sorts them, so ELEMENTS has to be in
    // ascending order to match.
    std::set<int> elements;
    for (JsonView master : model().masters)
        elements.insert(master["masterType"].asInt());
    EXPECT_THAT(elements, testing::ElementsAreArray(ELEMENTS));

    SP::generateName("小骰子");
    answer();
    EXPECT_EQ(model().getUserName(), "小骰子");
    expectTheSameAfterANewLogin();
}

TEST_F(RealServerTest, MagesDiceAndTalents)
{
    startWithPlayer({});
    for (int masterId : model().masters.ids()) {
        const JsonView row = tables().getMagicianCfg(model().getMasterIndex(masterId));
        SP::master_levelUp(masterId, itemId(row["lvUpItemIndex"].asInt()));
    }
    SP::dice_levelUp(ELEMENT_WIND, itemId(gameConfig("diceLvUpItems")[ELEMENT_WIND].asInt()));
    // Two points added and one taken back leave one. A reply that is lost or applied twice would
    // show in the comparison.
    const int talentId = model().talents[ELEMENT_WATER].ids().at(0);
    SP::add_talentPoint(ELEMENT_WATER, talentId);
    SP::add_talentPoint(ELEMENT_WATER, talentId);
    SP::minus_talentPoint(ELEMENT_WATER, talentId);

    EXPECT_THAT(answer(), Contains(MSG_TALENT_POINTS_CHANGED));
    expectTheSameAfterANewLogin();
}

TEST_F(RealServerTest, Equipment)
{
    const JsonView kinds = tables().equipIndexReflex[0];
    // Five pieces of one kind: two to put on and swap, three to merge.
    startWithPlayer({server::given({.equips = std::vector<int>(5, kinds[0].asInt())})});
    const std::vector<int> pieces = model().equips[1].ids();
    const std::vector<int> mages = model().masters.ids();
    // Stops the test here, since the lines below index up to pieces[4].
    ASSERT_EQ(pieces.size(), 5u);

    SP::equip_oneOn(1, mages[0], 0, pieces[0], 83);
    SP::equip_oneOn(1, mages[1], 0, pieces[1], 83);
    // The third argument is the piece worn so far, or 0 for none. Here mage 1 gives up piece 1 for
    // piece 0, which mage 0 is still wearing, so one request changes two mages.
    SP::equip_oneOn(1, mages[1], pieces[1], pieces[0], 83);
    // Piece 1 is free again after the swap, so mage 2 can put it on and take it off.
    SP::equip_oneOn(1, mages[2], 0, pieces[1], 83);
    SP::equip_oneOff(1, mages[2], pieces[1]);
    SP::equip_autoComibe(1, 83, jsonList(pieces[2], pieces[3], pieces[4]), jsonList(kinds[1].asInt()));
    // The id of the merged piece is known only from the reply, so the next request has to wait for
    // it.
    answer();
    const int merged = model().equips[1].ids().back();
    SP::equip_autoPack(mages[1], jsonList(jsonList(1, merged)), jsonList(jsonList(1, pieces[0])));
    answer();
    expectTheSameAfterANewLogin();
}

TEST_F(RealServerTest, BattlesAndTheirAchievements)
{
    startWithPlayer({});
    const int nextMap = model().getNormalMapProgress() + 1;
    Json::Value counters;
    for (int type = 1; type <= 25; ++type)
        counters.append(jsonList(type, 500));
    const int item = gameConfig("diceLvUpItems")[ELEMENT_FIRE].asInt();
    // The same reward serves two requests: alone for the multiplied reward, and with the counters
    // appended as fifth entry for the end of the battle. Each counter is a pair of type and
    // amount, from [1, 500] to [25, 500].
    const Json::Value won = jsonList(10, 0, jsonList(jsonList(item, 1)), 0);
    Json::Value report = won;
    report.append(counters);

    SP::battle_begin();
    SP::battle_revive();
    SP::check_achieveUnlock(SP::UNLOCK_BY_MAP_PROGRESS, nextMap);
    SP::battle_end(MAP_MODE_NORMAL, nextMap, 1, report);
    // The battle's end has already brought the reward once, so only the rest of the multiple is
    // asked for: with a factor of 3, two more.
    SP::user_timesReward(gameConfig("battleRewardTimes").asInt() - 1, won);
    SP::battle_swap(jsonList(10, 0, 0, 0, 0));
    SP::user_fullPs();
    SP::specialBattle_begin(SPECIAL_BATTLE_MODE_GOLD);
    SP::specialBattle_end(SPECIAL_BATTLE_MODE_GOLD, rewards(10));
    SP::specialBattle_refresh(SPECIAL_BATTLE_MODE_GOLD);
    answer();
    EXPECT_EQ(model().getNormalMapProgress(), nextMap);
    expectTheSameAfterANewLogin();
}

TEST_F(RealServerTest, EveryAchievementTheClientOffersCanBeClaimed)
{
    startWithPlayer({server::withMapsCleared(29)});
    // The ids are copied into the lambda beforehand, so the edit itself does not look into the
    // client's tables.
    editPlayer([types = tables().achievementCfg.ids()](server::Player& player) {
        for (int type : types)
            player.achievements[type].progress = 1'000'000;
    });
    // The edit is no request of the client, so answer() would have nothing to wait for. The red
    // points show that the new progress has arrived, and only then are the claims sent.
    ASSERT_TRUE(stepUntil([] { return model().basicAchieveRedPoint && model().functionalAchieveRedPoint; }));

    for (int type : tables().achievementCfg.ids())
        SP::achieve_reward(type);
    answer();
    expectTheSameAfterANewLogin();
}

TEST_F(RealServerTest, BoxesAndGifts)
{
    startWithPlayer({server::given({.items = {{BOX_KEY_ITEM, 1}}})});
    // The new login after nine hours gives the server an absence to reward. The first check
    // collects it, so the last one in this test finds nothing.
    Clock::advance(9 * HOUR);
    logIn();

    SP::check_offlineReward();
    SP::normalBox_reward(SP::NORMAL_BOX_FOR_GOLD);
    SP::normalBox_reward(SP::NORMAL_BOX_FOR_AD);
    SP::full_normalBox();
    SP::betterBox_reward(SP::BETTER_BOX_FREE, itemId(BOX_KEY_ITEM));
    SP::betterBox_reward(SP::BETTER_BOX_PAID, itemId(BOX_KEY_ITEM));
    SP::betterBox_tenShot(itemId(BOX_KEY_ITEM));
    SP::user_limitBoxReward();
    SP::diamond_toGold(2);
    SP::user_supplyGold();
    SP::user_sevenDaysSign(1, gameConfig("rewardTimesValue").asInt());
    SP::use_cdKey("PIPWALL");
    SP::use_cdKey("no such code");
    SP::check_offlineReward();

    EXPECT_THAT(answer(), testing::IsSupersetOf(Posts{MSG_OFFLINE_REWARD, MSG_NO_OFFLINE_REWARD}));
    // Exactly one toast: the unknown code is refused, and the valid one causes no complaint.
    EXPECT_EQ(dismiss<MyMessageNotice>(), Texts{tipText(Tip::CdKeyInvalid)});
    expectTheSameAfterANewLogin();
    // describe() leaves out the claimed days, so the signed day is checked by itself, on the model
    // that the login has filled.
    EXPECT_TRUE(model().isRewardedSevenDay(1) && model().isCdKeyUsed("PIPWALL"));
}

TEST_F(RealServerTest, Mail)
{
    const server::Reward gift{5, 6, {{BOX_KEY_ITEM, 2}}, {tables().equipIndexReflex[0][0].asInt()}};
    startWithPlayer({server::withMail("text"), server::withMail("gift", gift)});
    // The two seeded mails are the last in the list, in the order in which they were given: text,
    // then gift.
    const int count = model().mails.size();
    const int textId = model().mails[count - 2]["mailId"].asInt();
    const int giftId = model().mails[count - 1]["mailId"].asInt();
    // The player is logged in by now, so these two come as pushes. Their ids are not needed,
    // because the requests for all mails cover them.
    editPlayer(server::withMail("pushed gift", gift));
    editPlayer(server::withMail("pushed text"));

    SP::user_readOneMail(textId);
    SP::user_readOneMail(giftId);
    SP::delete_oneMail(textId);
    SP::reward_allMail();
    answer();
    // Compared once with the gifts claimed and once more after the deletion, so that a mistake in
    // the first step cannot vanish together with the mails.
    expectTheSameAfterANewLogin();
    SP::delete_allMail();
    answer();
    expectTheSameAfterANewLogin();
}

TEST_F(RealServerTest, AReconnectTakesThePlayerUpAgainWithoutALogin)
{
    startWithPlayer({});
    gameServer().reconnect();
    // Not even MSG_USER_CONNECTED is posted, unlike after connect(). The gold request then works
    // only if the server still knows whose connection this is.
    EXPECT_EQ(answer(), Posts{});
    SP::user_supplyGold();
    EXPECT_THAT(answer(), Contains(MSG_SUPPLY_GOLD_OK));
}

} // namespace
} // namespace pipwall
