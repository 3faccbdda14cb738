#pragma once

#include "engine/scene/Node.h"

namespace pipwall {

class Sprite;

/// The picture of one link of a lightning chain. It removes itself after half a second of battle time.
class Lighting : public Node {
public:
    static Lighting* create();
    bool init() override;

    /// Stands the bolt on the first point, and turns and stretches it to reach the second.
    void stretchBetween(Vec2 from, Vec2 to);

    Size getContentSize() const override;
    void onEnter() override;
    void pauseAni() { pauseSchedulerAndActions(); }
    void resumeAni() { resumeSchedulerAndActions(); }
    void disappear() { removeFromParent(); }

private:
    RefPtr<Sprite> chainSprite;
};

} // namespace pipwall
