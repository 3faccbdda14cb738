/*
 * Turns pointer positions into touch calls for the dispatcher. `_delivered` holds the last point
 * sent and is empty while no touch is down; `_latest` gathers motion until `flush` sends it.
 */
#include "host/desktop/Finger.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

#include <utility>

namespace pipwall {

void Finger::press(Vec2 point)
{
    // A press without a release in between cancels the older touch first.
    cancel();
    if (!Rect(Vec2{}, Director::shared().getWinSize()).contains(point))
        return;
    _delivered = _latest = point;
    TouchDispatcher::shared().touchBegan(point);
}

void Finger::move(Vec2 point)
{
    _latest = point;
}

void Finger::release(Vec2 point)
{
    move(point);
    // The last motion has to arrive before the touch ends.
    flush();
    if (std::exchange(_delivered, std::nullopt))
        TouchDispatcher::shared().touchEnded(point);
}

void Finger::cancel()
{
    if (std::exchange(_delivered, std::nullopt))
        TouchDispatcher::shared().touchCancelled();
}

void Finger::flush()
{
    if (!_delivered || *_delivered == _latest)
        return;
    _delivered = _latest;
    TouchDispatcher::shared().touchMoved(_latest);
}

} // namespace pipwall
