#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace pipwall {

/// A picture that fills any content size without bending its corners: it is cut in thirds both ways, and only the
/// middle row and column stretch. Anchored at its centre, and at first the size of its frame.
class NineSlice : public Node {
public:
    static NineSlice* createWithFrameName(const std::string& name);

    void describe(NodeDescription& description) const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    SpriteFrame _frame;
};

} // namespace pipwall
