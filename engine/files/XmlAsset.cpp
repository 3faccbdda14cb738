/*
 * Loads an XML document through the file search and picks out its root element by name.
 */
#include "engine/files/XmlAsset.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace pipwall {

XmlAsset::XmlAsset(const std::string& file, const char* kind)
{
    if (_document.load_file(Files::shared().fullPath(file).c_str()))
        _root = _document.child(kind);
    // Catches both a failed load and a document whose root has another name.
    if (!_root)
        reportMissing(kind, file);
}

Rect rectOf(pugi::xml_node element)
{
    // An absent attribute reads as 0.
    const auto number = [element](const char* name) { return element.attribute(name).as_float(); };
    return {number("x"), number("y"), number("width"), number("height")};
}

} // namespace pipwall
