#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace pipwall {

/// A node that can take touches and keys. It starts window-sized, with the anchor (0.5, 0.5), which it ignores for
/// its position.
class Layer : public Node {
public:
    static Layer* create();
    Layer();

    /// While touches are on and the layer is in the scene, it is registered with the touch dispatcher.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }

    /// Asked for every touch, wherever it falls and even while hidden. True claims the touch: only then do its moves
    /// and its end follow.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    /// While keys are on and the layer is in the scene, it hears them.
    void setKeypadEnabled(bool enabled);
    virtual void onBackKey() {}
    virtual void onMenuKey() {}

    void onEnter() override;
    void onExit() override;
    void describe(NodeDescription& description) const override;

protected:
    /// Registers with priority 0, swallowing. Override it to register otherwise.
    virtual void registerWithTouchDispatcher();

private:
    bool _touchEnabled = false;
};

} // namespace pipwall
