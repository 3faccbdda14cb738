#pragma once

#include "Game/data/JsonTree.h"
#include "engine/scene/Node.h"

namespace pipwall {

class BitmapLabel;
class ZrButton;

/// One talent on the talent page, with the buttons that take a point back or spend one. It keeps itself up to date.
class TalentItem : public Node {
public:
    static constexpr Vec2 ADD_BUTTON_OFFSET{380, 0};

    /// `talent` is the player's entry in `GameModel::talents`.
    static TalentItem* create(int element, JsonView talent);
    bool init(int talentElement, JsonView talent);
    void onEnter() override;

    /// Has the tutorial spend its points here. `point` is where the plus button is on the screen.
    void addTutController(Vec2 point);

private:
    using Node::init;

    void updatePointFont();
    void updateEffectFont();
    void updateBtnStatus();
    void addTalent();
    void minusTalent();
    void adjustTalentOk(int adjustedId);
    bool isFull() const;

    int talentId = 0;
    int talentIndex = 0;
    int talentPoint = 0;
    int talentType = 0;
    int element = 0;
    RefPtr<BitmapLabel> effectLabel;
    RefPtr<BitmapLabel> pointLabel;
    JsonTree effects; ///< by points
    RefPtr<ZrButton> minusBtn;
    RefPtr<ZrButton> addBtn;
};

} // namespace pipwall
