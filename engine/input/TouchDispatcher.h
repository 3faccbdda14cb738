#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

#include <memory>
#include <optional>
#include <vector>

namespace pipwall {

class Layer;
class Node;

/// Offers each touch to the registered layers: lower priorities first, and of equal ones the later registration.
/// It tests neither bounds nor visibility. A layer that claims a touch and swallows keeps it from all later ones.
class TouchDispatcher {
public:
    static TouchDispatcher& shared();

    /// Replaces an earlier registration of the layer. A layer added during an event is not asked about that event.
    void add(Layer* layer, int priority, bool swallows);
    /// The layer hears no more of a touch that it had claimed.
    void remove(Layer* layer);
    std::optional<int> priorityOf(const Layer* layer) const;
    /// From now on offers no touch to the layers in these trees, in place of those that were named before.
    void ignoreTrees(std::vector<WeakRef<Node>> roots);

    /// Gives the current touch to this layer alone; the others that had claimed it are cancelled.
    void claim(Layer* layer);
    void unclaim(Layer* layer);

    // From the host, in world coordinates.
    void touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();

private:
    struct Handler {
        WeakRef<Layer> layer; ///< null once removed
        int priority = 0;
        bool swallows = false;
        bool claimed = false;
    };

    Handler* find(const Layer* layer) const;
    bool isIgnored(const Node* node) const;
    void moveTo(Vec2 location);
    void releaseClaims(void (Layer::*event)(const Touch&));

    std::vector<std::shared_ptr<Handler>> _handlers; // in the order of asking
    std::vector<WeakRef<Node>> _ignoredTrees;
    Touch _touch;
};

} // namespace pipwall
