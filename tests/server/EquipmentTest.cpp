/*
 * Checks which pieces the server lets mages wear and what combining may turn them into. A test
 * builds a small stock with known ids, sends a request in which the client also states what it
 * expects to happen, and compares the reply and the wearers afterwards. Requests that contradict
 * the stored equipment are refused as a whole, so later steps can build on the state from before
 * them.
 */
#include "ServerTest.h"

namespace pipwall::server {
namespace {

class ServerEquipment : public ServerTest {
protected:
    /// Replaces all equipment by free pieces with the ids 1, 2, ...
    void own(const std::vector<EquipKind>& kinds)
    {
        // Resetting the last id along with the equipment makes the numbering start at 1, so the
        // tests can write ids as plain numbers in the order of the kinds.
        edit({pastTutorial(), [&](Player& p) {
                  p.equips.clear();
                  p.lastEquipId = 0;
                  for (const EquipKind& kind : kinds)
                      p.receive({.equips = {rules.equipIndex(kind)}});
              }});
    }

    // Lists the wearer of each piece in the order of the ids, with 0 for a free one: {0, 3, 0}
    // means that mage 3 wears piece 2.
    Numbers wearers()
    {
        Numbers mages;
        for (const auto& [id, piece] : player().equips)
            mages.push_back(piece.wearer);
        return mages;
    }

    Numbers staffs(const Numbers& qualities) const
    {
        Numbers indexes;
        for (const int quality : qualities)
            indexes.push_back(rules.equipIndex({1, quality}));
        return indexes;
    }
};

TEST_F(ServerEquipment, PiecesAreWornSwappedTakenOverAndTakenOff)
{
    own({{1, 1}, {1, 2}, {2, 1}});
    EXPECT_THAT(accepted("equipment_oneOn", 1, 3, 0, 1, 83), ElementsAre(1, 3, 0, 1));
    // The numbers are slot, mage, the piece taken off and the piece put on. Mage 3 wears piece 1
    // at this point, so a request has to name it as the one taken off.
    const std::pair<const char*, Numbers> forged[] = {
        {"hides the worn piece", {1, 3, 0, 2}}, {"wrong slot", {1, 3, 1, 3}},   {"not owned", {1, 3, 1, 4}},
        {"no such mage", {1, 0, 0, 2}},         {"already worn", {1, 3, 1, 1}},
    };
    for (const auto& [why, n] : forged)
        EXPECT_EQ(refusal("equipment_oneOn", n[0], n[1], n[2], n[3], 83), Result::BadArgument) << why;

    accepted("equipment_oneOn", 1, 3, 1, 2, 83);
    EXPECT_THAT(wearers(), ElementsAre(0, 3, 0));
    // Piece 2 is still worn by mage 3. Putting it on mage 5 takes it over, and afterwards only
    // mage 5 can take it off.
    accepted("equipment_oneOn", 1, 5, 0, 2, 83);
    EXPECT_THAT(wearers(), ElementsAre(0, 5, 0));
    EXPECT_EQ(refusal("equipment_oneOff", 1, 3, 2), Result::BadArgument);
    EXPECT_THAT(accepted("equipment_oneOff", 1, 5, 2), ElementsAre(1, 5, 2));
    EXPECT_THAT(wearers(), ElementsAre(0, 0, 0));
}

TEST_F(ServerEquipment, OneTapEquipMustNameWhatItDisplaces)
{
    own({{1, 1}, {1, 2}, {2, 1}, {1, 3}});
    accepted("equipment_oneOn", 1, 1, 0, 1, 83);
    // The three refusals: piece 1 is displaced but not named, piece 1 belongs to another mage, and
    // two pieces are meant for the same slot. Unlike putting on a single piece, this command does
    // not take over from another mage.
    EXPECT_EQ(refusal("equipment_autoPack", 1, Pairs{{1, 2}}, Pairs{}), Result::BadArgument);
    EXPECT_EQ(refusal("equipment_autoPack", 2, Pairs{{1, 1}}, Pairs{}), Result::BadArgument);
    EXPECT_EQ(refusal("equipment_autoPack", 2, Pairs{{1, 2}, {1, 4}}, Pairs{{1, 2}}), Result::BadArgument);
    EXPECT_THAT(accepted("equipment_autoPack", 1, Pairs{{1, 2}, {2, 3}}, Pairs{{1, 1}}),
                ElementsAre(1, 2, _, 1, 2, _, 2, 3, 1, _, 1, 1));
    EXPECT_THAT(wearers(), ElementsAre(0, 1, 1, 0));
}

TEST_F(ServerEquipment, CombiningMakesOneOfThreeAndNothingElse)
{
    struct Case {
        Numbers qualities;
        Numbers claimed;
        bool honest;
    };
    // Three pieces of one quality make one of the next, and results may be combined again: twelve
    // of quality 1 give four of 2, of which three become one of 3, leaving {2, 3}. Quality 6 is
    // the top, so nine of 5 stop at three of 6. A leftover that took no part, as in four pieces of
    // quality 1, must not be sent along.
    const Case cases[] = {
        {{1, 1, 1}, {2}, true},
        {Numbers(9, 1), {3}, true},
        {{1, 1, 1, 2, 2}, {3}, true},
        {Numbers(12, 1), {2, 3}, true},
        {Numbers(9, 5), {6, 6, 6}, true},
        {{1, 1, 1}, {3}, false},
        {{1, 1, 1}, {2, 2}, false},
        {{1, 1}, {2}, false},
        {{1, 1, 1, 1}, {1, 2}, false},
        {{6, 6, 6}, {6, 6, 6}, false},
        {{}, {}, false},
    };
    for (const auto& [qualities, claimed, honest] : cases) {
        SCOPED_TRACE(testing::PrintToString(qualities));
        std::vector<EquipKind> kinds;
        Numbers ids;
        for (const int quality : qualities) {
            kinds.push_back({1, quality});
            ids.push_back(std::ssize(kinds));
        }
        own(kinds);
        if (!honest) {
            EXPECT_EQ(refusal("equipment_autoCombine", 1, 83, ids, staffs(claimed)), Result::BadArgument);
            continue;
        }
        Numbers expected = Numbers{1, int(ids.size())} + ids + Numbers{int(claimed.size())};
        // New pieces continue the numbering after the last one owned: three pieces yield id 4.
        // Reading back() is valid because the empty case is refused and has already left the loop
        // body.
        int id = ids.back();
        for (const int index : staffs(claimed))
            expected = expected + Numbers{0, ++id, index, 0};
        EXPECT_EQ(accepted("equipment_autoCombine", 1, 83, ids, staffs(claimed)), expected);
        // The pieces used up are gone and only the results remain.
        EXPECT_EQ(player().equips.size(), claimed.size());
    }

    own({{1, 1}, {1, 1}, {1, 1}, {2, 1}});
    accepted("equipment_oneOn", 1, 1, 0, 3, 83);
    // Piece 3 is worn by mage 1 and piece 4 belongs to slot 2, so each list breaks exactly one
    // rule.
    for (const Numbers& ids : Pairs{{1, 1, 2}, {1, 2, 3}, {1, 2, 4}}) // named twice; worn; of another slot
        EXPECT_EQ(refusal("equipment_autoCombine", 1, 83, ids, staffs({2})), Result::BadArgument);
}

} // namespace
} // namespace pipwall::server
