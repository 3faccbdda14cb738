#pragma once

#include <cstddef>
#include <cstdint>

namespace pipwall {

class ZrInputStream;

/// Opens every connection: the server sends challenges, the client answers them, the server confirms. These messages
/// are raw bytes, and each received chunk counts as one. Engine thread only.
class ZrTCPSocketHandShake {
public:
    static ZrTCPSocketHandShake* shared();

    static bool isHandShakeMessage(const std::uint8_t* bytes, std::size_t count);
    /// The answer to one challenge value.
    static std::uint8_t getNum(std::uint16_t challenge);

    /// Answers a challenge, or starts the game protocol on the confirmation. Anything else is ignored.
    void DeCodeHandShakeBuf(ZrInputStream& chunk);

private:
    void confirmed();
    void challenged(ZrInputStream& chunk);

    /// Challenges since the last confirmation. It carries over to the next connection, so a server that hangs up on
    /// every answer is not tried for ever.
    int _challengeCount = 0;
};

} // namespace pipwall
