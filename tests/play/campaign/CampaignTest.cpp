// The opening of the bot's long run; pipwall-campaign plays all of it.
#include "tools/bot/Campaign.h"

#include "Game/data/GameModel.h"
#include "play_support/PlayTest.h"

namespace pipwall {
namespace {

using CampaignTest = PlayTest;

TEST_F(CampaignTest, ANewPlayerClearsTheFirstMapsAndTheServerAgrees)
{
    constexpr int STAGES = 4;
    launch();
    Campaign campaign(game());
    for (int stage = 0, power = 0; stage < STAGES; ++stage) {
        const StageRecord record = campaign.playNextStage();
        SCOPED_TRACE(record.stage.name());
        EXPECT_LE(record.battles.size(), 4u);
        EXPECT_NEAR(record.battles.back().seconds, 240, 75);
        EXPECT_GT(record.power, power);
        power = record.power;
    }
    // More sweeps than the stamina that is left pays for, so that the bot has to wait.
    for (int sweep = 0; sweep < 6; ++sweep)
        Traveller(game()).sweep({sweep % STAGES});
    Shopper(game()).goRound();

    const auto belongings = [] {
        const GameModel* model = GameModel::shared();
        return std::tuple(user("user_gold"), user("user_diamond"), model->totalAtkPower, model->equips.value(),
                          model->talents.value(), model->diceLevels.value(), model->masterLevelSum);
    };
    const auto shown = belongings();
    logInAgain();
    EXPECT_EQ(belongings(), shown);
    EXPECT_EQ(user("user_mapProgress"), 900001 + STAGES);
}

} // namespace
} // namespace pipwall
