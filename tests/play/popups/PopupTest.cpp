/*
 * Drives the home screen by the pictures and texts of its nodes. Opening a popup and looking for a
 * red point both unfold the side menu if need be, so a test need not do it first. The confirm
 * button is sought inside one named layer, so that another popup's button is not taken for it.
 */
#include "PopupTest.h"

#include "tools/bot/BattlePlayer.h"

#include <algorithm>

namespace pipwall {

server::PlayerEdit PopupTest::veteran()
{
    return [](server::Player& player) {
        server::pastTutorial()(player);
        player.mails.clear();
        player.lettersSent = {"welcome", "giftCode", "firstMap"};
    };
}

void PopupTest::showMenu()
{
    // The mail button stands for the whole menu: while it is in sight, the arrow is left alone.
    if (sees(MAIL))
        return;
    tap("zhujiemian_jiantouanniu.png");
    wait(0.5f);
}

void PopupTest::openFromMenu(const std::string& button)
{
    showMenu();
    tap(button);
}

bool PopupTest::hasRedPoint(const std::string& button)
{
    if (!sees(button))
        showMenu();
    return game().sees(byImage("tongyong_tishihongdian.png").inside(byImage(button)));
}

int PopupTest::countOf(const NodeQuery& query)
{
    // A button bears the name of its picture, which is found too.
    return static_cast<int>(std::ranges::count_if(game().findAll(query),
                                                  [](const NodeInfo& info) { return info.className != "ZrButton"; }));
}

PopupTest::Texts PopupTest::textsFromTop(const std::string& className, const std::string& part)
{
    std::vector<NodeInfo> labels = game().findAll(byTextContaining(part).inside(byClass(className)));
    // Heights grow upwards, so the greatest comes first; labels of equal height keep the order in
    // which they were found.
    std::ranges::stable_sort(labels, std::greater(), [](const NodeInfo& label) { return label.rect.center().y; });
    Texts texts;
    for (const NodeInfo& label : labels)
        texts.push_back(*label.text);
    return texts;
}

PopupTest::Texts PopupTest::confirmRewards()
{
    // Read before the tap, which takes the popup and its labels away.
    const Texts amounts = textsIn("ShowRewardsLayer");
    tap(byImage(CONFIRM).inside(byClass("ShowRewardsLayer")));
    EXPECT_FALSE(isOpen("ShowRewardsLayer"));
    return amounts;
}

void PopupTest::playBattle()
{
    // Ends a battle that never finishes: 2000 turns of half a second are 1000 seconds of waiting.
    constexpr int MOST_TURNS = 2000;
    const NodeQuery confirm = byImage(CONFIRM).inside(byClass("BattleResultLayer"));
    BattlePlayer player(game());
    for (int turn = 0; turn < MOST_TURNS && !game().sees(confirm); ++turn) {
        if (player.findBattle())
            player.takeTurn();
        wait(0.5f);
    }
    wait(2);
    tap(confirm);
    game().waitFor(byClass("GameMainLayer"));
    settle();
}

} // namespace pipwall
