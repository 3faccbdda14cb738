/*
 * Makes nodes and passes them to `place`, which positions them and adds them to the parent, then
 * returns them for further changes. The point helpers work from the content size alone, so they
 * give a node's own coordinates whatever its scale. Text, art text and skeletons each go through
 * shared fonts or helpers, which keeps the look of the screens the same.
 */
#include "Game/ScreenGameLayer/UI/common/Widgets.h"

#include "framework/widgets/ZrProgressBar.h"

namespace pipwall {
namespace {

constexpr float USUAL_OUTLINE = 2;

// Serves both skeleton helpers, which differ only in `fromCache`. The animation is started before
// the model gets a parent.
SpineModel* playing(const std::string& name, bool fromCache, const std::string& animation, Play play)
{
    SpineModel* model = SpineModel::createWithFileName(name, "default", fromCache);
    model->playAnimation(0, animation, play == Play::Loop);
    return model;
}

} // namespace

Vec2 centerOf(const Node* node)
{
    return node->getContentSize().center();
}

Vec2 bottomOf(const Node* node)
{
    // A node 200 wide and 100 high gives {100, 0} here and {100, 100} from `topOf`.
    return {node->getWidth() / 2, 0};
}

Vec2 topOf(const Node* node)
{
    return {node->getWidth() / 2, node->getHeight()};
}

Vec2 topRightOf(const Node* node)
{
    return {node->getWidth(), node->getHeight()};
}

Vec2 worldPositionOf(const Node* node)
{
    // A position is in the coordinates of the parent, so the parent converts it. Converting it
    // with the node itself would count the node's offset twice.
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

Node* addNode(Node* parent, Vec2 position, int z)
{
    return place(parent, Node::create(), position, z);
}

Sprite* addSprite(Node* parent, const std::string& frameName, Vec2 position, int z)
{
    return place(parent, Sprite::createWithFrameName(frameName), position, z);
}

Sprite* addPicture(Node* parent, const std::string& file, Vec2 position, int z)
{
    return place(parent, Sprite::create(file), position, z);
}

Label* addText(Node* parent, const std::string& text, float size, Color color, Vec2 position, int z)
{
    return place(parent, MyFont::create(text, GAME_FONT, size, color), position, z);
}

Label* addStrokeText(Node* parent, const std::string& text, float size, Color color, Vec2 position, int z)
{
    return place(parent, MyFont::createStroke(text, GAME_FONT, size, color, USUAL_OUTLINE), position, z);
}

Label* addTextBox(Node* parent, const std::string& text, float size, Color color, Size box, HAlign horizontal,
                  VAlign vertical, Vec2 position, int z)
{
    Label* label = MyFont::createStrokeAndShadow(text, box, horizontal, vertical, GAME_FONT, size, color, 0);
    return place(parent, label, position, z);
}

BitmapLabel* addArtText(Node* parent, const std::string& text, float scale, Vec2 position, int z)
{
    return place(parent, scaled(scale, BitmapLabel::create(text, ART_FONT)), position, z);
}

BitmapLabel* addArtText(Node* parent, int number, float scale, Vec2 position, int z)
{
    // Goes through the text overload, so that numbers and texts share one font and one way of
    // scaling.
    return addArtText(parent, std::to_string(number), scale, position, z);
}

ZrButton* addButton(Node* parent, const std::string& frameName, int touchPriority, ZrButton::TapCallback onTap,
                    Vec2 position, int z)
{
    return place(parent, ZrButton::buttonWithSpriteFrameName(frameName, touchPriority, std::move(onTap)), position, z);
}

ZrButton* addButton(Node* parent, const std::string& frameName, ZrButton::TapCallback onTap, Vec2 position, int z)
{
    // The target is read before `onTap` is moved from: inside the call below, the order in which
    // arguments are evaluated is not fixed. A target that is no ZrLayer gives null and so priority
    // 0. The layer's priority is read at this moment, so a layer sets its own before it adds
    // buttons.
    const auto* owner = dynamic_cast<const ZrLayer*>(onTap.target());
    return addButton(parent, frameName, owner ? owner->getTouchPriority() : 0, std::move(onTap), position, z);
}

ZrProgressBar* makePlainBar(const std::string& backgroundFrame, const std::string& barFrame, double maximum)
{
    // The third sprite is empty, which leaves the bar without a head.
    return ZrProgressBar::progressBarWithBgAndSize(Sprite::createWithFrameName(backgroundFrame),
                                                   Sprite::createWithFrameName(barFrame), Sprite::create(),
                                                   PROGRESS_STYLE_NONE, GAME_FONT, 30, maximum, true);
}

SpineModel* addSkeleton(Node* parent, const std::string& name, const std::string& animation, Play play, Vec2 position,
                        int z)
{
    return place(parent, playing(name, true, animation, play), position, z);
}

SpineModel* addSkeletonFromFiles(Node* parent, const std::string& name, const std::string& animation, Play play,
                                 Vec2 position, int z)
{
    // Passing false keeps this skeleton out of the cache, unlike `addSkeleton`, which passes true.
    return place(parent, playing(name, false, animation, play), position, z);
}

} // namespace pipwall
