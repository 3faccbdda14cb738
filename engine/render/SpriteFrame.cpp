/*
 * Makes frames from whole textures or from the page and frame elements of an XML sheet. A frame
 * holds a reference to its texture, so a page stays in memory while one of its frames does.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/files/XmlAsset.h"
#include "engine/render/TextureCache.h"

namespace pipwall {

namespace {

SpriteFrame wholeOf(Texture* texture, const std::string& name)
{
    return {name, texture, {Vec2{}, texture->size()}};
}

} // namespace

SpriteFrame SpriteFrame::ofFile(const std::string& file)
{
    return wholeOf(TextureCache::shared().load(file), file);
}

SpriteFrame SpriteFrame::placeholder(const std::string& name)
{
    return wholeOf(TextureCache::shared().placeholder(), name);
}

Sheet loadSheet(const std::string& file)
{
    Sheet sheet;
    const XmlAsset xml(file, "sheet");
    for (const pugi::xml_node page : xml.root().children("page")) {
        // A page whose picture is missing gets the placeholder, so its frames can still be found.
        Texture* texture = TextureCache::shared().load(page.attribute("texture").value());
        for (const pugi::xml_node frame : page.children("frame")) {
            const std::string name = frame.attribute("name").value();
            // If a name occurs twice in a sheet, the later frame replaces the earlier.
            sheet[name] = {name, texture, rectOf(frame)};
        }
    }
    return sheet;
}

} // namespace pipwall
