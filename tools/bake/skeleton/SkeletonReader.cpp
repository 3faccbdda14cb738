/*
 * Turns an expanded skeleton element into a Skeleton in passes that depend on each other. All
 * parts and their drawings are read first, then each part is hung on its parent by index, then
 * animations are read against the finished parts, and colours are resolved last. The part list and
 * the list of source elements grow in step, so one index serves both. An error in a part or
 * animation is raised under the place recorded on its element.
 */
#include "bake/skeleton/SkeletonReader.h"

#include "bake/core/SourceError.h"
#include "bake/core/Text.h"
#include "bake/skeleton/Motion.h"

#include <algorithm>

namespace pipwall::bake {
namespace {

struct Pair {
    double x, y;
};

/// Two numbers, or one for both.
Pair readPair(pugi::xml_node node, const char* attribute, const char* fallback)
{
    // A single number leaves a list of one, whose front and back are the same element: "2" gives x
    // = 2 and y = 2.
    const std::string text = node.attribute(attribute).as_string(fallback);
    const std::vector<double> numbers = toNumbers(text, isNumber(text) ? 1 : 2);
    return {numbers.front(), numbers.back()};
}

double readNumber(pugi::xml_node node, const char* attribute, const char* fallback)
{
    return toNumber(node.attribute(attribute).as_string(fallback));
}

class Reader {
public:
    Reader(pugi::xml_node node, const Expander& expander)
        : _node(node), _expander(expander), _scale(readNumber(node, "scale", "1"))
    {
        _skeleton.name = node.attribute("name").value();
        _skeleton.place = node.attribute("place").value();
        // The root takes index 0 and a null node to match. Reading an attribute of a null node
        // yields the fallback, so the root's pivot counts as 0 and parts can hang on it like on
        // any other.
        _skeleton.parts.push_back({"root"});
        _partNodes.emplace_back();
    }

    Skeleton read()
    {
        if (!_expander.svgOf(_node).empty())
            throw std::runtime_error("a skeleton holds only <part> and <anim>");
        // Parts must be complete before any is hung, because a parent may come later in the list.
        // The loop below starts at 1, since the root hangs on nothing.
        forEach(_node, "part", &Reader::readPart);
        for (size_t i = 1; i < _partNodes.size(); ++i)
            blaming(_partNodes[i].attribute("place").value(), [&] { hangPart(i); });
        forEach(_node, "anim", &Reader::readAnimation);
        // Colours wait until every animation is read, as a later element may still add lines to an
        // earlier animation or copy it while its alpha and tint curves are separate.
        for (Skeleton::Animation& animation : _skeleton.animations)
            resolveColors(_skeleton, animation);
        // The result is moved out, so a Reader can be read from once.
        return std::move(_skeleton);
    }

private:
    void forEach(pugi::xml_node parent, const char* kind, void (Reader::*read)(pugi::xml_node))
    {
        for (const pugi::xml_node child : parent.children(kind))
            blaming(child.attribute("place").value(), [&] { (this->*read)(child); });
    }

    void readPart(pugi::xml_node node)
    {
        const std::string name = node.attribute("name").value();
        // The root is already in the list, so this also refuses a part named "root".
        if (name.empty() || std::ranges::count(_skeleton.parts, name, &Skeleton::Part::name))
            throw std::runtime_error("the part '" + name + "' needs a name of its own");
        if (node.child("part"))
            throw std::runtime_error("parts are not nested; hang one on another with on=\"...\"");

        const Pair scale = readPair(node, "scale", "1");
        // Parent and position keep their defaults until hangPart fills them in. The parent of -1
        // matters there, as it ends the walk up through parts not hung yet.
        _skeleton.parts.push_back({.name = name,
                                   .rotation = readNumber(node, "rotate", "0"),
                                   .scaleX = scale.x,
                                   .scaleY = scale.y,
                                   .alpha = readNumber(node, "alpha", "1"),
                                   .additive = std::string_view(node.attribute("blend").value()) == "add"});
        _partNodes.push_back(node);

        // The part's own drawing must be read before its look children. At this point a non-empty
        // list means that the part itself has a drawing, which becomes the setup look. A part that
        // has drawings only in its look children, or an alpha of 0, starts with none.
        readLook(node);
        Skeleton::Part& part = _skeleton.parts.back();
        if (!part.looks.empty() && part.alpha > 0)
            part.setupLook = name;
        forEach(node, "look", &Reader::readLook);
    }

    /// For the part read last, from the part's own element or from a <look> in it.
    void readLook(pugi::xml_node node)
    {
        const std::string svg = _expander.svgOf(node);
        if (svg.empty())
            return;

        // Pivot and density come from the part even when the node is a look, so all looks of a
        // part turn about the same point.
        const pugi::xml_node part = _partNodes.back();
        const Pair pivot = readPair(part, "pivot", "0");
        // SVG applies the rightmost transform first: the pivot moves to the origin, and the rest
        // is then scaled around it. With scale 2 and pivot 10 5, the point 10 5 lands on 0 0 and
        // 13 5 on 6 0.
        const Drawing drawing{node.attribute("place").value(),
                              "<g transform='scale(" + formatNumber(_scale) + ") translate(" + formatNumber(-pivot.x) +
                                  " " + formatNumber(-pivot.y) + ")'>" + svg + "</g>",
                              std::nullopt, part.attribute("density").as_double(_node.attribute("density").as_double()),
                              true};
        std::vector<Drawing>& drawings = _skeleton.drawings;
        // Drawings with equal keys are stored once and shared by index. When none is found, the
        // index equals the size, which is just where the new drawing goes.
        const size_t index = std::ranges::find(drawings, drawing.key(), &Drawing::key) - drawings.begin();
        if (index == drawings.size())
            drawings.push_back(drawing);
        // For a part's own drawing this name is the part's name, which is why readPart can use
        // that name as the setup look.
        _skeleton.parts.back().looks.push_back(
            {node.attribute("name").value(), node.attribute("skin").as_string("default"), index});
    }

    /// Done once all parts are known, since one may lie behind the part that it hangs on.
    void hangPart(size_t index)
    {
        std::vector<Skeleton::Part>& parts = _skeleton.parts;
        const pugi::xml_node node = _partNodes[index];
        const std::string parentName = node.attribute("on").as_string("root");
        const size_t parent = std::ranges::find(parts, parentName, &Skeleton::Part::name) - parts.begin();
        if (parent == parts.size())
            throw std::runtime_error("there is no part '" + parentName + "'");
        // Links made so far hold no loop, so the walk ends, and the link that would close one is
        // caught. If a hangs on b and b on a, a is hung first; hanging b then walks from a up to b
        // and throws.
        for (int bone = static_cast<int>(parent); bone >= 0; bone = parts[bone].parent)
            if (bone == static_cast<int>(index))
                throw std::runtime_error("the part hangs on itself");

        const Pair pivot = readPair(node, "pivot", "0"), at = readPair(node, "at", "0");
        const Pair parentPivot = readPair(_partNodes[parent], "pivot", "0");
        parts[index].parent = static_cast<int>(parent);
        // Both pivots are taken in the same drawing space, so without an offset the part stays
        // where it was drawn. With pivot 10, at 2, a parent pivot of 4 and scale 2, x is (10 + 2 -
        // 4) * 2 = 16.
        parts[index].x = (pivot.x + at.x - parentPivot.x) * _scale;
        parts[index].y = (pivot.y + at.y - parentPivot.y) * _scale;
    }

    void readAnimation(pugi::xml_node node)
    {
        std::string lines;
        for (const pugi::xml_node text : node)
            lines += std::string(text.value()) + "\n";
        // The same lines go to every name listed, each with its own copy of the motion.
        for (const std::string& name : split(node.attribute("name").value())) {
            Skeleton::Animation& animation = openAnimation(name, node.attribute("like").value());
            // The duration already held is the fallback, so an element that refines or copies an
            // animation may leave out its time. A new animation starts at 0 and must give one.
            animation.duration = node.attribute("time").as_double(animation.duration);
            if (animation.duration <= 0)
                throw std::runtime_error("the animation '" + name + "' needs a time");
            readMotion(lines, _skeleton, _scale, animation);
        }
    }

    /// A second <anim> of one name adds to the first, which lets a figure refine its rig's motions.
    Skeleton::Animation& openAnimation(const std::string& name, const std::string& model)
    {
        std::vector<Skeleton::Animation>& all = _skeleton.animations;
        if (std::ranges::count(all, name, &Skeleton::Animation::name) == 0)
            all.push_back({name});
        // Looked up after the push, which may move the whole vector. The reference returned is
        // good only until another animation is added.
        Skeleton::Animation& animation = *std::ranges::find(all, name, &Skeleton::Animation::name);
        if (!model.empty()) {
            const auto original = std::ranges::find(all, model, &Skeleton::Animation::name);
            if (original == all.end())
                throw std::runtime_error("there is no animation '" + model + "' yet");
            // The copy replaces everything gathered under this name so far, including its own
            // name, which is then put back. Only animations opened earlier can serve as a model.
            animation = *original;
            animation.name = name;
        }
        return animation;
    }

    pugi::xml_node _node;
    const Expander& _expander;
    double _scale;
    Skeleton _skeleton;
    std::vector<pugi::xml_node> _partNodes; ///< by part; null for the root
};

} // namespace

Skeleton readSkeleton(pugi::xml_node node, const Expander& expander)
{
    return Reader(node, expander).read();
}

} // namespace pipwall::bake
