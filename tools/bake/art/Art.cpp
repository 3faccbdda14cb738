/*
 * Reads the XML under art/ and skeletons/ into pictures, skeletons and fonts, with their drawings
 * as SVG text. Files directly in a folder named kit hold shared declarations and are gathered
 * first; the other sources are then expanded in parallel against that kit. The results are merged
 * in file order, and only then are figure marks filled in, as a figure may name a skeleton from
 * another source.
 */
#include "bake/art/Art.h"

#include "bake/art/Expander.h"
#include "bake/core/Parallel.h"
#include "bake/core/SourceError.h"
#include "bake/core/Text.h"
#include "bake/skeleton/SkeletonReader.h"

#include <algorithm>
#include <deque>

namespace pipwall::bake {
namespace {

/// The NAME of a source at .../sheets/NAME/...; empty for any other.
std::string sheetOfFolder(const Path& source)
{
    // The path art/sheets/ui/buttons.xml gives "ui". The caller passes a path relative to the
    // content, so that a "sheets" higher up the disk does not count.
    const auto sheets = std::find(source.begin(), source.end(), "sheets");
    return sheets == source.end() ? "" : std::next(sheets)->string();
}

Picture readPicture(pugi::xml_node node, const Expander& expander, const std::string& folderSheet)
{
    const std::vector<double> size = toNumbers(node.attribute("size").value(), 2);
    // An absent attribute falls back on the folder's sheet while an empty one overrides it, hence
    // the test for presence below.
    const pugi::xml_attribute sheet = node.attribute("sheet"); // when empty, it makes a file
    Picture picture{node.attribute("name").value(),
                    sheet ? sheet.value() : folderSheet,
                    {node.attribute("place").value(), expander.svgOf(node), Box{0, 0, size[0], size[1]},
                     node.attribute("density").as_double()}};
    if (!picture.name.ends_with(".png") && !picture.name.ends_with(".jpg"))
        throw std::runtime_error("a picture's name ends in .png or .jpg");
    return picture;
}

BitmapFont readFont(pugi::xml_node node, const Expander& expander)
{
    const double size = toNumber(node.attribute("size").value());
    const double lineHeight = toNumber(node.attribute("lineHeight").value());
    // Leaves space around the line: a size of 20 and a line height of 24 give a box from -10 to 30
    // across and from -10 to 44 down, which is half a size before the pen and a whole size below
    // the line.
    const Box room{-size / 2, -size / 2, 2 * size, lineHeight + 1.5 * size};
    return {node.attribute("name").value(),
            size,
            lineHeight,
            node.attribute("spacing").as_double(),
            split(node.attribute("texts").value()),
            {node.attribute("place").value(), expander.svgOf(node), room,
             node.attribute("density").as_double(FINE_DENSITY), true}};
}

Art readSource(const Path& content, const Path& source, const Declarations& kit)
{
    const ArtFile file(source);
    const Expander expander(file, kit);
    pugi::xml_document expanded;
    expander.expandFile(expanded);

    Art art;
    for (const pugi::xml_node node : expanded) {
        // Elements that the bake reads carry a place; a stray one such as a rect has none, and is
        // blamed on the source as a whole.
        blaming(node.attribute("place").as_string(source.c_str()), [&] {
            const std::string kind = node.name();
            if (kind == "picture")
                art.pictures.push_back(readPicture(node, expander, sheetOfFolder(source.lexically_relative(content))));
            else if (kind == "skeleton")
                art.skeletons.push_back(readSkeleton(node, expander));
            else if (kind == "font")
                art.fonts.push_back(readFont(node, expander));
            else
                throw std::runtime_error("<" + kind + "> stands outside any picture, skeleton or font");
        });
    }
    return art;
}

void fillInFigures(std::string& svg, const std::vector<Skeleton>& skeletons)
{
    constexpr std::string_view MARK_END = "-->";
    // The search resumes at the same spot, now the start of the inserted pose. It still moves on,
    // because a pose that holds a mark is refused below.
    for (size_t at = svg.find(FIGURE_MARK); at != svg.npos; at = svg.find(FIGURE_MARK, at)) {
        const size_t start = at + FIGURE_MARK.size(), end = svg.find(MARK_END, start);
        // A mark that reads "figure cat body tail" gives the words cat, body and tail: the
        // skeleton first, then the parts.
        const std::vector<std::string> words = split(svg.substr(start, end - start));
        const auto skeleton = std::ranges::find(skeletons, words.at(0), &Skeleton::name);
        if (skeleton == skeletons.end())
            throw std::runtime_error("there is no skeleton '" + words[0] + "'");
        const std::string pose = skeleton->setupPoseSvg({words.begin() + 1, words.end()});
        if (pose.find(FIGURE_MARK) != pose.npos)
            throw std::runtime_error("the figure '" + words[0] + "' holds a figure itself");
        svg.replace(at, end + MARK_END.size() - at, pose);
    }
}

} // namespace

Art::Art(const Path& content)
{
    // A deque, because growing it does not move its elements, and kit keeps nodes that belong to
    // these documents. It is declared before kit so as to outlive it.
    std::deque<ArtFile> kitFiles;
    Declarations kit;
    std::vector<Path> sources;
    for (const char* folder : {"art", "skeletons"}) {
        for (const Path& file : listFiles(content / folder)) {
            if (file.extension() != ".xml")
                continue;
            if (file.parent_path().filename() == "kit")
                kit.add(kitFiles.emplace_back(file));
            else
                sources.push_back(file);
        }
    }

    // One slot for each source, so that threads never share an element and the order of the
    // results does not depend on timing.
    std::vector<Art> shares(sources.size());
    parallelFor(sources.size(), [&](size_t i) { shares[i] = readSource(content, sources[i], kit); });
    for (Art& share : shares) {
        std::ranges::move(share.pictures, std::back_inserter(pictures));
        std::ranges::move(share.skeletons, std::back_inserter(skeletons));
        std::ranges::move(share.fonts, std::back_inserter(fonts));
    }
    for (Picture& picture : pictures)
        blaming(picture.drawing.place, [&] { fillInFigures(picture.drawing.svg, skeletons); });
    for (Skeleton& skeleton : skeletons)
        for (Drawing& drawing : skeleton.drawings)
            blaming(drawing.place, [&] { fillInFigures(drawing.svg, skeletons); });
}

} // namespace pipwall::bake
