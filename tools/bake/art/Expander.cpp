/*
 * Expands an art source into plain SVG by walking its nodes recursively and appending the results
 * to another document. expandNode handles values, loops and blame; expandElement tests the
 * condition and picks the kind of element; copyElement and expandCall come back through
 * expandChildren for the content. Scopes are chained on the stack, each pointing to the one around
 * it, so they last only as long as the walk. svgOf works on the expanded tree afterwards, turning
 * an element into text together with the definitions it refers to.
 */
#include "bake/art/Expander.h"

#include "bake/art/Gradients.h"
#include "bake/core/SourceError.h"
#include "bake/core/Text.h"

#include <functional>
#include <set>
#include <sstream>

namespace pipwall::bake {
namespace {

using Names = std::set<std::string_view>;
using Values = std::map<std::string, std::string>;

constexpr int MAX_CALL_DEPTH = 50;

const Names BAKE_ELEMENTS = {"picture", "font", "skeleton", "part", "look", "anim"};
const Names SVG_ELEMENTS = {"g",    "path",   "rect",   "circle",  "ellipse", "line",           "polyline",
                            "text", "tspan",  "use",    "defs",    "mask",    "clipPath",       "polygon",
                            "stop", "filter", "symbol", "pattern", "svg",     "linearGradient", "radialGradient"};
const Names CONTROL_ATTRIBUTES = {"for", "if"};
// Interpolated, but not evaluated as expressions.
const Names LITERAL_ATTRIBUTES = {"name", "id", "on", "like", "of"};
const Names GROUP_ATTRIBUTES = {"opacity", "filter", "clip-path", "mask", "style"};

std::string print(pugi::xml_node node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

Values evaluateAttributes(pugi::xml_node node, const Scope& scope)
{
    // A sorted map, so that the order in which attributes were written does not show in the
    // output.
    Values values;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        if (LITERAL_ATTRIBUTES.contains(attribute.name()))
            values[attribute.name()] = interpolate(attribute.value(), scope);
        else if (!CONTROL_ATTRIBUTES.contains(attribute.name()))
            values[attribute.name()] = evaluateAttribute(attribute.value(), scope);
    }
    return values;
}

std::string take(Values& values, const std::string& name, const std::string& fallback = "")
{
    // Removing the entry matters: whatever is not taken is left over for placeGroup to apply or
    // refuse.
    const auto entry = values.extract(name);
    return entry ? entry.mapped() : fallback;
}

/// The values of a loop, written as "1..5" or as "a b c".
std::vector<std::string> loopValues(const std::string& text, const Scope& scope)
{
    std::vector<std::string> values;
    // Interpolated before splitting, so that a bound can come from the scope. "1..3 7" gives 1, 2,
    // 3 and 7; "1..2.5" stops at 2; "3..1" gives nothing, and the loop's body does not run.
    for (const std::string& word : split(interpolate(text, scope))) {
        if (const size_t dots = word.find(".."); dots != word.npos) {
            const double last = toNumber(word.substr(dots + 2));
            for (double value = toNumber(word.substr(0, dots)); value <= last; ++value)
                values.push_back(formatNumber(value));
        } else {
            values.push_back(evaluateAttribute(word, scope));
        }
    }
    return values;
}

/// Runs `body` for every combination of the loops, such as "e: 1..5" and "n: 1..6", from `level` on.
void runLoops(const std::vector<std::string>& loops, size_t level, const Scope& scope,
              const std::function<void(const Scope&)>& body)
{
    // Each loop has its value by now. With no loops at all this holds at once, and the body runs a
    // single time.
    if (level == loops.size())
        return body(scope);
    const std::string& loop = loops[level];
    const size_t colon = loop.find(':');
    if (colon == loop.npos)
        throw std::runtime_error("the loop '" + loop + "' should read 'name: values'");
    // The first loop is the outermost, and later ones are worked out in a scope that already holds
    // its variable. Loops over 5 and 6 values make 30 passes.
    for (const std::string& value : loopValues(loop.substr(colon + 1), scope))
        runLoops(loops, level + 1, {&scope, {{trim(loop.substr(0, colon)), value}}}, body);
}

/// Turns a call's leftover attributes into a group that places what the call draws.
pugi::xml_node placeGroup(pugi::xml_node into, Values attributes, const std::string& callee)
{
    if (attributes.empty())
        return into;
    pugi::xml_node group = into.append_child("g");
    std::string transform = take(attributes, "transform");
    // SVG applies these from right to left: scale, rotate, move, and then any transform of the
    // call's own. With only x = 10 and scale = 2 this makes "translate(10 0) rotate(0) scale(2)".
    transform += " translate(" + take(attributes, "x", "0") + " " + take(attributes, "y", "0") + ")";
    transform += " rotate(" + take(attributes, "rotate", "0") + ") scale(" + take(attributes, "scale", "1") + ")";
    group.append_attribute("transform") = transform.c_str();
    for (const auto& [name, value] : attributes) {
        if (!GROUP_ATTRIBUTES.contains(name))
            throw std::runtime_error("<" + callee + "> has no parameter '" + name + "'");
        group.append_attribute(name.c_str()) = value.c_str();
    }
    return group;
}

/// Appends the ids that the text refers to, through url(#id) or href="#id".
void collectReferences(const std::string& svg, std::vector<std::string>& ids)
{
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        for (size_t at = svg.find(opening); at != svg.npos; at = svg.find(opening, at)) {
            at += opening.size();
            ids.push_back(svg.substr(at, svg.find_first_of(")\"", at) - at));
        }
    }
}

} // namespace

// The file's declarations go into a layer of their own over the kit's, so the kit stays unchanged
// and many sources can share it.
Expander::Expander(const ArtFile& file, const Declarations& kit) : _file(file), _declarations(&kit)
{
    _declarations.add(file);
}

void Expander::expandFile(pugi::xml_node into) const
{
    static const Names DECLARATIONS = {"let", "template", "defs"};
    Scope scope{&_declarations.scope()};
    for (const pugi::xml_node node : _file.root())
        if (!DECLARATIONS.contains(node.name()))
            expandNode(node, into, scope, nullptr);
}

void Expander::expandChildren(pugi::xml_node parent, pugi::xml_node into, const Scope& scope, const Call* call) const
{
    // A let among the children adds to this scope, so it reaches the siblings after it and ends
    // with the parent.
    Scope inner{&scope};
    for (const pugi::xml_node node : parent)
        expandNode(node, into, inner, call);
}

void Expander::expandNode(pugi::xml_node node, pugi::xml_node into, Scope& scope, const Call* call) const
{
    try {
        if (node.type() != pugi::node_element)
            into.append_child(pugi::node_pcdata).set_value(interpolate(node.value(), scope).c_str());
        else if (std::string_view(node.name()) == "let")
            declareValues(node, scope);
        else
            runLoops(split(node.attribute("for").value(), ";"), 0, scope,
                     [&](const Scope& pass) { expandElement(node, into, pass, call); });
    } catch (const SourceError&) {
        // It already has its place, from a node further in; wrapping it again would replace that
        // with a vaguer one.
        throw;
    } catch (const std::exception& fault) {
        if (_file.holds(node)) // a fault within the kit is laid at the call that led there
            throw SourceError(_file.placeOf(node), fault.what());
        throw;
    }
}

void Expander::expandElement(pugi::xml_node node, pugi::xml_node into, const Scope& scope, const Call* call) const
{
    if (const pugi::xml_attribute condition = node.attribute("if"))
        if (!isTrue(evaluate(condition.value(), scope)))
            return;

    const std::string name = node.name();
    if (name == "children") {
        // What stands inside the call belongs to the caller, so the caller's scope applies, and
        // call->outer makes a nested children element mean the caller's own call. Passing call
        // itself would make such an element expand itself without end. Outside any template
        // nothing is drawn.
        if (call)
            expandChildren(call->node, into, call->scope, call->outer);
    } else if (name == "figure") {
        Values attributes = evaluateAttributes(node, scope);
        const std::string skeleton = take(attributes, "of"), parts = take(attributes, "parts", "*");
        const std::string marker = "figure " + skeleton + " " + parts;
        placeGroup(into, attributes, name).append_child(pugi::node_comment).set_value(marker.c_str());
    } else if (SVG_ELEMENTS.contains(name) || BAKE_ELEMENTS.contains(name)) {
        copyElement(node, into, scope, call);
    } else if (_declarations.findTemplate(name)) {
        // Looked up after the SVG names, so a template cannot replace rect, but before the fe
        // prefix, so one called feather still works.
        expandCall(node, into, scope, call);
    } else if (name.starts_with("fe")) { // a filter primitive
        copyElement(node, into, scope, call);
    } else {
        throw std::runtime_error("<" + name + "> is neither SVG nor a template");
    }
}

void Expander::expandCall(pugi::xml_node node, pugi::xml_node into, const Scope& scope, const Call* call) const
{
    const Call inner{node, scope, call, call ? call->depth + 1 : 1};
    // The outermost call has depth 1, so the 51st nested one is refused before endless recursion
    // can exhaust the stack.
    if (inner.depth > MAX_CALL_DEPTH)
        throw std::runtime_error("<" + std::string(node.name()) + "> calls itself without end");

    const pugi::xml_node definition = _declarations.findTemplate(node.name());
    Values given = evaluateAttributes(node, scope);
    Scope parameters{&scope};
    // Calling badge with 3 and red makes "badge|3|red". Placement attributes such as x stay out of
    // it, so the same call at two spots gets one uid.
    std::string signature = node.name();
    for (const pugi::xml_attribute parameter : definition.attributes()) {
        const std::string name = parameter.name();
        if (name == "name")
            continue;
        // A given value was evaluated in the caller's scope; a default is evaluated among the
        // parameters so far, and can use those before it.
        std::string value = given.contains(name) ? take(given, name) : evaluateAttribute(parameter.value(), parameters);
        signature += "|" + value;
        parameters.values[name] = std::move(value);
    }
    // Equal calls get equal ids, so that equal drawings have equal texts and are drawn and stored once.
    parameters.values["uid"] = "u" + contentHash(signature);
    expandChildren(definition, placeGroup(into, std::move(given), node.name()), parameters, &inner);
}

void Expander::copyElement(pugi::xml_node node, pugi::xml_node into, const Scope& scope, const Call* call) const
{
    const std::string_view name = node.name();
    const Values attributes = evaluateAttributes(node, scope);
    if (name == "g" && attributes.empty()) // there only to carry a loop or a condition
        return expandChildren(node, into, scope, call);

    pugi::xml_node copy = into.append_child(node.name());
    for (const auto& [attribute, value] : attributes)
        copy.append_attribute(attribute.c_str()) = value.c_str();
    // A node from the kit has no line in this file, so only the file's path is given for it.
    if (BAKE_ELEMENTS.contains(name))
        copy.append_attribute("place") = (_file.holds(node) ? _file.placeOf(node) : _file.path().string()).c_str();

    Scope inner{&scope};
    if (name == "picture") {
        // Read from the copy, where expressions are already worked out: a size of "120 80" lets
        // the content use w = 120 and h = 80.
        const std::vector<double> size = toNumbers(copy.attribute("size").value(), 2);
        inner.values = {{"w", formatNumber(size[0])}, {"h", formatNumber(size[1])}};
    }
    expandChildren(node, copy, inner, call);
}

std::string Expander::definitionOf(const std::string& id) const
{
    const pugi::xml_node definition = _declarations.findDefinition(id);
    if (!definition)
        return gradientDefinition(id);
    pugi::xml_document expanded;
    // Expanded in the top-level scope and outside any call, so that an id does not depend on where
    // it is referred to.
    expandElement(definition, expanded, _declarations.scope(), nullptr);
    return print(expanded);
}

std::string Expander::svgOf(pugi::xml_node expanded) const
{
    std::string body;
    for (const pugi::xml_node child : expanded)
        if (!BAKE_ELEMENTS.contains(child.name()))
            body += print(child);

    std::vector<std::string> ids;
    collectReferences(body, ids);
    std::set<std::string> seen;
    std::string definitions;
    // Goes by index because ids grows during the loop, as a definition can refer to further ones.
    // The set of seen ids skips repeats and ends circular references.
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!seen.insert(ids[i]).second)
            continue;
        const std::string definition = definitionOf(ids[i]);
        definitions += definition;
        collectReferences(definition, ids);
    }
    return definitions.empty() ? body : "<defs>" + definitions + "</defs>" + body;
}

} // namespace pipwall::bake
