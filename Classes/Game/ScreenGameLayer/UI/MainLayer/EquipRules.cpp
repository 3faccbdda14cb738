/*
 * Works out from one slot's pieces what to list, what to recommend and what to combine. The model
 * is read and left as it is: the results are views into it or a plan for the caller to send.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/EquipRules.h"

#include "Game/data/GameEnums.h"

#include <algorithm>

namespace pipwall {

int qualityOf(JsonView piece)
{
    return piece["equipQuality"].asInt();
}

bool isFreePiece(JsonView piece)
{
    return piece["equipMasterId"].asInt() == 0;
}

std::vector<JsonView> listPieces(JsonView inventory, int masterId)
{
    std::vector<JsonView> pieces;
    for (JsonView piece : inventory) {
        if (piece["equipMasterId"].asInt() != masterId)
            pieces.push_back(piece);
    }
    // False sorts before true, so a worn piece of quality 3, (-3, false), precedes a free one,
    // (-3, true), and both precede quality 2.
    std::ranges::stable_sort(pieces, {},
                             [](JsonView piece) { return std::pair(-qualityOf(piece), isFreePiece(piece)); });
    return pieces;
}

JsonView findUpgrade(JsonView inventory, int wornId)
{
    JsonView upgrade;
    int toBeat = qualityOf(inventory[wornId]);
    for (JsonView piece : inventory) {
        // The comparison is strict, so the first of several equally good pieces is kept.
        if (isFreePiece(piece) && qualityOf(piece) > toBeat) {
            upgrade = piece;
            toBeat = qualityOf(piece);
        }
    }
    return upgrade;
}

// Only the outcome is sent. A piece that one quality yields and the next uses up is in neither list.
Combination planCombination(JsonView inventory, JsonView indexByQuality)
{
    Combination plan;
    int yielded = 0;
    for (int quality = 1; quality <= BEST_QUALITY; ++quality) {
        std::vector<int> ids;
        for (JsonView piece : inventory) {
            if (isFreePiece(piece) && qualityOf(piece) == quality)
                ids.push_back(piece["equipId"].asInt());
        }
        // With 7 free pieces of quality 1 and one of quality 2, the first round leaves 1, removes
        // 6 and yields 2. The second has 1 + 2 = 3, removes its own piece and yields 1, which the
        // third round creates. At the best quality all are left, so none is removed.
        const int owned = static_cast<int>(ids.size());
        const int total = owned + yielded;
        const int left = quality == BEST_QUALITY ? total : total % PIECES_PER_COMBINATION;
        yielded = total / PIECES_PER_COMBINATION;

        for (int i = 0; i < owned - left; ++i)
            plan.removed.edit().append(ids[i]);
        for (int i = 0; i < left - owned; ++i)
            plan.created.edit().append(indexByQuality[quality - 1].asInt());
    }
    return plan;
}

} // namespace pipwall
