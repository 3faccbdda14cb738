#pragma once

#include <memory>

namespace pipwall {

class Node;

/// Something that a node does over time. Made by the functions of Actions.h and given to Node::runAction.
class Action {
public:
    struct Run {
        Node& node;
        const bool& stopped; ///< turns true when a callback stops the action in the middle of a step
    };

    virtual ~Action() = default;

    /// Called before the first step, and again whenever a repeat starts the action over.
    virtual void start(Node& node) = 0;
    /// Uses up to `seconds`, leaving there what it did not need. Returns whether the action is over.
    virtual bool consume(const Run& run, float& seconds) = 0;

    bool advance(const Run& run, float seconds) { return consume(run, seconds); }
};

using ActionPtr = std::unique_ptr<Action>;

} // namespace pipwall
