#pragma once

#include "engine/scene/Layer.h"

namespace pipwall {

/// A notice of the new total attack power. It takes no touches and removes itself.
class PowerChangeTip : public Layer {
public:
    static void openNotice(bool increased);

private:
    void initMessageNotice(bool increased);
    void fadeThis();

    RefPtr<Node> noticeBg;
};

} // namespace pipwall
