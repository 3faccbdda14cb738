#pragma once

#include "Sandbox.h"
#include "Stage.h"

#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"

namespace pipwall {

/// A stage with a sprite sheet, not yet loaded, of the 100 x 40 frames "off" and "on" and the 80 x 20 frame "bar".
class WidgetStage : public Stage {
protected:
    static constexpr char SHEET[] = "widgets.plist";

    WidgetStage()
    {
        Image({100, 100}).save(sandbox.place("package/widgets.png"));
        sandbox.write("package/widgets.plist", R"(<sheet><page texture="widgets.png">
            <frame name="off" x="0" y="0" width="100" height="40"/>
            <frame name="on" x="0" y="40" width="100" height="40"/>
            <frame name="bar" x="10" y="80" width="80" height="20"/>
        </page></sheet>)");
    }

    static NodeDescription descriptionOf(const Node* node)
    {
        NodeDescription description;
        node->describe(description);
        return description;
    }

    Sandbox sandbox;
};

} // namespace pipwall
