/*
 * Tells the kinds of handshake chunk apart and acts on them. The socket passes chunks in while
 * `_isHandShaked` is false; a challenge is answered through `sendTo`, and the confirmation sets
 * that flag, tells the delegate and sends the user check.
 */
#include "Game/net/ZrTCPSocketHandShake.h"

#include "Game/net/GameServer.h"
#include "Game/net/ServerProtocol.h"
#include "Game/net/ZrTCPSocket.h"

#include <cstdlib>
#include <string_view>

namespace pipwall {
namespace {

constexpr std::string_view PREFIX = "ornixhandshake";
constexpr std::string_view CONFIRMATION = "ornixhandshakeok";

constexpr std::size_t CHALLENGE_OFFSET = 17;
constexpr std::size_t CHALLENGE_VALUES = 4;
// 17 + 4 * 2 = 25 bytes; in a shorter chunk the values would run past the end.
constexpr std::size_t CHALLENGE_SIZE = CHALLENGE_OFFSET + CHALLENGE_VALUES * sizeof(std::uint16_t);
constexpr int MAX_CHALLENGES = 3;

bool startsWith(const std::uint8_t* bytes, std::size_t count, std::string_view start)
{
    return std::string_view(reinterpret_cast<const char*>(bytes), count).starts_with(start);
}

// The padding does not come from the game's dice, or a reconnect would change a seeded battle.
ZrOutputStream answerTo(ZrInputStream& challenge)
{
    ZrOutputStream answer;
    answer.writeBytes(PREFIX.data(), PREFIX.size());
    answer.writeChar(static_cast<std::int8_t>(arc4random() % INT8_MAX));
    answer.writeShort(static_cast<std::int16_t>(arc4random() % INT16_MAX));
    challenge.seek(CHALLENGE_OFFSET);
    for (std::size_t i = 0; i < CHALLENGE_VALUES; ++i)
        answer.writeChar(static_cast<std::int8_t>(ZrTCPSocketHandShake::getNum(challenge.readShort())));
    answer.writeShort(static_cast<std::int16_t>(arc4random() % INT16_MAX));
    return answer;
}

} // namespace

ZrTCPSocketHandShake* ZrTCPSocketHandShake::shared()
{
    static ZrTCPSocketHandShake instance;
    return &instance;
}

bool ZrTCPSocketHandShake::isHandShakeMessage(const std::uint8_t* bytes, std::size_t count)
{
    return startsWith(bytes, count, PREFIX);
}

std::uint8_t ZrTCPSocketHandShake::getNum(std::uint16_t challenge)
{
    const int high = challenge >> 8;
    const int low = challenge & 0xff;
    // Only the low byte is kept: 0x0102 gives 31 + 14 + 90 = 135, while 0xffff gives 9780, of
    // which 52 remains.
    return static_cast<std::uint8_t>(31 * high + 7 * low + 90);
}

void ZrTCPSocketHandShake::DeCodeHandShakeBuf(ZrInputStream& chunk)
{
    // The confirmation also begins with the prefix, so it must be looked for first.
    if (startsWith(chunk.getBytes(), chunk.getLength(), CONFIRMATION))
        confirmed();
    else if (isHandShakeMessage(chunk.getBytes(), chunk.getLength()) && chunk.getLength() >= CHALLENGE_SIZE)
        challenged(chunk);
}

void ZrTCPSocketHandShake::confirmed()
{
    ZrTCPSocket* socket = ZrTCPSocket::shared();
    // Set before anything is sent, because until then `sendTo` drops all but handshake messages.
    socket->setIsHandShaked(true);
    if (ZrTCPSocketDelegate* delegate = socket->getDelegate())
        delegate->onConnected();
    _challengeCount = 0;
    ServerProtocol::sendUserCheck();
}

void ZrTCPSocketHandShake::challenged(ZrInputStream& chunk)
{
    // Three challenges are answered; a fourth without a confirmation in between ends the
    // connection.
    if (++_challengeCount <= MAX_CHALLENGES) {
        ZrTCPSocket::shared()->sendTo(answerTo(chunk));
        return;
    }
    _challengeCount = 0;
    GameServer::shared()->disconnect();
}

} // namespace pipwall
