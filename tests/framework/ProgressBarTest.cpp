/*
 * Checks the geometry, the label and the timed run of progress bars. make() builds a bar from
 * frames of the shared sheet and keeps the fill and head sprites, so that tests can set a value
 * and look directly at what moved.
 */
#include "support/WidgetStage.h"

#include "engine/render/Sprite.h"
#include "framework/widgets/ZrProgressBar.h"

namespace pipwall {
namespace {

class ProgressBars : public WidgetStage {
protected:
    ZrProgressBar* make(ZrProgressBarStyle style, double maximum)
    {
        SpriteFrameCache::shared().addSheet(SHEET);
        fill = Sprite::createWithFrameName("bar");
        head = Sprite::create();
        Sprite* background = Sprite::createWithFrameName("off");
        return show(ZrProgressBar::progressBarWithBgAndSize(background, fill, head, style, "", 30, maximum, true));
    }

    static std::string labelsOf(const Node* bar)
    {
        std::string texts;
        // Joins the texts of all children, so a bar without a label gives an empty string.
        for (const Node* child : bar->getChildren())
            texts += descriptionOf(child).text.value_or("");
        return texts;
    }

    Sprite* fill = nullptr;
    Sprite* head = nullptr;
};

TEST_F(ProgressBars, TheFillGrowsFromTheLeftWithTheHeadAtItsEnd)
{
    ZrProgressBar* bar = make(PROGRESS_STYLE_NONE, 10);
    // A quarter of the 80 wide fill is 20. Its left edge stays at 10, which puts its middle at 20
    // and the head at 30.
    bar->setProgress(2.5);
    EXPECT_EQ(fill->getTextureRect(), Rect(10, 80, 20, 20));
    EXPECT_EQ(fill->getPositionX(), 20);
    EXPECT_EQ(head->getPositionX(), 30);

    // Lowering the maximum below 2.5 also lowers the value to 2. That is why a maximum of 4
    // afterwards shows one half, with the head at 10 + 40 = 50.
    bar->setProgressMax(2);
    EXPECT_EQ(head->getPositionX(), 90);
    bar->setProgressMax(4);
    EXPECT_EQ(head->getPositionX(), 50);
    // A maximum of zero gives an empty bar instead of a division by zero.
    bar->setProgressMax(0);
    EXPECT_EQ(fill->getTextureRect().size.width, 0);
}

TEST_F(ProgressBars, EachStyleHasItsLabel)
{
    // Values above the maximum count as the maximum, and a maximum of 0 reads as 0%. Time left
    // drops fractions: 90 - 29.5 = 60.5 seconds is shown as 1:00.
    const struct {
        ZrProgressBarStyle style;
        double value, maximum;
        const char* label;
    } cases[] = {
        {PROGRESS_STYLE_VALUE_OF_MAX, 3, 10, "3.000000/10.000000"},
        {PROGRESS_STYLE_PERCENT, 4.5, 10, "45%"},
        {PROGRESS_STYLE_PERCENT, 12, 10, "100%"},
        {PROGRESS_STYLE_PERCENT, 5, 0, "0%"},
        {PROGRESS_STYLE_TIME_LEFT, 29.5, 90, "1:00"},
        {PROGRESS_STYLE_VALUE, 7, 10, "7.000000"},
        {PROGRESS_STYLE_NONE, 7, 10, ""},
    };
    for (const auto& [style, value, maximum, label] : cases) {
        ZrProgressBar* bar = make(style, maximum);
        bar->setProgress(value);
        EXPECT_EQ(labelsOf(bar), label);
    }
}

TEST_F(ProgressBars, ARunPassesWholeNumbersEndsExactlyAndStops)
{
    ZrProgressBar* bar = make(PROGRESS_STYLE_NONE, 10);
    bar->setProgress(3.5);
    bar->progressTo(9.75, 1);
    // Halfway the run is at 3.5 + 6.25 / 2 = 6.625, of which only the whole part is set. The end
    // value keeps its fraction.
    step(30);
    EXPECT_EQ(bar->getProgress(), 6);
    step(32);
    EXPECT_EQ(bar->getProgress(), 9.75);
    // A finished run must not overwrite a value that is set later.
    bar->setProgress(1);
    step();
    EXPECT_EQ(bar->getProgress(), 1);
}

} // namespace
} // namespace pipwall
