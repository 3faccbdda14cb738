#pragma once

#include "Game/data/JsonTree.h"
#include "engine/scene/Node.h"

#include <string>

namespace pipwall {

/// One achievement at its current tier. It hangs down from its position.
class AchievementItem : public Node {
public:
    /// The claim button takes touches only inside `visibleRect`, the list's part of the screen.
    static AchievementItem* create(JsonView row, Rect visibleRect);
    bool init(JsonView row, Rect visibleRect);

    static bool isLocked(JsonView row);
    /// The model's flag for an AchieveGroup.
    static bool& redPointOf(int group);

    void makeContent();
    /// Rebuilds the row if the type is its own.
    void rewardOk(int claimedType);

private:
    using Node::init;

    int type() const { return _row["type"].asInt(); }
    std::string unlockText() const;
    std::string goalText(int progress, int goal) const;
    void addStatus(int progress, int goal);
    void addProgressBar(int progress, int goal);
    void addClaimButton();
    void rewardBtnDown(Node* sender);

    JsonTree _row;
    Rect _visibleRect;
    RefPtr<Node> _frame;
};

} // namespace pipwall
