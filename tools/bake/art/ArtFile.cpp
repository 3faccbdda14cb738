/*
 * Loads an XML art source and gathers what sources declare at their top level. An ArtFile keeps
 * its text beside the parsed document, so that a node's offset can be turned into a line number
 * for messages. Declarations holds values already evaluated, but templates and definitions as
 * nodes of the file; those it lacks are sought in the outer Declarations.
 */
#include "bake/art/ArtFile.h"

#include "bake/core/SourceError.h"

#include <algorithm>

namespace pipwall::bake {
namespace {

void declareOnce(std::map<std::string, pugi::xml_node>& nodes, const std::string& name, pugi::xml_node node)
{
    if (!nodes.emplace(name, node).second)
        throw std::runtime_error("'" + name + "' is already defined");
}

} // namespace

ArtFile::ArtFile(const Path& path) : _path(path), _text(readFile(path))
{
    if (const auto result = _document.load_buffer(_text.data(), _text.size()); !result)
        throw SourceError(placeAt(result.offset), result.description());
    if (!root())
        throw SourceError(placeAt(0), "the root element must be <art>");
}

std::string ArtFile::placeAt(ptrdiff_t offset) const
{
    const auto end = _text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_text));
    return _path.string() + ":" + std::to_string(1 + std::count(_text.begin(), end, '\n'));
}

// Keeps pointers to outer and to its scope, so outer must outlive this object.
Declarations::Declarations(const Declarations* outer) : _outer(outer), _scope{outer ? &outer->_scope : nullptr} {}

void Declarations::add(const ArtFile& file)
{
    for (const pugi::xml_node node : file.root()) {
        blaming(file.placeOf(node), [&] {
            const std::string_view kind = node.name();
            // Values are evaluated at once, so one can build on those declared above it. A
            // repeated value replaces the earlier one, whereas a repeated template or id is an
            // error.
            if (kind == "let")
                declareValues(node, _scope);
            else if (kind == "template")
                declareOnce(_templates, node.attribute("name").value(), node);
            else if (kind == "defs")
                for (const pugi::xml_node definition : node)
                    declareOnce(_definitions, definition.attribute("id").value(), definition);
        });
    }
}

pugi::xml_node Declarations::findTemplate(const std::string& name) const
{
    if (const auto found = _templates.find(name); found != _templates.end())
        return found->second;
    return _outer ? _outer->findTemplate(name) : pugi::xml_node();
}

pugi::xml_node Declarations::findDefinition(const std::string& id) const
{
    if (const auto found = _definitions.find(id); found != _definitions.end())
        return found->second;
    return _outer ? _outer->findDefinition(id) : pugi::xml_node();
}

void declareValues(pugi::xml_node let, Scope& scope)
{
    for (const pugi::xml_attribute value : let.attributes())
        scope.values[value.name()] = evaluateAttribute(value.value(), scope);
}

} // namespace pipwall::bake
