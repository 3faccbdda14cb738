#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace pipwall {

class BitmapLabel;

/// Shows the time left until a moment that the player's model holds, and ticks every second until it is removed.
class Countdown : public Node {
public:
    /// `timeKey` is a key of `GameModel::userData`. Adds nothing and returns null unless that moment lies ahead.
    static Countdown* start(Node* parent, const std::string& timeKey, Vec2 position, Callback<> onTick,
                            const std::string& caption = {});
    /// Removes the countdown, if there is one, and forgets it.
    static void stop(RefPtr<Countdown>& countdown);

    /// Rewrites the text. False once the moment has come.
    bool showTimeLeft();

private:
    void tick() { _onTick(); }

    std::string _timeKey;
    std::string _caption;
    Callback<> _onTick;
    RefPtr<BitmapLabel> _label;
};

} // namespace pipwall
