/*
 * Fetches a tip's text from GameStatic with its placeholders still unfilled.
 */
#include "Game/data/Tip.h"

#include "Game/data/GameStatic.h"

namespace pipwall {

std::string tipText(Tip tip)
{
    return GameStatic::shared()->getTipByID(tip);
}

} // namespace pipwall
