/*
 * Turns a line such as "tap 10 20" into a call on the driver, and the result into one line of
 * JSON. execute() splits off the name, looks it up in the table and hands the rest to the command,
 * which checks its arguments as it asks for them. A std::runtime_error from any of this becomes an
 * answer with "ok" false, so the caller can go on with another line.
 */
#include "tools/drive/Commands.h"

#include "tools/drive/GameDriver.h"

#include <json/writer.h>

#include <algorithm>
#include <sstream>

namespace pipwall {

namespace {

/// What follows a command's name. Asking for what is not there throws the command's usage.
class Arguments {
public:
    Arguments(std::string text, std::string usage) : _text(std::move(text)), _usage(std::move(usage)) {}

    const std::string& text() const
    {
        require(!_text.empty());
        return _text;
    }

    /// Exactly that many numbers.
    template <class T, std::size_t COUNT>
    std::array<T, COUNT> numbers() const
    {
        std::array<T, COUNT> values{};
        std::istringstream stream(_text);
        for (T& value : values)
            require(!(stream >> value).fail());
        // Anything left after the last number is refused, so "10 20 5" does not pass for two
        // numbers.
        std::string rest;
        require(!(stream >> rest));
        return values;
    }

    int count() const
    {
        const auto [value] = numbers<int, 1>();
        require(value >= 0);
        return value;
    }

private:
    void require(bool condition) const
    {
        if (!condition)
            throw std::runtime_error("usage: " + _usage);
    }

    std::string _text;
    std::string _usage;
};

// The rectangle becomes [left, bottom, width, height]. Image, text and priority are left out when
// the node has none, so a reader must allow for their absence.
Json::Value toJson(const NodeInfo& info)
{
    Json::Value node;
    node["class"] = info.className;
    for (const float number : {info.rect.minX(), info.rect.minY(), info.rect.size.width, info.rect.size.height})
        node["rect"].append(number);
    if (!info.image.empty())
        node["image"] = info.image;
    if (info.text)
        node["text"] = *info.text;
    if (info.touchPriority)
        node["priority"] = *info.touchPriority;
    return node;
}

void tap(GameDriver& game, const Arguments& arguments, Json::Value&)
{
    const auto [x, y] = arguments.numbers<float, 2>();
    game.tap({x, y});
}

void drag(GameDriver& game, const Arguments& arguments, Json::Value&)
{
    const auto [fromX, fromY, toX, toY] = arguments.numbers<float, 4>();
    game.drag({fromX, fromY}, {toX, toY});
}

void listNodes(GameDriver& game, const Arguments&, Json::Value& answer)
{
    // Set to an array first, so that an empty list answers with [] and not null.
    Json::Value& nodes = answer["nodes"] = Json::arrayValue;
    for (const NodeInfo& info : game.nodes())
        nodes.append(toJson(info));
}

struct Command {
    std::string_view name;
    const char* parameters;
    // Fills in the answer or leaves it null. A lambda in the table must not capture anything, or
    // it would not convert to this pointer.
    void (*run)(GameDriver& game, const Arguments& arguments, Json::Value& answer);
};

constexpr Command COMMANDS[] = {
    {"step", "N", [](auto& game, auto& arguments, auto&) { game.step(arguments.count()); }},
    {"tap", "X Y", tap},
    {"drag", "X1 Y1 X2 Y2", drag},
    {"type", "TEXT", [](auto& game, auto& arguments, auto&) { game.type(arguments.text()); }},
    {"clock", "SECONDS", [](auto& game, auto& arguments, auto&) { game.advanceClock(arguments.count()); }},
    {"nodes", "", listNodes},
    {"state", "", [](auto& game, auto&, auto& answer) { answer = game.state(); }},
    {"shot", "FILE", [](auto& game, auto& arguments, auto&) { game.saveScreenshot(arguments.text()); }},
};

Json::Value execute(GameDriver& game, std::string line)
{
    // Lines that end in CR LF would otherwise carry the CR into the last argument.
    if (line.ends_with('\r'))
        line.pop_back();
    const std::string name = line.substr(0, line.find(' '));
    const auto command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS))
        throw std::runtime_error("unknown command \"" + name + '"');

    Json::Value answer;
    // Removes the name and the space after it: "tap 10 20" leaves "10 20". For a bare name erase()
    // stops at the end and leaves nothing.
    command->run(game, {line.erase(0, name.size() + 1), name + " " + command->parameters}, answer);
    return answer;
}

} // namespace

std::string runCommand(GameDriver& game, const std::string& line)
{
    Json::Value answer;
    try {
        answer = execute(game, line);
        // Set after the command has run, because "state" replaces the whole answer.
        answer["ok"] = true;
    } catch (const std::runtime_error& error) {
        answer["ok"] = false;
        answer["error"] = error.what();
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    writer["precision"] = 7; // all that a float holds
    return Json::writeString(writer, answer);
}

} // namespace pipwall
