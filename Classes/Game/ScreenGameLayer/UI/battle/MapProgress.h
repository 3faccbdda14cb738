#pragma once

namespace pipwall {

/// What the server keeps of the player's way through the maps. It always describes the frontier: the first uncleared
/// map of the hardest mode that is open.
struct MapProgress {
    int mode = 0;
    int mapId = 0;
    int bestWave = 0;

    bool operator==(const MapProgress&) const = default;
};

/// The progress after a battle on the current map in the current mode, which got as far as that wave. When a win moves
/// the frontier, this also tells the server's achievements and the analytics, and switches to a mode that has opened.
MapProgress advanceMapProgress(bool won, int wave);

} // namespace pipwall
