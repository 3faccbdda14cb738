#pragma once

#include "Game/data/JsonView.h"
#include "framework/widgets/ZrLayer.h"

namespace pipwall {

/// One reward with its icon and amount, placed by its lower left corner. While it is touched, its description shows
/// above the finger.
class TouchItem : public ZrLayer {
public:
    /// `reward` is a descriptor (see RewardKind): `TouchItem::create(jsonList(REWARD_GOLD, 500), priority)`.
    static TouchItem* create(JsonView reward, int touchPriority);
    bool init(JsonView reward, int touchPriority);
    ~TouchItem() override;

    void showDes();
    void hideDes();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& /*touch*/) override { hideDes(); }
    void onTouchCancelled(const Touch& /*touch*/) override { hideDes(); }

private:
    using ZrLayer::init;

    void makeDescriptionBox(const std::string& description);

    RefPtr<Node> _descriptionBox; // on the root layer, where no list clips it
    Vec2 _touchPoint;
};

} // namespace pipwall
