/*
 * Reads the text form of an animation into curves, filed by part and channel, and into events. A
 * line passes from readLine() to readCurve(), which reads the keys, settles their times and then
 * applies the options; the finished curve goes to each part that the line names. resolveColors()
 * belongs after the last readMotion() for an animation, since it folds the Alpha and Tint curves
 * into Color and then removes them.
 */
#include "bake/skeleton/Motion.h"

#include "bake/art/Color.h"
#include "bake/core/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pipwall::bake {
namespace {

using Words = std::vector<std::string>;

// Cannot clash with a written time, because readShare() refuses negative ones.
constexpr double UNTIMED = -1;

const std::map<std::string, Channel> CHANNELS = {
    {"move", Channel::Move},   {"turn", Channel::Turn}, {"scale", Channel::Scale},
    {"alpha", Channel::Alpha}, {"tint", Channel::Tint}, {"show", Channel::Show},
};

double readShare(const std::string& text)
{
    const double share = toNumber(text);
    if (share < 0 || share > 1)
        throw std::runtime_error("a time is a share of the animation, from 0 to 1");
    return share;
}

std::vector<double> readValue(Channel channel, const Words& words, double scale)
{
    // Scale accepts one number or two, Move insists on two, and the other channels take one word.
    const bool isPair = channel == Channel::Move || (channel == Channel::Scale && words.size() == 2);
    if (words.size() != (isPair ? 2 : 1))
        throw std::runtime_error(isPair ? "a key needs an x and a y" : "a key needs one value");
    switch (channel) {
    case Channel::Move:
        // Only Move holds lengths, so it alone follows the scale.
        return {toNumber(words[0]) * scale, toNumber(words[1]) * scale};
    case Channel::Scale:
        // With one word, front and back are the same, so "2" becomes {2, 2}.
        return {toNumber(words.front()), toNumber(words.back())};
    case Channel::Alpha:
        // Written as white with an opacity, so that it has as many numbers as a tint and the two
        // can be multiplied.
        return {1, 1, 1, toNumber(words[0])};
    case Channel::Tint: {
        const Color color = Color::parse(words[0]);
        return {color.r, color.g, color.b, color.a};
    }
    case Channel::Show:
        // The look's name is no number; readKey() stores it in the key itself.
        return {};
    default:
        return {toNumber(words[0])};
    }
}

/// From "[time:] value [ease]".
Key readKey(const std::string& text, Channel channel, const std::string& ease, double scale)
{
    const size_t colon = text.find(':');
    // For Move at scale 1, "0.5: 10 20 out" gives the time 0.5, the value {10, 20} and the ease
    // "out".
    Key key{colon == text.npos ? UNTIMED : readShare(trim(text.substr(0, colon))), ease};
    Words words = split(colon == text.npos ? text : text.substr(colon + 1));
    // A lone word is kept as the value even when it is also the name of an ease, so a look may be
    // called "in".
    if (words.size() > 1 && isEase(words.back())) {
        key.ease = words.back();
        words.pop_back();
    }
    key.value = readValue(channel, words, scale);
    // "none" leaves the look empty, which showCurve() lets through without a check.
    if (channel == Channel::Show && words[0] != "none")
        key.look = words[0];
    return key;
}

/// Keys without a time are spread evenly between those that have one.
void spreadTimes(Curve& curve)
{
    // Fixing both ends ensures that the search below finds a timed key. A single key without a
    // time ends up at 0.
    if (curve.front().time == UNTIMED)
        curve.front().time = 0;
    if (curve.back().time == UNTIMED)
        curve.back().time = 1;
    for (size_t i = 1; i < curve.size(); ++i) {
        // Finds the next timed key, from this one on, and goes one even step towards it. Of four
        // untimed keys the second gets 1/3 of the way from 0 to 1, the third half of the rest,
        // which is 2/3. A key with its own time is found at once and keeps it.
        const auto timed = std::find_if(curve.begin() + i, curve.end(), [](Key& key) { return key.time != UNTIMED; });
        const double steps = 1.0 + (timed - (curve.begin() + i));
        curve[i].time = std::lerp(curve[i - 1].time, timed->time, 1 / steps);
        // valueAt() divides by the distance between neighbouring keys, so equal times must not get
        // through.
        if (curve[i].time <= curve[i - 1].time)
            throw std::runtime_error("the times must rise");
    }
}

Curve applyOption(const Curve& curve, const std::string& option, const std::string& value)
{
    // A fraction is cut off, so 2.7 plays twice; anything below 1 falls through to the error at
    // the end.
    if (option == "repeat" && toNumber(value) >= 1)
        return repeated(curve, static_cast<int>(toNumber(value)));
    if (option == "shift")
        return shifted(curve, toNumber(value));
    // Expects the form "0.2..0.6"; a span that is empty or runs backwards ends in the error below.
    if (const size_t dots = value.find(".."); option == "during" && dots != value.npos) {
        const double from = toNumber(value.substr(0, dots)), to = toNumber(value.substr(dots + 2));
        if (from < to)
            return squeezed(curve, from, to);
    }
    throw std::runtime_error("'" + option + "=" + value + "' is no valid option");
}

/// From the words after the channel: options, then keys.
Curve readCurve(const Words& words, Channel channel, double scale)
{
    std::vector<std::pair<std::string, std::string>> options;
    // The default ease counts for the whole line wherever "ease=" stands in it, because the keys
    // are read only after this loop.
    std::string keys, ease = "inOut";
    for (const std::string& word : words) {
        // Words without "=" are joined again, as keys are divided by commas and not by spaces. An
        // "ease=" with an unknown name lands among the options, where applyOption() refuses it.
        if (const size_t equals = word.find('='); equals == word.npos)
            keys += word + " ";
        else if (word.starts_with("ease=") && isEase(word.substr(equals + 1)))
            ease = word.substr(equals + 1);
        else
            options.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }

    Curve curve;
    for (const std::string& key : split(keys, ","))
        curve.push_back(readKey(key, channel, ease, scale));
    if (curve.empty())
        throw std::runtime_error("there are no keys");
    // Must come before the options, which recompute times and would take the mark for a missing
    // time as a real one.
    spreadTimes(curve);
    // The written order matters: "during=0..0.5 repeat=2" plays the shortened curve twice, while
    // "repeat=2 during=0..0.5" puts both passes into the first half.
    for (const auto& [option, value] : options)
        curve = applyOption(curve, option, value);
    return curve;
}

/// The parts that "head+arm*" names. A plain name must exist; a pattern may match nothing.
std::vector<size_t> findTargets(const std::string& targets, const Skeleton& skeleton)
{
    std::vector<size_t> found;
    for (const std::string& pattern : split(targets, "+")) {
        // Remembering the count for each pattern lets the error name the one that found nothing. A
        // part that fits two patterns is listed twice, and readLine() then just stores the same
        // curve again.
        const size_t before = found.size();
        for (size_t i = 0; i < skeleton.parts.size(); ++i)
            if (matches(pattern, skeleton.parts[i].name))
                found.push_back(i);
        if (found.size() == before && pattern.find_first_of("*?") == pattern.npos)
            throw std::runtime_error("there is no part '" + pattern + "'");
    }
    return found;
}

Curve showCurve(Curve curve, const Skeleton& skeleton, size_t part)
{
    // Checked for each part, since the parts named by one line may have different looks.
    for (const Key& key : curve)
        if (!key.look.empty() && !skeleton.findLook(part, key.look))
            throw std::runtime_error("'" + skeleton.parts[part].name + "' has no look '" + key.look + "'");
    // Before its first key a curve answers with that key, which would show the look too early; a
    // key at 0 holds the setup look until then.
    if (curve.front().time > 0)
        curve.insert(curve.begin(), Key{.look = skeleton.parts[part].setupLook});
    return curve;
}

/// From "event TIME NAME [INT [FLOAT [TEXT]]]".
void readEvent(const Words& words, Skeleton::Animation& animation)
{
    // INT and FLOAT may be left out and then count as 0.
    const auto number = [&](size_t index) { return index < words.size() ? toNumber(words[index]) : 0; };
    animation.events.push_back(
        {readShare(words[1]), words[2], static_cast<int>(number(3)), number(4), words.size() > 5 ? words[5] : ""});
    // Stable, so events at the same time stay in the order in which they were written.
    std::ranges::stable_sort(animation.events, {}, &Skeleton::Event::time);
}

void readLine(const Words& words, const Skeleton& skeleton, double scale, Skeleton::Animation& animation)
{
    if (words.size() >= 3 && words[0] == "event")
        return readEvent(words, animation);
    if (words.size() < 3 || !CHANNELS.contains(words[1]))
        throw std::runtime_error("a line is parts, one of move, turn, scale, alpha, tint and show, and keys");

    const Channel channel = CHANNELS.at(words[1]);
    const Curve curve = readCurve({words.begin() + 2, words.end()}, channel, scale);
    // A later line for the same part and channel replaces the earlier curve.
    for (const size_t part : findTargets(words[0], skeleton))
        animation.curves[{part, channel}] = channel == Channel::Show ? showCurve(curve, skeleton, part) : curve;
}

std::vector<Curve> colorFactors(const Skeleton& skeleton, const Skeleton::Animation& animation, size_t part)
{
    std::vector<Curve> factors;
    // Climbs from the part to its root, so that fading or tinting a parent also affects what hangs
    // below it.
    for (int bone = static_cast<int>(part); bone >= 0; bone = skeleton.parts[bone].parent)
        for (const Channel channel : {Channel::Alpha, Channel::Tint})
            if (const Curve* curve = animation.find(bone, channel))
                factors.push_back(*curve);
    return factors;
}

} // namespace

void readMotion(const std::string& lines, const Skeleton& skeleton, double scale, Skeleton::Animation& animation)
{
    for (const std::string& line : split(lines, "\n;")) {
        try {
            readLine(split(line), skeleton, scale, animation);
        } catch (const std::runtime_error& fault) {
            // Adds the line and the skeleton here, because the functions below know only their own
            // piece of the text.
            throw std::runtime_error(std::string(fault.what()) + " in '" + line + "' of " + skeleton.name);
        }
    }
}

void resolveColors(const Skeleton& skeleton, Skeleton::Animation& animation)
{
    for (size_t i = 0; i < skeleton.parts.size(); ++i) {
        const Skeleton::Part& part = skeleton.parts[i];
        // These are copies of the curves as read. The loop adds only Color and Show, so a parent's
        // factors are not counted twice in its children.
        const std::vector<Curve> factors = colorFactors(skeleton, animation, i);
        if (part.looks.empty() || factors.empty())
            continue;
        Curve& color = animation.curves[{i, Channel::Color}] = product(factors);
        // An Alpha curve takes the place of the part's setup alpha. Without one the setup alpha is
        // multiplied in: 0.5 with a factor of 0.8 gives 0.4.
        if (!animation.find(i, Channel::Alpha)) {
            for (Key& key : color)
                key.value[3] *= part.alpha;
        } else if (part.alpha == 0) {
            // A part that is invisible in the setup but has an Alpha curve shows its first look
            // from the start; insert() leaves an existing Show curve as it is.
            animation.curves.insert({{i, Channel::Show}, {Key{.look = part.looks.front().name}}});
        }
    }
    // Waits for the end of the loop, because parts still to come read the Alpha and Tint of their
    // parents. For parts without looks, curves that do not move the bone go as well.
    std::erase_if(animation.curves, [&](const auto& entry) {
        const auto [part, channel] = entry.first;
        return channel == Channel::Alpha || channel == Channel::Tint ||
               (!movesBone(channel) && skeleton.parts[part].looks.empty());
    });
}

} // namespace pipwall::bake
