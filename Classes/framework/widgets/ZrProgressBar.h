#pragma once

#include "framework/widgets/ZrLayer.h"

#include <string>

namespace pipwall {

class Sprite;

enum ZrProgressBarStyle : int {
    PROGRESS_STYLE_VALUE_OF_MAX = 0, ///< "3.000000/10.000000"
    PROGRESS_STYLE_PERCENT = 1,      ///< "30%"
    PROGRESS_STYLE_TIME_LEFT = 2,    ///< the maximum less the value, as a clock
    PROGRESS_STYLE_VALUE = 3,        ///< "3.000000"
    PROGRESS_STYLE_NONE = 4,         ///< no label
};

/// A horizontal bar: a background, a bar that is cropped to the filled share, a head at its end and a label.
/// It is as large as its background and anchored at its centre. With a maximum of 0 it is empty.
class ZrProgressBar : public ZrLayer {
public:
    /// The label is always in the game's font, whatever `fontName` says.
    static ZrProgressBar* progressBarWithBgAndSize(Sprite* background, Sprite* bar, Sprite* head,
                                                   ZrProgressBarStyle style, const std::string& fontName,
                                                   float fontSize, double maximum, bool backgroundVisible);
    bool initWithBgAndSize(Sprite* background, Sprite* bar, Sprite* head, ZrProgressBarStyle style,
                           const std::string& fontName, float fontSize, double maximum, bool backgroundVisible);

    /// Both lower the value to the maximum if it is above it.
    void setProgress(double value);
    void setProgressMax(double maximum);
    double getProgress() const { return _value; }
    double getProgressMax() const { return _maximum; }

    /// Runs to the target over whole numbers.
    void progressTo(double target, float seconds);
    void update(float seconds) override;

    /// The label stays white, whatever colour these two are given.
    void setProgressLabelColor(Color color);
    void drawLineFont(const std::string& text, Color color);

private:
    struct Run {
        double start = 0;
        double delta = 0;
        float duration = 0;
        float elapsed = 0;
    };

    /// The part of `whole` that the value stands for.
    double shareOf(double whole) const;
    std::string labelText() const;

    RefPtr<Sprite> _bar;
    RefPtr<Sprite> _head;
    RefPtr<Node> _label;
    Rect _fullBarRect;
    ZrProgressBarStyle _style = PROGRESS_STYLE_NONE;
    float _fontSize = 0;
    Color _labelColor = COLOR_BLACK;
    double _maximum = 0;
    double _value = 0;
    Run _run;
};

} // namespace pipwall
