#pragma once

#include "framework/widgets/ZrLayer.h"

namespace pipwall {

/// A layer that draws its children only inside its own rectangle.
///
/// The rectangle's size follows the layer's own scale, not that of its ancestors. Clipping does not nest: an inner
/// layer clips to its own rectangle alone, and what the outer one draws after it is not clipped at all.
class ZrClippingNode : public ZrLayer {
public:
    static ZrClippingNode* createWithSize(Size size);
    bool initWithSize(Size size);

    void resetClippingRect();

    void onEnter() override;
    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    void onGeometryChanged() override { resetClippingRect(); }

private:
    Rect _clippingRect; ///< in world coordinates, as of the last visit or change of this layer
};

} // namespace pipwall
