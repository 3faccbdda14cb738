/*
 * Checks the frame format, the road to a login and the separation of connections, partly with raw
 * bytes. The decoder is tested alone; the other tests talk to a running server through the
 * fixture's client, often with a second connection beside it to show that one does not disturb the
 * other. A Reader keeps its position, so replies must be read field by field in exactly the order
 * they were written. A test changes sessions by moving or replacing `client`.
 */
#include "ServerTest.h"

namespace pipwall::server {
namespace {

using namespace std::string_literals;

using ServerConnection = ServerTest;

// Bytes 0 to 4 are the start mark and 5 to 8 the length, 0x26 = 38, which covers bytes 9 to 46 and
// so leaves out both marks. The name's length is at 21, the name at 25, the body's length at 39,
// the body at 43 and the end mark at 47, 50 bytes in all. The s suffix keeps the zero bytes;
// without it the string would end at the first one.
const std::string USER_CONNECTED = "Start\0\0\0\x26\0\x0f\x42\x45\0\0\0\0\0\0\0\0\0\0\0\x0e"
                                   "user_connected\0\0\0\x04\0\0\0\0End"s;

// Overwrites bytes in a copy and keeps its size, so that the other fields stay at their offsets:
// spoiled(8, "\x03") turns the length 38 into 3.
std::string spoiled(std::size_t offset, const std::string& bytes)
{
    return std::string(USER_CONNECTED).replace(offset, bytes.size(), bytes);
}

Numbers take(Reader& reader, int count)
{
    Numbers numbers(count);
    for (int& number : numbers)
        number = reader.integer();
    return numbers;
}

TEST(ServerFrames, AreFoundHoweverTheStreamIsCut)
{
    // The second body has the same letters as the end mark, so a decoder that searched for the
    // mark instead of using the lengths would cut that frame short.
    const std::string stream = USER_CONNECTED + encodeFrame({"mail_readOne", "End"});
    // The first frame has 50 bytes: 49 stops one byte before its end, 51 takes along the first
    // byte of the next frame, and 200 delivers both frames at once.
    for (const std::size_t chunk : {1, 7, 49, 51, 200}) {
        FrameDecoder decoder;
        std::vector<std::string> seen;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            decoder.feed(stream.substr(at, chunk));
            // One chunk may complete several frames, so the decoder is emptied before it is fed
            // again.
            while (const auto frame = decoder.next())
                seen.push_back(frame->command + ":" + frame->body);
        }
        EXPECT_THAT(seen, ElementsAre("user_connected:\0\0\0\0"s, "mail_readOne:End")) << chunk;
    }
}

TEST_F(ServerConnection, WrongHandshakeAnswerGetsNoConfirmation)
{
    EXPECT_THROW(WireClient(server->gamePort()).shakeHands(1), ConnectionClosed);
}

TEST_F(ServerConnection, MalformedInputClosesThatConnectionOnly)
{
    // Offset 21 is the top byte of the name's length, so 14 becomes 0x7f00000e; offset 42 makes
    // the body claim 3 of its 4 bytes. The last case announces INT32_MAX elements and sends none.
    // In the bodies built by Writer, the first 1 stands in the place of the user id.
    const std::pair<const char*, std::string> cases[] = {
        {"start mark", spoiled(0, "s")},
        {"end mark", spoiled(49, "x")},
        {"oversized", spoiled(5, "\x7f\xff\xff\xff")},
        {"negative length", spoiled(5, "\xff\xff\xff\xff")},
        {"too short for its fields", spoiled(8, "\x03")},
        {"name past the end", spoiled(21, "\x7f")},
        {"body shorter than the frame", spoiled(42, "\x03")},
        {"no user id", encodeFrame({"user_supplyGold", ""})},
        {"argument missing", encodeFrame({"user_diamondToGold", Writer().put(1).bytes()})},
        {"argument too many", encodeFrame({"user_supplyGold", Writer().put(1, 1).bytes()})},
        {"endless list", encodeFrame({"equipment_autoPack", Writer().put(1, 1, INT32_MAX).bytes()})},
    };
    const int gold = player().gold;
    // Opened before the faults and used after them, to show that the server and its other
    // connections carry on. The cases themselves need a fresh login each, because the one before
    // lost its connection.
    const auto bystander = connect();
    for (const auto& [fault, bytes] : cases) {
        logIn();
        client->sendBytes(bytes);
        EXPECT_THROW(client->receive(), ConnectionClosed) << fault;
    }
    EXPECT_EQ(player().gold, gold);
    bystander->sendBytes(USER_CONNECTED);
    EXPECT_EQ(int(bystander->receive().code), 100);
}

TEST_F(ServerConnection, LoginRoadAndItsRefusals)
{
    const auto stranger = connect();
    EXPECT_EQ(int(stranger->call("user_connected").code), 100);
    const Message early = stranger->call("user_supplyGold");
    EXPECT_EQ(early.command, "er");
    EXPECT_EQ(int(early.code), 103);
    // The quotes are ordinary characters of the name: it matches no account until it is created
    // below, and then leads to a player of its own.
    EXPECT_EQ(int(stranger->call("user_login", "x' OR '1'='1").code), 101);
    EXPECT_EQ(stranger->call("user_create", ACCOUNT).code, Result::AccountExists);
    EXPECT_EQ(stranger->call("user_create", "").code, Result::BadArgument);

    const Message created = stranger->call("user_create", "x' OR '1'='1");
    EXPECT_NE(Reader(created.body).integer(), userId);
    EXPECT_EQ(stranger->call("user_login", "x' OR '1'='1").body, created.body);
    EXPECT_EQ(stranger->call("gem_levelUp", 1).code, Result::UnknownCommand);
}

TEST_F(ServerConnection, ActsOnlyForItsOwnPlayer)
{
    const int gold = player().gold;
    const auto other = connect();
    other->call("user_create", "ANDUC_2");
    // Claims the fixture's user id on a connection logged in as someone else. The command
    // succeeds, but it acts on the player of the login, so the fixture's gold stays as it was.
    other->userId = userId;
    EXPECT_EQ(other->call("user_supplyGold").code, Result::Ok);
    EXPECT_EQ(player().gold, gold);
}

TEST_F(ServerConnection, SecondLoginSendsTheFirstOffline)
{
    // Moved and not dropped, because the old connection must stay open to receive the push while
    // logIn() puts a new one into client.
    const auto first = std::move(client);
    logIn();
    const Message push = first->receive();
    EXPECT_EQ(push.command, "user_offline");
    EXPECT_EQ(push.code, Result::Ok);
    EXPECT_EQ(first->call("user_supplyGold").code, Result::NotLoggedIn);
    accepted("user_supplyGold");
}

TEST_F(ServerConnection, ReconnectAfterARestartKeepsTheBattleOpen)
{
    edit({pastTutorial()});
    accepted("user_battleBegin");
    // The battle was opened before the restart, so the report below can only be accepted if the
    // open battle was stored with the player.
    restart();
    client = connect();
    client->userId = userId + 1;
    EXPECT_EQ(client->call("user_connected").code, Result::LoginNeeded);
    client->userId = userId;
    EXPECT_THAT(accepted("user_connected"), IsEmpty());
    accepted("user_battleEnd", 1, rules.firstMapId + 2, 1, Numbers{0, 0, 0, 0, 0});
    EXPECT_EQ(player().stage, 2);
}

TEST_F(ServerConnection, LoginReplyCarriesTheWholePlayer)
{
    const int t = START;
    // The fields get different numbers as far as possible, so that two of them swapped in the
    // reply would not compare equal.
    edit({withMapsCleared(rules.mapsPerMode + 2), [t](Player& p) {
              p.name = "阿骰";
              p.gold = 11, p.diamonds = 12, p.tutStep = 83, p.bestWave = 13, p.talentPoints = 14, p.powerBonuses = 15;
              p.stamina = {2, t + 16}, p.boxes = {1, t + 17}, p.betterBoxFreeAt = t + 18, p.limitBoxAt = t + 19;
              p.leftToday = {21, 22, 23, 24, 25, 26};
              p.signInDay = 3, p.signedDays = {1, 3}, p.usedGiftCodes = {"OLD"};
              // Element 3 gets 33, 23 and the pair 300, 2. In the reply, 33 ends its mage row and
              // 300, 300, 2 end its talent row.
              for (auto& [number, element] : p.elements)
                  element = {30 + number, 20 + number, {{number * 100, number - 1}}};
              p.items = {{301001, 7}};
              p.equips = {{9, {704001, 2}}};
              p.achievements = {{28, {6, 1}}};
          }});
    // Assigning the whole map in a second edit replaces whatever mails the player has by then, so
    // the byte comparison at the end knows each of them.
    edit({[t](Player& p) {
        p.mails = {{1, {"甲", "乙", "丙", {1, 2, {{302001, 3}}, {701002}}, t}}, {2, {"丁", "戊", "己", {}, t, true}}};
    }});
    restart();

    const Message reply = logIn();
    Reader in(reply.body);
    const int map = rules.firstMapId;
    EXPECT_EQ(in.integer(), userId);
    EXPECT_EQ(in.text(), "阿骰");
    // With mapsPerMode + 2 maps cleared, the normal mode stands at its last map, map + 9, the hard
    // mode at map + 2 and nightmare at 0.
    EXPECT_EQ(take(in, 9), (Numbers{11, 12, rules.service.startingPhoto, 83, t, map + 9, 13, map + 2, 0}));
    EXPECT_EQ(take(in, 11), (Numbers{2, t + 16, 21, 22, 23, 24, 21, 22, 23, 24, 25}));
    EXPECT_EQ(take(in, 11), (Numbers{1, 25, 26, t + 17, t + 18, 0, 3, 2, 1, 3, 1}));
    EXPECT_EQ(in.text(), "OLD");
    EXPECT_EQ(take(in, 4), (Numbers{14, 15, t + 19, 5}));
    for (int mage = 1; mage <= 5; ++mage)
        EXPECT_THAT(take(in, 4), ElementsAre(_, mage, 100000 + mage, 30 + mage));
    // Steps over one number that is left unchecked; without this, the reads that follow would be
    // off by one.
    in.integer();
    for (int element = 1; element <= 5; ++element)
        EXPECT_THAT(take(in, 5), ElementsAre(1, _, element * 100, element * 100, element - 1));
    EXPECT_THAT(take(in, 10), ElementsAre(1, _, 301001, 301001, 7, 1, _, 9, 704001, 2));
    EXPECT_THAT(take(in, 6), ElementsAre(_, 1, _, 28, 6, 1));
    EXPECT_EQ(in.integers(), player().unlockedAchievements);

    Writer mails;
    // The first mail has a reward, so it is marked 1 and the reward follows its text. The second
    // has none: it is marked 2 and ends with its text, without zeros in place of the reward.
    mails.put(2, 0, 1, "甲", "乙", 1, t, 0, "丙", 0, 1, 2, 1, 0, 302001, 3, 1, 701002);
    mails.put(0, 2, "丁", "戊", 2, t, 1, "己");
    EXPECT_EQ(in.raw(mails.bytes().size()), mails.bytes());
    EXPECT_TRUE(in.atEnd());
}

} // namespace
} // namespace pipwall::server
