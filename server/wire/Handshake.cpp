#include "server/wire/Handshake.h"

#include <random>

namespace pipwall::server {

namespace {

constexpr std::string_view PREFIX = "ornixhandshake";
/// Where the challenges stand in the server's message, and their answers in the client's.
constexpr std::size_t PAYLOAD_OFFSET = 17;

char answerTo(std::uint16_t challenge)
{
    return static_cast<char>(31 * (challenge >> 8) + 7 * (challenge & 0xff) + 90);
}

} // namespace

Handshake::Handshake()
{
    std::random_device entropy;
    for (std::uint16_t& challenge : _challenges)
        challenge = static_cast<std::uint16_t>(entropy());
}

std::string Handshake::challenge() const
{
    std::string message(PREFIX);
    message.resize(PAYLOAD_OFFSET); // zeros, never random: an "ok" here would read as the confirmation
    for (const std::uint16_t challenge : _challenges)
        message += {static_cast<char>(challenge >> 8), static_cast<char>(challenge)};
    return message;
}

bool Handshake::accepts(std::string_view answer) const
{
    std::string expected;
    for (const std::uint16_t challenge : _challenges)
        expected += answerTo(challenge);
    return answer.size() == ANSWER_SIZE && answer.starts_with(PREFIX) &&
           answer.substr(PAYLOAD_OFFSET).starts_with(expected);
}

} // namespace pipwall::server
