#pragma once

#include "engine/scene/Node.h"

#include <string>

// The small pieces of scenery and geometry that the battle and its units have in common.

namespace pipwall {

class SpineModel;
class Sprite;

/// A skeleton from the cache, in its default skin, that plays nothing yet.
SpineModel* makeSkeleton(const std::string& name);
/// A skeleton that plays "play" once and then removes itself.
SpineModel* addPassingEffect(Node* parent, const std::string& name, Vec2 position, int z = 0);
void removeWhenPlayed(SpineModel* skeleton);
void removeAfter(Node* node, float seconds);

/// Takes the node, if there is one, off the screen and forgets it.
template <class Pointer>
void discard(Pointer& node)
{
    if (node)
        node->removeFromParent();
    node = nullptr;
}

/// Plays the animation from the setup pose.
void restartAnimation(SpineModel* skeleton, const std::string& animation, bool loop);
/// Scales the skeleton so that its present pose covers that size.
void stretchSkeleton(SpineModel* skeleton, Size size);
/// Scales a full-screen effect that was drawn for a screen of that size to the window.
void stretchToWindow(Node* effect, Size drawnFor);

/// `part` over `whole`; 0 of nothing.
float shareOf(int part, int whole);
/// Crops the bar to that width and puts its left edge on that of its background.
void fillBar(Sprite* bar, const Sprite* background, float width);

inline constexpr Color DAMAGE_COLOR{255, 0, 0};
inline constexpr Color HEAL_COLOR{0, 255, 0};
/// A number that rises, fades and removes itself.
Node* addFloatingNumber(Node* parent, int amount, Color color, Vec2 position, int z);

/// The middle of the monsters' field, which reaches from the wall to the top of the window.
Vec2 fieldCenter();
/// The z order of what stands at that height on the field: lower is in front.
int depthAt(float y);
/// The halves of odd sides are cut to whole points.
Rect areaAround(Vec2 center, int width, int height);
/// -1 or 1.
int randomSign();

/// The two entries of an element's "masterSkillSound".
enum class SkillSound { Cry = 0, Ultimate = 1 };
std::string skillSound(int element, SkillSound which);

} // namespace pipwall
