/*
 * Draws the time left until a moment in the player's model and calls back every second. The first
 * text is drawn at the start; after that a tick does no more than run the callback, so the text
 * moves on when the callback uses `showTimeLeft`, whose false result tells it to end the
 * countdown.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/Countdown.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "framework/core/ZrTime.h"

#include <algorithm>

namespace pipwall {
namespace {

unsigned secondsUntil(const std::string& timeKey)
{
    // Clamped before the cast: a moment 5 seconds past gives -5, which as an unsigned number would
    // be a huge time left.
    const std::int64_t left = GameModel::shared()->userData[timeKey].asInt() - getCurrentSecTime();
    return static_cast<unsigned>(std::max<std::int64_t>(left, 0));
}

} // namespace

Countdown* Countdown::start(Node* parent, const std::string& timeKey, Vec2 position, Callback<> onTick,
                            const std::string& caption)
{
    if (secondsUntil(timeKey) == 0)
        return nullptr;
    Countdown* countdown = place(parent, createObject<Countdown>(), position);
    countdown->_timeKey = timeKey;
    countdown->_caption = caption;
    countdown->_onTick = std::move(onTick);
    countdown->_label = addArtText(countdown, "", 0.3f, {});
    countdown->showTimeLeft();
    countdown->schedule(&Countdown::tick, 1);
    return countdown;
}

void Countdown::stop(RefPtr<Countdown>& countdown)
{
    if (countdown)
        countdown->removeFromParent();
    countdown.reset();
}

bool Countdown::showTimeLeft()
{
    const unsigned seconds = secondsUntil(_timeKey);
    _label->setString(_caption + ZrStringFromSecondsClockStyle1(seconds));
    return seconds > 0;
}

} // namespace pipwall
