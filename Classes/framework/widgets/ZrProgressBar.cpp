/*
 * Shows a value as a cropped bar with a head at its end and an optional label, and can run the
 * value to a target over time. `setProgress` is the one place that lays out the bar, head and
 * label; changes of maximum or colour and the steps of a run all go through it. The layout is
 * computed from the bar's full texture rectangle, saved at init.
 */
#include "framework/widgets/ZrProgressBar.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/core/ZrString.h"
#include "framework/core/ZrTime.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace pipwall {
namespace {

constexpr char LABEL_FONT[] = "FZYHJW.ttf";
constexpr std::size_t MAX_LABEL_LENGTH = 49;

} // namespace

ZrProgressBar* ZrProgressBar::progressBarWithBgAndSize(Sprite* background, Sprite* bar, Sprite* head,
                                                       ZrProgressBarStyle style, const std::string& fontName,
                                                       float fontSize, double maximum, bool backgroundVisible)
{
    auto* widget = makeAutoreleased<ZrProgressBar>();
    widget->initWithBgAndSize(background, bar, head, style, fontName, fontSize, maximum, backgroundVisible);
    return widget;
}

bool ZrProgressBar::initWithBgAndSize(Sprite* background, Sprite* bar, Sprite* head, ZrProgressBarStyle style,
                                      const std::string& /*fontName*/, float fontSize, double maximum,
                                      bool backgroundVisible)
{
    ZrLayer::init();
    _bar = bar;
    _head = head;
    // Saved before the first `setProgress` crops the bar, since every later width is a share of
    // this full one.
    _fullBarRect = bar->getTextureRect();
    _style = style;
    _fontSize = fontSize;
    _maximum = maximum;

    setIgnoreAnchorForPosition(false);
    setContentSize(background->getContentSize());
    background->setVisible(backgroundVisible);
    for (Sprite* centred : {background, bar}) {
        centred->setAnchorPoint({0.5f, 0.5f});
        centred->setPosition(getContentSize().center());
        addChild(centred);
    }
    // Anchored at the middle of its left edge, the head starts where the filled part ends.
    head->setAnchorPoint({0, 0.5f});
    addChild(head);
    setProgress(0);
    return true;
}

void ZrProgressBar::setProgress(double value)
{
    // Only the upper end is limited; a negative value is kept.
    _value = std::min(value, _maximum);
    const auto filled = static_cast<float>(shareOf(_fullBarRect.size.width));
    const float left = (getWidth() - _fullBarRect.size.width) / 2;
    _bar->setTextureWidth(filled);
    // The bar is anchored at its centre, so it shifts as it is cropped to keep its left edge
    // still. With a background 200 wide, a bar 180 wide and a value of 3 out of 10, `left` is 10
    // and `filled` 54, which puts the bar's centre at 37 and the head at 64.
    _bar->setPositionX(left + filled / 2);
    _head->setPosition(left + filled, getHeight() * 0.54f);
    if (_style != PROGRESS_STYLE_NONE)
        drawLineFont(labelText().substr(0, MAX_LABEL_LENGTH), _labelColor);
}

void ZrProgressBar::setProgressMax(double maximum)
{
    _maximum = maximum;
    // Applies the new limit and redraws. A value lowered here does not come back when the maximum
    // is raised again.
    setProgress(_value);
}

double ZrProgressBar::shareOf(double whole) const
{
    return _maximum > 0 ? _value * whole / _maximum : 0;
}

std::string ZrProgressBar::labelText() const
{
    switch (_style) {
    case PROGRESS_STYLE_VALUE_OF_MAX:
        return ZrFormat("%lf/%lf", _value, _maximum);
    case PROGRESS_STYLE_PERCENT:
        return ZrFormat("%.0lf%%", shareOf(100));
    case PROGRESS_STYLE_TIME_LEFT:
        // `setProgress` keeps the value at or below the maximum, so the difference is not
        // negative; the upper limit keeps it within what `unsigned` can hold.
        return ZrStringFromSecondsClockStyle(static_cast<unsigned>(std::min<double>(_maximum - _value, UINT_MAX)));
    case PROGRESS_STYLE_VALUE:
        return ZrFormat("%lf", _value);
    case PROGRESS_STYLE_NONE:
        break;
    }
    return {};
}

void ZrProgressBar::setProgressLabelColor(Color color)
{
    _labelColor = color;
    setProgress(_value);
}

void ZrProgressBar::drawLineFont(const std::string& text, Color /*color*/)
{
    if (_label)
        _label->removeFromParent();
    _label = Label::create(text, LABEL_FONT, _fontSize);
    _label->setPosition(getContentSize().center());
    addChild(_label);
}

void ZrProgressBar::progressTo(double target, float seconds)
{
    // A new run starts from the value shown now, with no time elapsed, and replaces one under way.
    _run = {.start = _value, .delta = target - _value, .duration = seconds};
    unscheduleUpdate();
    scheduleUpdate();
}

void ZrProgressBar::update(float seconds)
{
    _run.elapsed += seconds;
    // The last step sets the exact target, even a fractional one. A duration of 0 ends here on the
    // first update, so the division below never meets it.
    if (_run.elapsed >= _run.duration) {
        setProgress(_run.start + _run.delta);
        unscheduleUpdate();
        return;
    }
    // From 10 to 20 in 2 seconds, half a second gives 10 + trunc(2.5), so 12 is shown.
    const double shown = std::trunc(_run.start + std::trunc(_run.elapsed * _run.delta / _run.duration));
    // Steps below zero are not shown; the bar waits for the next one that is not negative.
    if (shown >= 0)
        setProgress(shown);
}

} // namespace pipwall
