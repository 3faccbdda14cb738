#pragma once

#include "Game/data/JsonTree.h"

#include <vector>

// What the equipment page works out from the player's pieces. An inventory is one slot's part of `GameModel::equips`.
// Among equal pieces the inventory's own order decides, which is that of the ids as texts.
namespace pipwall {

inline constexpr int PIECES_PER_COMBINATION = 3;

/// 0 for no piece.
int qualityOf(JsonView piece);
bool isFreePiece(JsonView piece);

/// All that the master does not wear, best first; of one quality, those that others wear come before the free ones.
std::vector<JsonView> listPieces(JsonView inventory, int masterId);

/// The best free piece if it beats the worn one (0: none), else null.
JsonView findUpgrade(JsonView inventory, int wornId);

struct Combination {
    JsonTree removed; ///< equipment ids
    JsonTree created; ///< equipment config ids
};

/// Combines the free pieces as far as they go. `indexByQuality` is the slot's row of `GameStatic::equipIndexReflex`.
Combination planCombination(JsonView inventory, JsonView indexByQuality);

} // namespace pipwall
