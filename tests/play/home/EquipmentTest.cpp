/*
 * Checks the rule for combining pieces on bare JSON, and then the equipment page as a player uses
 * it. The page tests log in a player with chosen pieces, tap buttons by their pictures and read
 * the result back from the pictures drawn, so slots() and listed() tell what the screen shows and
 * not what the model holds. Two tests go further: one sends requests directly, so that replies
 * meet a changed selection, and one compares the player's belongings before and after a restart.
 */
#include "HomeFixture.h"

#include "Game/ScreenGameLayer/UI/MainLayer/EquipRules.h"
#include "Game/net/ServerProtocol.h"

#include <filesystem>
#include <fstream>

namespace pipwall {
namespace {

using testing::ElementsAre;

constexpr char PUT_ON[] = "zhuangbei_zhuangbei.png";
constexpr char TAKE_OFF[] = "zhuangbei_xiexia.png";
constexpr char COMBINE[] = "zhuangbei_zidonghecheng.png";
constexpr char AUTO_EQUIP[] = "zhuangbei_yijianzhuangbei.png";

std::vector<int> numbersOf(JsonView list)
{
    std::vector<int> numbers;
    for (JsonView number : list)
        numbers.push_back(number.asInt());
    return numbers;
}

TEST(EquipRulesTest, FreePiecesCombineByThrees)
{
    // The ids run from 8 so that they pass from one digit to two: the removed lists show them in
    // text order, 10, 11, 12 before 8 and 9. In the second row nine pieces of quality 1 make three
    // of 2, which make one of 3; the ones in between appear in neither list. Quality 6 does not
    // combine further.
    const struct {
        std::vector<int> qualities; ///< of the pieces 8, 9, 10, ...; negative for one that is worn
        std::vector<int> removed;
        std::vector<int> created;
    } cases[] = {
        {{1, 1, 1, 1, 1, 2}, {10, 11, 12}, {2}},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1}, {10, 11, 12, 13, 14, 15, 16, 8, 9}, {3}},
        {{1, 1, 1, 2, 2, 3}, {10, 8, 9, 11, 12}, {3}},
        {{5, 5, 5, 6, 6}, {10, 8, 9}, {6}},
        {{1, 1, 2, 2, 3, 3}, {}, {}},
        {{6, 6, 6, 6}, {}, {}},
        {{1, 1, -1}, {}, {}},
    };
    for (const auto& [qualities, removed, created] : cases) {
        JsonTree inventory;
        // One id serves as the key and as equipId, and moves on at the last of the three edits.
        for (int id = 8; int quality : qualities) {
            inventory.edit(id, "equipId") = id;
            inventory.edit(id, "equipQuality") = std::abs(quality);
            inventory.edit(id++, "equipMasterId") = quality < 0 ? 1 : 0;
        }
        const Combination plan = planCombination(inventory, jsonList(1, 2, 3, 4, 5, 6));
        EXPECT_EQ(numbersOf(plan.removed), removed) << testing::PrintToString(qualities);
        EXPECT_EQ(numbersOf(plan.created), created) << testing::PrintToString(qualities);
    }
}

class EquipmentTest : public HomeTest {
protected:
    void playWith(std::vector<int> pieces)
    {
        playOn(TAB_EQUIPMENT, {server::rich(), server::given({.equips = std::move(pieces)})});
    }
    /// The qualities in the slots, or in the list, where a piece that another mage wears is negative.
    std::vector<int> slots() { return qualities(false); }
    std::vector<int> listed() { return qualities(true); }
    void putOn(std::size_t placeInList)
    {
        // The tap selects the piece, and press() then waits for the button that puts it on. A
        // place past the end of the list makes at() throw.
        game().tap(pieces(true).at(placeInList).rect.center() + Vec2{0, 40});
        press(PUT_ON);
    }
    // A wrong question is reported, but the button is pressed all the same, so the test goes on.
    void answer(Tip question, const std::string& button)
    {
        EXPECT_TRUE(seesText(tipText(question))) << tipText(question);
        press(button);
    }

private:
    // Slots and list use the same kind of pictures, so the place in the tree tells them apart: a
    // slot's grandparent is the page, tagged TAB_EQUIPMENT. The class and the picture are compared
    // first, which keeps unrelated nodes from being asked for a grandparent.
    std::vector<NodeInfo> pieces(bool inList)
    {
        return game().findAll({"pieces", [inList](const NodeInfo& info) {
                                   return info.className == "ZrButton" && info.image.starts_with("equip_") &&
                                          inList == (info.node->getParent()->getParent()->getTag() != TAB_EQUIPMENT);
                               }});
    }
    std::vector<int> qualities(bool inList)
    {
        std::vector<int> found;
        for (const NodeInfo& piece : pieces(inList)) {
            const bool worn =
                std::ranges::any_of(listVisibleNodes(piece.node), byImage("zhuangbei_yizhuangbei.png").matches);
            // sizeof counts the closing zero, so the index is 8, the digit after the second
            // underscore: equip_4_1.png gives 1. The picture of a bare slot has a 0 there. One
            // digit is read, so qualities must stay below 10.
            found.push_back((piece.image[sizeof "equip_1"] - '0') * (worn ? -1 : 1));
        }
        return found;
    }
};

TEST_F(EquipmentTest, PuttingOnAsksBeforeItWorsensOrRobsAMage)
{
    playWith({701001, 701002, 701002, 701004});
    EXPECT_THAT(listed(), ElementsAre(4, 2, 2, 1));
    putOn(1);
    EXPECT_THAT(slots(), ElementsAre(2, 0, 0, 0));
    // A piece leaves the list once the selected mage wears it, so the list is now 4, 2, 1: place 1
    // is the other 2, and place 2 the piece of quality 1.
    putOn(1);
    EXPECT_TRUE(seesText(tipText(Tip::EquipSameQuality)));
    putOn(2);
    answer(Tip::ConfirmWorseEquip, CANCEL);
    EXPECT_THAT(listed(), ElementsAre(4, 2, 1));

    // For the second mage the worn piece is back in the list, marked, and ahead of its free twin.
    press("100002_icon.png");
    EXPECT_THAT(listed(), ElementsAre(4, -2, 2, 1));
    putOn(0);
    EXPECT_THAT(slots(), ElementsAre(4, 0, 0, 0));
    // The list is now -2, 2, 1. Taking the 2 from the first mage in exchange for the 4 is both a
    // step down and a robbery, which has a question of its own.
    putOn(0);
    answer(Tip::ConfirmTakeWorseEquip, SURE);
    EXPECT_THAT(listed(), ElementsAre(4, 2, 1));

    press("100001_icon.png");
    EXPECT_THAT(slots(), ElementsAre(0, 0, 0, 0));
    // This slot is empty by now, so nothing gets worse and the question is just about taking the
    // piece.
    putOn(1);
    answer(Tip::ConfirmTakeEquip, SURE);
    EXPECT_THAT(slots(), ElementsAre(2, 0, 0, 0));
    press(TAKE_OFF);
    EXPECT_THAT(slots(), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(listed(), ElementsAre(4, 2, 2, 1));
    EXPECT_TRUE(isTopBarCurrent());
}

TEST_F(EquipmentTest, CombiningAndAutoEquippingUseWhatIsFree)
{
    playWith({701001, 702003, 704001, 704001, 704001, 704001});
    EXPECT_TRUE(tabHasRedPoint(TAB_EQUIPMENT));
    // Combining works on the selected slot, here the first with its single piece; the four pieces
    // 704001 do not count yet.
    expectRefusal(COMBINE, Tip::NothingToCombine);
    press(AUTO_EQUIP);
    EXPECT_THAT(slots(), ElementsAre(1, 3, 0, 1));
    EXPECT_FALSE(hasRedPoint("100001_icon.png")) << "an equal piece is no upgrade";
    EXPECT_TRUE(hasRedPoint("100002_icon.png"));
    expectRefusal(AUTO_EQUIP, Tip::NothingToEquip);

    // The list shows pieces of the first slot, so this picture belongs to the fourth slot itself.
    // One of its four pieces is worn, and the three free ones make one of quality 2.
    game().tap(buttons("equip_4_1.png").at(0).rect.center() + Vec2{0, 40});
    ASSERT_EQ(buttons(TAKE_OFF).size(), 1u);
    EXPECT_GT(buttons(TAKE_OFF)[0].rect.minX(), 621) << "it has moved with the selection";
    press(COMBINE);
    EXPECT_THAT(listed(), ElementsAre(2));
    EXPECT_TRUE(hasRedPoint("100001_icon.png"));
    press(AUTO_EQUIP);
    EXPECT_THAT(slots(), ElementsAre(1, 3, 0, 2));
    EXPECT_TRUE(isTopBarCurrent());
}

TEST_F(EquipmentTest, TheListShowsTwoWholeRowsAndItsHiddenPiecesTakeNoTouches)
{
    playWith(std::vector(16, 701001));
    const Rect list = game().waitFor(byClass("MyScrollView").inside(byClass("MainPage"))).rect;
    const std::vector<NodeInfo> names = game().findAll(byClass("Label").inside(byImage("equip_1_1.png")));
    ASSERT_EQ(names.size(), 16u);
    for (std::size_t row = 0; row < 2; ++row) {
        // A union that equals the list means that the name lies wholly inside it. With five pieces
        // to a row, names 0 to 9 make up the two rows.
        for (std::size_t piece = 5 * row; piece < 5 * row + 5; ++piece)
            EXPECT_EQ(list.unitedWith(names[piece].rect), list) << "row " << row + 1 << " is cut";
    }
    const Vec2 first = buttons("equip_1_1.png").at(0).rect.center();
    game().tap(first);
    game().drag(list.center() - Vec2{0, 100}, list.center() + Vec2{0, 100}, 12);
    wait(1);

    const Vec2 hiddenButton = buttons(PUT_ON).at(0).rect.center();
    // Scrolling by 200 has carried the first row past the top edge, but its button can still be
    // found among the nodes. If it were still in view, the tap below would rightly put the piece
    // on and the test would prove nothing.
    ASSERT_GT(hiddenButton.y, list.maxY());
    game().tap(hiddenButton);
    settle();
    EXPECT_THAT(slots(), ElementsAre(0, 0, 0, 0));
}

// The requests stand for ones whose replies took so long that the player could move on.
TEST_F(EquipmentTest, ALateReplyRedrawsWhateverIsSelectedNow)
{
    playWith({701002, 702003});
    const int staff = model().equips[SLOT_STAFF].ids().at(0);
    const int robe = model().equips[SLOT_ROBE].ids().at(0);

    ServerProtocol::equip_oneOn(SLOT_ROBE, 1, 0, robe, 0); // another slot, and no pick
    settle();
    EXPECT_THAT(slots(), ElementsAre(0, 3, 0, 0));
    EXPECT_FALSE(sees(TAKE_OFF));

    ServerProtocol::equip_oneOn(SLOT_STAFF, 2, 0, staff, 0); // another mage
    settle();
    EXPECT_THAT(slots(), ElementsAre(0, 3, 0, 0));
    EXPECT_THAT(listed(), ElementsAre(-2));

    putOn(0);
    // The staff is on the second mage, so putOn() has left a question open. This reply redraws the
    // page beneath it, after which SURE is expected to close the question and put nothing on.
    ServerProtocol::equip_oneOff(SLOT_ROBE, 1, robe); // behind the question
    settle();
    answer(Tip::ConfirmTakeEquip, SURE);
    EXPECT_FALSE(isOpen("MyAlertView"));
    EXPECT_THAT(slots(), ElementsAre(0, 0, 0, 0));
}

TEST_F(EquipmentTest, AfterARestartThePlayerHasWhatTheScreenShowed)
{
    // Gathers what must survive a restart into one text, for comparing at a stroke. The items go
    // by the ids in the table, so the ones the player lacks are compared too.
    const auto belongings = [] {
        Json::Value all = jsonList(model().getCurGold(), model().getCurDiamond(), model().totalAtkPower,
                                   model().equips.value(), model().diceLevels.value(), model().talents.value());
        for (int item : GameStatic::shared()->itemCfg.ids())
            all.append(model().getItemCntByIndex(item));
        for (int master : model().masters.ids())
            all.append(model().getMasterLevel(master));
        return all.toStyledString();
    };
    // The two runs meet through this file, so options.home must outlast the earlier one.
    const std::string note = (std::filesystem::path(options.home) / "belongings").string();
    inEarlierRun([&] {
        playWith({701001, 701001, 701001, 703002});
        press(COMBINE);
        press(AUTO_EQUIP);
        openTab(TAB_WELFARE);
        press("baoxiang_600chushici.png");
        takeRewards();
        openTab(TAB_EQUIPMENT);
        press(AUTO_EQUIP);
        press(TAKE_OFF);
        openTab(TAB_TALENTS);
        press("addTalent.png");
        openTab(TAB_MAGES);
        for (const char* sheet : {"fashi_yeqiananniu.png", "fashi_shaiziyeqiananniu.png"}) {
            press(sheet);
            press("mofa_jinbishengjianniu.png");
            press("fashishengji_quedinganniu.png");
        }
        EXPECT_TRUE(isTopBarCurrent());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the run ends.
        std::ofstream(note) << belongings();
    });

    // No edits this time, so the player is the one the earlier run left behind. The top bar
    // matched the model then and must match it again now, which ties the screens of both runs
    // together.
    play();
    std::ifstream before(note);
    EXPECT_EQ(belongings(), std::string(std::istreambuf_iterator<char>(before), {}));
    EXPECT_TRUE(isTopBarCurrent());
}

} // namespace
} // namespace pipwall
