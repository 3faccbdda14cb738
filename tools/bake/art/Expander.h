#pragma once

#include "bake/art/ArtFile.h"

namespace pipwall::bake {

/// A <figure> is left as the comment "figure SKELETON PARTS...", to be filled in once all skeletons are known.
constexpr std::string_view FIGURE_MARK = "<!--figure ";

/// Unfolds a source's templates, loops, conditions and expressions, leaving plain SVG within the elements that the bake
/// reads (<picture>, <skeleton>, <font>, ...). Each of those is marked with its "place" in the source.
class Expander {
public:
    Expander(const ArtFile& file, const Declarations& kit);

    void expandFile(pugi::xml_node into) const;

    /// An expanded element's children as SVG text, with the gradients and definitions that they refer to.
    /// Leaves out the children that belong to the bake.
    std::string svgOf(pugi::xml_node expanded) const;

private:
    /// The template call being expanded, for the sake of <children/>.
    struct Call {
        pugi::xml_node node;
        const Scope& scope;
        const Call* outer;
        int depth;
    };

    void expandChildren(pugi::xml_node parent, pugi::xml_node into, const Scope& scope, const Call* call) const;
    void expandNode(pugi::xml_node node, pugi::xml_node into, Scope& scope, const Call* call) const;
    void expandElement(pugi::xml_node node, pugi::xml_node into, const Scope& scope, const Call* call) const;
    void expandCall(pugi::xml_node node, pugi::xml_node into, const Scope& scope, const Call* call) const;
    void copyElement(pugi::xml_node node, pugi::xml_node into, const Scope& scope, const Call* call) const;
    std::string definitionOf(const std::string& id) const;

    const ArtFile& _file;
    Declarations _declarations;
};

} // namespace pipwall::bake
