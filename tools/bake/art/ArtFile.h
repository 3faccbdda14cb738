#pragma once

#include "bake/art/Expression.h"
#include "bake/core/Files.h"

#include <pugixml.hpp>

namespace pipwall::bake {

/// One art source as it was written.
class ArtFile {
public:
    /// Throws a SourceError unless the file is XML with the root <art>.
    explicit ArtFile(const Path& path);

    const Path& path() const { return _path; }
    pugi::xml_node root() const { return _document.child("art"); }
    bool holds(pugi::xml_node node) const { return node.root() == _document; }

    /// "file:line" of one of its nodes.
    std::string placeOf(pugi::xml_node node) const { return placeAt(node.offset_debug()); }

private:
    std::string placeAt(ptrdiff_t offset) const;

    Path _path;
    std::string _text;
    pugi::xml_document _document;
};

/// The values, templates and SVG definitions that sources declare at their top level. A file's own hide the kit's.
class Declarations {
public:
    explicit Declarations(const Declarations* outer = nullptr);

    /// The file must outlive this object.
    void add(const ArtFile& file);

    const Scope& scope() const { return _scope; }

    /// These give a null node for an unknown name.
    pugi::xml_node findTemplate(const std::string& name) const;
    pugi::xml_node findDefinition(const std::string& id) const;

private:
    const Declarations* _outer;
    Scope _scope;
    std::map<std::string, pugi::xml_node> _templates;
    std::map<std::string, pugi::xml_node> _definitions;
};

/// Gives the scope the values of a <let>, in the order written.
void declareValues(pugi::xml_node let, Scope& scope);

} // namespace pipwall::bake
