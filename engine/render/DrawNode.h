#pragma once

#include "engine/scene/Node.h"

namespace pipwall {

/// Plain coloured rectangles, kept until they are cleared.
class DrawNode : public Node {
public:
    static DrawNode* create();

    /// The border lies around the rectangle.
    void drawRect(const Rect& rect, Color4 fill, float borderWidth = 0, Color4 border = {});
    void clear() { _patches.clear(); }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Patch {
        Rect rect;
        Color4 color;
    };

    std::vector<Patch> _patches;
};

} // namespace pipwall
