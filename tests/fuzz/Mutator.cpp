/*
 * Changes an input in place at the level of its format: frames and their four-byte fields, or the
 * values in a text. Each of the one to four changes works on the result of the one before, and
 * takes its material from a donor, a table of awkward values or the input itself. Where no frame
 * or value is found, the change falls back to raw bytes. One seeded generator makes all the
 * choices, so the same seed and calls repeat the same mutations.
 */
#include "Mutator.h"

#include "support/Frames.h"

#include <climits>

namespace pipwall::fuzz {
namespace {

constexpr std::size_t MAX_CHANGES = 4;
constexpr std::size_t MAX_PIECE_SIZE = 32;
constexpr std::size_t MAX_FRAMES = 24;
constexpr std::size_t FIELD_SIZE = 4;

constexpr int AWKWARD_NUMBERS[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, -1, 100, 65536, 1 << 30, INT_MAX, INT_MIN, -INT_MAX};
constexpr const char* AWKWARD_VALUES[] = {"0",         "1",       "2",          "-1",          "0.5",        "1e-30",
                                          "999999",    "-999999", "2147483647", "-2147483648", "4294967296", "1e39",
                                          "1e308",     "null",    "true",       "[]",          "{}",         "[[]]",
                                          R"("")",     R"("0")",  R"("-1")",    R"("1e39")",   R"("nan")",   R"("..")",
                                          R"("../a")", R"("/a")", R"("a/")",    R"("\u0000")"};

/// The numbers, quoted texts and bracketed groups of JSON, which include the attribute values of XML.
std::vector<std::string_view> valuesOf(std::string_view text)
{
    // Groups are listed when they close: {"a":[1,2]} gives "a", 1, 2, [1,2] and then the whole.
    // The views point into `text` and are void once it changes.
    std::vector<std::string_view> values;
    std::vector<std::size_t> openGroups;
    for (std::size_t at = 0; at < text.size();) {
        const char first = text[at];
        std::size_t end = at + 1;
        if (first == '"' || first == '-' || (first >= '0' && first <= '9')) {
            // An unclosed quote runs to the end of the text. A backslash does not escape a quote,
            // and a number stops at an inner sign, so 1e-30 is read as 1e and -30.
            end = first == '"' ? std::min(text.find('"', end), text.size() - 1) + 1
                               : std::min(text.find_first_not_of("0123456789.e", end), text.size());
            values.push_back(text.substr(at, end - at));
        } else if (first == '[' || first == '{') {
            openGroups.push_back(at);
        } else if ((first == ']' || first == '}') && !openGroups.empty()) {
            // Any closing bracket ends the innermost open group, whatever its kind.
            values.push_back(text.substr(openGroups.back(), end - openGroups.back()));
            openGroups.pop_back();
        }
        at = end;
    }
    return values;
}

} // namespace

void Mutator::mutate(std::string& bytes, const std::string& donor, Target::Format format)
{
    for (std::size_t changes = 1 + below(MAX_CHANGES); changes > 0; --changes) {
        if (format == Target::Format::Frames)
            changeFrames(bytes, donor);
        else
            changeValue(bytes, donor);
    }
    if (oneIn(8))
        changeBytes(bytes, donor);
}

void Mutator::changeBytes(std::string& bytes, const std::string& donor)
{
    // `below` gives 0 for an empty string, and the string calls clip sizes that run past the end,
    // so each case also works on empty bytes or an empty donor.
    const std::size_t at = below(bytes.size());
    const std::size_t start = below(donor.size());
    const std::size_t size = below(MAX_PIECE_SIZE);
    switch (below(4)) {
    case 0:
        bytes.replace(at, 1, 1, static_cast<char>(_random()));
        break;
    case 1:
        bytes.insert(at, donor, start, size);
        break;
    case 2:
        bytes.erase(at, size);
        break;
    default:
        bytes.resize(at);
    }
}

void Mutator::changeFrames(std::string& bytes, const std::string& donor)
{
    Frames frames = decodeFrames(bytes);
    const Frames offered = decodeFrames(donor);
    if (frames.empty() || offered.empty())
        return changeBytes(bytes, donor);

    const auto frame = frames.begin() + below(frames.size());
    // Refers into `offered`, so it stays valid while `frames` is changed. `frame` does not survive
    // an insertion or erasure and is not used after one.
    const server::Frame& other = pick(offered);
    switch (below(10)) {
    case 0:
        frames.insert(frame, other);
        break;
    case 1:
        frames.insert(frame, server::Frame(*frame));
        break;
    case 2:
        frames.erase(frame);
        break;
    case 3:
        frame->command = other.command;
        break;
    case 4:
        changeBytes(frame->body, other.body);
        break;
    default:
        // Half of the choices, 5 to 9, land here.
        changeField(frame->body, other.body);
    }
    // Kept mutants are mutated again, so without a cap the insertions could add up.
    frames.resize(std::min(frames.size(), MAX_FRAMES));
    bytes = encodeFrames(frames);
}

// A text shifts the integers behind it, so they are counted from either end of the body.
void Mutator::changeField(std::string& body, const std::string& donor)
{
    const auto placeIn = [this](const std::string& bytes) {
        // For 10 bytes, a shift of 0 gives the offsets 0 and 4, and a shift of 2 gives 2 and 6,
        // where the last field ends with the body. Under 4 bytes the offset is 0 or the end.
        const std::size_t shift = oneIn(2) ? 0 : bytes.size() % FIELD_SIZE;
        return shift + FIELD_SIZE * below(bytes.size() / FIELD_SIZE);
    };
    const std::string field =
        oneIn(4) ? donor.substr(placeIn(donor), FIELD_SIZE) : server::Writer().put(pick(AWKWARD_NUMBERS)).bytes();
    body.replace(placeIn(body), FIELD_SIZE, field);
}

void Mutator::changeValue(std::string& text, const std::string& donor)
{
    const std::vector<std::string_view> values = valuesOf(text);
    const std::vector<std::string_view> offered = oneIn(2) ? values : valuesOf(donor);
    if (values.empty() || offered.empty())
        return changeBytes(text, donor);

    const std::string_view old = pick(values);
    // Copied, because a picked value may be a view into `text`, which `replace` rewrites.
    std::string value(oneIn(3) ? pick(offered) : pick(AWKWARD_VALUES));
    // A bare value that replaces a quoted one is given quotes three times in four: "0" becomes
    // "1e39", which keeps an XML attribute well formed.
    const bool keepQuotes = old.starts_with('"') && !value.starts_with('"') && !oneIn(4);
    text.replace(old.data() - text.data(), old.size(), keepQuotes ? '"' + value + '"' : value);
}

} // namespace pipwall::fuzz
