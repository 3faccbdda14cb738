#include "server/commands/Commands.h"

#include "server/player/Tutorial.h"
#include "server/store/PlayerStore.h"

#include <algorithm>
#include <bit>

namespace pipwall::server {

namespace {

constexpr char32_t ASCII_DELETE = 0x7f;
constexpr char32_t SIX_PER_EM_SPACE = 0x2006; // what some input methods put between syllables

/// Refuses what is not well-formed UTF-8.
std::u32string decode(std::string_view text)
{
    constexpr char32_t SMALLEST_BY_TRAIL[] = {0, 0x80, 0x800, 0x10000};
    std::u32string characters;
    for (auto byte = text.begin(); byte != text.end();) {
        const auto lead = static_cast<unsigned char>(*byte++);
        const int ones = std::countl_one(lead);
        const int trail = std::max(ones - 1, 0);
        require(ones != 1 && ones <= 4 && trail <= text.end() - byte, Result::NameInvalid);
        char32_t character = lead & (0x7f >> ones);
        for (int i = 0; i < trail; ++i, ++byte) {
            require((*byte & 0xc0) == 0x80, Result::NameInvalid);
            character = character << 6 | (*byte & 0x3f);
        }
        const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
        require(character >= SMALLEST_BY_TRAIL[trail] && character <= 0x10ffff && !isSurrogate, Result::NameInvalid);
        characters += character;
    }
    return characters;
}

bool isBlankOrControl(char32_t character)
{
    return character <= U' ' || character == ASCII_DELETE || character == SIX_PER_EM_SPACE;
}

/// As the name popup measures: 1 for an ASCII character, 1.5 for any other, rounded down.
std::ptrdiff_t displayLength(const std::u32string& name)
{
    return std::ssize(name) + std::ranges::count_if(name, [](char32_t c) { return c > ASCII_DELETE; }) / 2;
}

void chooseName(Request& request)
{
    Player& player = request.player;
    const std::string name = request.args.text();
    // Still allowed just after a name was accepted: if that reply was lost, the popup has no other way out.
    require(player.tutStep <= TutStep::Named, Result::AlreadyDone);

    const std::u32string characters = decode(name);
    require(std::ranges::none_of(characters, isBlankOrControl), Result::NameInvalid);
    const auto length = displayLength(characters);
    require(length >= request.rules.minNameLength && length <= request.rules.maxNameLength, Result::NameLength);
    require(request.store.idOfName(name).value_or(player.id) == player.id, Result::NameTaken);

    player.name = name;
    completeLesson(player, Lesson::Name);
    request.reply.put(name, player.tutStep);
}

constexpr Command COMMANDS[] = {
    {"user_generateName", chooseName},
};

} // namespace

std::span<const Command> nameCommands()
{
    return COMMANDS;
}

} // namespace pipwall::server
