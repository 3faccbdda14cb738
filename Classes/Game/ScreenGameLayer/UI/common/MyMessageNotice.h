#pragma once

#include "Game/data/Tip.h"
#include "engine/scene/Layer.h"

#include <string>

namespace pipwall {

inline constexpr float NOTICE_FADE_SECONDS = 0.5f;

/// After the delay the background pops up, holds, rises and has `fade` called. Then its parent is removed.
void animateNotice(Node* background, float delay, Callback<Node*> fade);

/// The toast: it pops up in the middle of the screen, holds, rises and fades, and takes no touches.
class MyMessageNotice : public Layer {
public:
    /// `delay` is in seconds.
    static void openMessageNotice(const std::string& text, float delay = 0);

private:
    void initMessageNotice(const std::string& text, float delay);
    void fadeThis();

    RefPtr<Node> _background;
    RefPtr<Node> _label;
};

/// A toast of a tip: `showToast(Tip::GoldGained, amount)`.
template <class... Values>
void showToast(Tip tip, const Values&... values)
{
    MyMessageNotice::openMessageNotice(tipText(tip, values...));
}

} // namespace pipwall
