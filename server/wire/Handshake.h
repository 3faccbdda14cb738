#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pipwall::server {

/// The server's side of one connection's handshake: four random challenges, each with a one-byte answer.
class Handshake {
public:
    static constexpr std::size_t ANSWER_SIZE = 23;
    static constexpr std::string_view CONFIRMATION = "ornixhandshakeok";

    Handshake();

    std::string challenge() const;
    bool accepts(std::string_view answer) const;

private:
    std::array<std::uint16_t, 4> _challenges;
};

} // namespace pipwall::server
