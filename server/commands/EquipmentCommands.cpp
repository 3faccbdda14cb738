/*
 * Dresses mages and merges spare pieces. A piece names its wearer, with 0 for nobody, so dressing
 * changes that one field and takeOff has to search the pieces for what a mage has in a slot. The
 * client also sends what it expects to come off or to come out of a merge; the handlers work this
 * out themselves and refuse if the two differ. Checks may come after changes here, because a
 * refusal discards the working copy of the player.
 */
#include "server/commands/Commands.h"

#include "server/commands/Records.h"
#include "server/player/Tutorial.h"

#include <algorithm>
#include <array>

namespace pipwall::server {

namespace {

constexpr int PIECES_PER_MERGE = 3;

using SlotsAndPieces = std::vector<std::pair<int, int>>;
using CountByQuality = std::array<int, BEST_QUALITY + 1>;

EquipKind kindOf(const Request& request, const Equip& piece)
{
    return request.rules.equips.at(piece.index);
}

/// Refuses a piece that the player does not own or that does not fit the slot.
Equip& pieceFor(Request& request, int slot, int id)
{
    const auto piece = request.player.equips.find(id);
    require(piece != request.player.equips.end() && kindOf(request, piece->second).slot == slot, Result::BadArgument);
    return piece->second;
}

/// Empties a mage's slot and returns the id of what was in it, or 0.
int takeOff(Request& request, int slot, int mage)
{
    // The handlers that dress a mage rely on this line to refuse a mage the player does not have.
    require(request.player.elements.contains(mage), Result::BadArgument);
    for (auto& [id, piece] : request.player.equips) {
        if (piece.wearer == mage && kindOf(request, piece).slot == slot) {
            piece.wearer = 0;
            return id;
        }
    }
    return 0;
}

void putOnOne(Request& request)
{
    Reader& args = request.args;
    const int slot = args.integer();
    const int mage = args.integer();
    const int worn = args.integer();
    const int id = args.integer();
    // The old piece comes off before the new one gets its wearer, or the search could find the new
    // one in the slot. A worn of 0 means that the client saw an empty slot.
    require(takeOff(request, slot, mage) == worn && id != worn, Result::BadArgument);
    pieceFor(request, slot, id).wearer = mage;
    completeLesson(request.player, Lesson::Equip, args.integer());
    request.reply.put(slot, mage, worn, id);
}

void takeOffOne(Request& request)
{
    const int slot = request.args.integer();
    const int mage = request.args.integer();
    const int worn = request.args.integer();
    require(worn != 0 && takeOff(request, slot, mage) == worn, Result::BadArgument);
    request.reply.put(slot, mage, worn);
}

void writeSlotsAndPieces(Writer& out, const SlotsAndPieces& list)
{
    out.put(std::ssize(list));
    for (const auto& [slot, id] : list)
        out.put(RECORD_MARK, slot, id);
}

void putOnSeveral(Request& request)
{
    const int mage = request.args.integer();
    const SlotsAndPieces on = request.args.pairs();
    const SlotsAndPieces off = request.args.pairs();
    // A map keeps one entry per slot, so it comes out smaller than the list if a slot is named
    // twice: (1, 7) and (1, 9) leave one entry.
    require(!on.empty() && std::map(on.begin(), on.end()).size() == on.size(), Result::BadArgument);

    SlotsAndPieces displaced;
    for (const auto& [slot, id] : on) {
        Equip& piece = pieceFor(request, slot, id);
        // Only a spare piece may be put on here, whereas putOnOne also accepts one that another
        // mage wears and so moves it.
        require(piece.wearer == 0, Result::BadArgument);
        if (const int worn = takeOff(request, slot, mage))
            displaced.emplace_back(slot, worn);
        piece.wearer = mage;
    }
    // The client may list the displaced pieces in any order, but none may be missing or added.
    require(std::ranges::is_permutation(off, displaced), Result::BadArgument);
    writeSlotsAndPieces(request.reply.put(mage), on);
    writeSlotsAndPieces(request.reply, off);
}

/// The config ids of what the pieces become, worst first. A merge's result may merge again, but every piece that was
/// handed in must be used up.
std::vector<int> merge(const Rules& rules, int slot, const CountByQuality& handedIn)
{
    std::vector<int> results;
    int fromBelow = 0;
    // Works upwards so that merged pieces count towards the next quality. Nine pieces of quality 1
    // give three of quality 2, and these give one of quality 3, provided that the best quality is
    // not reached earlier.
    for (int quality = 1; quality <= BEST_QUALITY; ++quality) {
        const int total = handedIn[quality] + fromBelow;
        // The remainder stays as it is, and at the best quality everything stays, as there is
        // nothing to merge into.
        const int staying = quality == BEST_QUALITY ? total : total % PIECES_PER_MERGE;
        // Leftovers are allowed only at a quality where nothing was handed in. Four pieces of
        // quality 1 are refused, since one would be left over; so is a piece of the best quality.
        require(handedIn[quality] == 0 || staying == 0, Result::BadArgument);
        results.insert(results.end(), staying, rules.equipIndex({slot, quality}));
        fromBelow = total / PIECES_PER_MERGE;
    }
    return results;
}

void combine(Request& request)
{
    Player& player = request.player;
    const int slot = request.args.integer();
    const int stepOnScreen = request.args.integer();
    const std::vector<int> consumed = request.args.integers();
    const std::vector<int> expected = request.args.integers();
    require(!consumed.empty(), Result::BadArgument);

    CountByQuality handedIn{};
    for (const int id : consumed) {
        const Equip& piece = pieceFor(request, slot, id);
        require(piece.wearer == 0, Result::BadArgument);
        ++handedIn[kindOf(request, piece).quality];
        // Erasing at once makes a repeated id fail in pieceFor on its second turn. The reference
        // to the piece is dead from here on.
        player.equips.erase(id);
    }
    const Reward produced{.equips = merge(request.rules, slot, handedIn)};
    // Compares element by element, so the client has to list the results worst first too.
    require(produced.equips == expected, Result::BadArgument);

    completeLesson(player, Lesson::Combine, stepOnScreen);
    writeEquips(request.reply.put(slot, consumed), player, player.receive(produced));
}

constexpr Command COMMANDS[] = {
    {"equipment_oneOn", putOnOne},
    {"equipment_oneOff", takeOffOne},
    {"equipment_autoPack", putOnSeveral},
    {"equipment_autoCombine", combine},
};

} // namespace

std::span<const Command> equipmentCommands()
{
    return COMMANDS;
}

} // namespace pipwall::server
