#pragma once

#include "engine/core/Geometry.h"

#include <pugixml.hpp>

#include <string>

namespace pipwall {

/// An asset written in XML. If it is missing or broken it is reported, and its root is a null element, in which every
/// child and attribute reads as absent.
class XmlAsset {
public:
    /// `kind` is the name of the root element.
    XmlAsset(const std::string& file, const char* kind);

    pugi::xml_node root() const { return _root; }

private:
    pugi::xml_document _document;
    pugi::xml_node _root;
};

/// The attributes x, y, width and height.
Rect rectOf(pugi::xml_node element);

} // namespace pipwall
