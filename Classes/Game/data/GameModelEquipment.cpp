/*
 * Keeps both sides of the link between a master and a worn piece: the piece's "equipMasterId" and
 * the master's "masterEquips" slot. putOn writes both sides, while takeOff clears only the
 * piece's, so its callers must empty or refill the master's slot. Both return a signed power
 * change, which the handlers sum up and announce once.
 */
#include "Game/data/GameModel.h"

#include "Game/data/GameStatic.h"
#include "Game/data/ReplyReading.h"
#include "framework/core/ZrMessageManager.h"

namespace pipwall {

// The slot is not sent but taken from the config row. A piece that arrives already worn goes
// through putOn, which also fills the master's slot and yields its power; an unworn piece adds
// none.
int GameModel::parseOneEquip(ZrInputStream& body)
{
    skipInt(body);
    const int equipId = body.readInt();
    const int equipIndex = body.readInt();
    const int masterId = body.readInt();
    const JsonView row = GameStatic::shared()->equipmentCfg[equipIndex];
    const int slot = row["type"].asInt();

    Json::Value& piece = equips.edit(slot, equipId);
    piece["equipId"] = equipId;
    piece["equipIndex"] = equipIndex;
    piece["equipType"] = slot;
    piece["equipQuality"] = row["quality"].asInt();
    piece["equipMasterId"] = masterId;
    if (masterId > 0)
        addTotalAtkPower(putOn(slot, equipId, masterId));
    return equipIndex;
}

void GameModel::equipOneOk(ZrInputStream& body)
{
    const int slot = body.readInt();
    const int masterId = body.readInt();
    const int replacedId = body.readInt();
    const int equipId = body.readInt();

    std::int64_t powerChange = replacedId > 0 ? takeOff(slot, replacedId) : 0;
    // The piece may still be worn by another master, whose slot must be emptied or two masters
    // would point to it. Moving a piece of power 30 into a slot that held one of power 20 gives
    // -20 - 30 + 30 = -20.
    if (const int wearerId = equips[slot][equipId]["equipMasterId"].asInt(); wearerId > 0) {
        masters.edit(wearerId, "masterEquips", slot) = 0;
        powerChange += takeOff(slot, equipId);
    }
    powerChange += putOn(slot, equipId, masterId);
    addTotalAtkPower(powerChange);
    ZrMessageManager::shared()->postMessage(MSG_EQUIP_ON_OK);
}

void GameModel::equipOffOneOk(ZrInputStream& body)
{
    const int slot = body.readInt();
    const int masterId = body.readInt();
    // The piece's id comes last in the body, so slot and master have to be read before this call.
    const std::int64_t powerChange = takeOff(slot, body.readInt());
    masters.edit(masterId, "masterEquips", slot) = 0;
    ZrMessageManager::shared()->postMessage(MSG_EQUIP_OFF_OK);
    addTotalAtkPower(powerChange);
}

// A piece comes off only to make room for another, which has taken over the master's slot by then.
void GameModel::equipAutoPackOk(ZrInputStream& body)
{
    const int masterId = body.readInt();
    const auto readSlot = [&] {
        skipInt(body);
        return body.readInt();
    };
    std::int64_t powerChange = 0;
    readList(body, [&] {
        // Read in its own statement, since C++ does not fix the order in which arguments are
        // evaluated and both values come from the stream.
        const int slot = readSlot();
        powerChange += putOn(slot, body.readInt(), masterId);
    });
    readList(body, [&] {
        const int slot = readSlot();
        powerChange += takeOff(slot, body.readInt());
    });
    addTotalAtkPower(powerChange);
    ZrMessageManager::shared()->postMessage(MSG_EQUIP_AUTO_PACK_OK);
}

void GameModel::equipAutoCombineOk(ZrInputStream& body)
{
    const int slot = body.readInt();
    for (int consumedId : readIntList(body))
        equips.edit(slot).removeMember(std::to_string(consumedId));
    // A resulting piece that is worn is put on and its power announced here, before the message
    // below.
    readList(body, [&] { parseOneEquip(body); });
    ZrMessageManager::shared()->postMessage(MSG_EQUIP_AUTO_COMBINE_OK);
}

JsonView GameModel::equipRow(int slot, int equipId) const
{
    // Power comes from the config row alone, so taking a piece off cancels exactly what putting it
    // on added.
    return GameStatic::shared()->equipmentCfg[equips[slot][equipId]["equipIndex"].asInt()];
}

std::int64_t GameModel::putOn(int slot, int equipId, int masterId)
{
    equips.edit(slot, equipId, "equipMasterId") = masterId;
    masters.edit(masterId, "masterEquips", slot) = equipId;
    return equipRow(slot, equipId)["atkPower"].asInt();
}

std::int64_t GameModel::takeOff(int slot, int equipId)
{
    equips.edit(slot, equipId, "equipMasterId") = 0;
    // Widened before the minus, because the negative of the lowest int does not fit an int.
    return -std::int64_t{equipRow(slot, equipId)["atkPower"].asInt()};
}

} // namespace pipwall
