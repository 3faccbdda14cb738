#pragma once

#include "engine/scene/Layer.h"
#include "framework/core/ZrMessageManager.h"

#include <string>
#include <vector>

namespace pipwall {

/// The base of screens, popups and widgets: a layer with touch rules, messages and counted use of sprite sheets.
class ZrLayer : public Layer {
public:
    static ZrLayer* create();
    ~ZrLayer() override;

    /// Lower is asked first. Like the swallow flag, it counts from the next time that the layer starts taking touches.
    virtual void setTouchPriority(int priority) { _touchPriority = priority; }
    int getTouchPriority() const { return _touchPriority; }
    void setIsSwallowTouch(bool swallow) { _swallowsTouch = swallow; }
    bool getIsSwallowTouch() const { return _swallowsTouch; }

    /// A rectangle of the world that a touch must also lie in, such as the visible part of a list; zero for none.
    void setConditionalTouchRect(const Rect& rect) { _conditionalTouchRect = rect; }
    const Rect& getConditionalTouchRect() const { return _conditionalTouchRect; }
    virtual bool isTouchInside(const Touch& touch) const;

    /// Takes the touch from every other layer, which sees it cancelled.
    void claimTouch(const Touch& touch);
    void unclaimTouch(const Touch& touch);

    /// Has a member function called for each such message until the layer leaves the scene; call it from `onEnter`.
    template <MemberFunction M>
    void observe(MessageId id, M method)
    {
        ZrMessageManager::shared()->observe(this, id, method);
    }

    /// Keeps the frames of a sprite sheet loaded for as long as this layer lives.
    void use(const std::string& sheet);
    void useForever(const std::string& sheet);
    /// Animations are not counted, so this does nothing.
    void useAnimation(const std::string& nameFormat, int first, int last, float delayPerFrame,
                      const std::string& animationName, bool backAndForth, bool fromSpriteFrames);

    /// For a control that only has to take touches.
    void doNothing() {}
    /// Shades the layer's area, to show where it is.
    void setDebugDraw();

protected:
    void registerWithTouchDispatcher() override;
    bool meetsTouchCondition(const Touch& touch) const;

private:
    struct SheetUse {
        std::string sheet;
        int epoch = 0;
    };

    int _touchPriority = 0;
    bool _swallowsTouch = false;
    Rect _conditionalTouchRect;
    std::vector<SheetUse> _usedSheets;
};

} // namespace pipwall
