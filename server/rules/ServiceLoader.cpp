/*
 * Reads the server's own tables: constants, boxes, gift codes and letters. Everything that names
 * an item or a piece is checked against `rules.items` and `rules.equips`, so both must be filled
 * before `loadService` runs. Gifts share one reader, whether they come from the starting
 * constants, a code or a letter. Boxes are built from the inside out, from drops to draws to the
 * box, with item lists taken from the pools in the same table. A fault throws at the table value
 * that caused it.
 */
#include "server/rules/Loaders.h"

namespace pipwall::server {

namespace {

// Hands the id back so that the check can sit inside an expression. `place` is only there to give
// the error its file and path.
int knownItem(const Rules& rules, int item, const Table& place)
{
    place.check(rules.items.contains(item), "an item of the item table");
    return item;
}

int optionalNumber(const Table& object, const std::string& key, int fallback)
{
    return object.has(key) ? object[key].number() : fallback;
}

// Each part may be left out, and an empty object gives an empty gift. Items are an object of id to
// count, with counts from 1; equipment is a list in which a repeated id means another piece.
Reward readGift(const Rules& rules, const Table& table)
{
    Reward gift{optionalNumber(table, "gold", 0), optionalNumber(table, "diamonds", 0)};
    if (table.has("items")) {
        for (const auto& [item, count] : table["items"].rows())
            gift.addItem(knownItem(rules, item, count), count.number(1));
    }
    if (table.has("equips")) {
        for (const Table& equip : table["equips"].elements()) {
            equip.check(rules.equips.contains(equip.number()), "a piece of the equipment table");
            gift.equips.push_back(equip.number());
        }
    }
    return gift;
}

std::vector<int> readPool(const Rules& rules, const Table& pool)
{
    std::vector<int> items;
    for (const Table& item : pool.elements())
        items.push_back(knownItem(rules, item.number(), item));
    pool.check(!items.empty(), "a list of items");
    return items;
}

std::vector<int> readPieces(const Rules& rules, const Table& drop)
{
    std::vector<int> pieces;
    for (const auto& [index, kind] : rules.equips) {
        // Without a "slot" the fallback is the candidate's own slot, which then matches itself. A
        // drop with just quality 3 therefore collects the pieces of quality 3 from every slot,
        // while slot 2 with quality 3 keeps those of slot 2.
        if (kind == EquipKind{optionalNumber(drop, "slot", kind.slot), drop["quality"].number()})
            pieces.push_back(index);
    }
    drop.check(!pieces.empty(), "a kind of equipment that exists");
    return pieces;
}

// The first key found decides the kind, in the order gold, diamonds, pool; a table with none of
// them is equipment and must have a "quality". For money the deciding key also holds the range,
// while pools and equipment take theirs from "count".
Drop readDrop(const Rules& rules, const Table& table, const Table& pools)
{
    Drop drop{.weight = table.has("weight") ? table["weight"].number(1) : 1};
    std::string amount = "count";
    if (table.has("gold")) {
        amount = "gold";
    } else if (table.has("diamonds")) {
        drop.kind = RewardKind::Diamonds;
        amount = "diamonds";
    } else if (table.has("pool")) {
        drop.kind = RewardKind::Item;
        drop.ids = readPool(rules, pools[table["pool"].text()]);
    } else {
        drop.kind = RewardKind::Equip;
        drop.ids = readPieces(rules, table);
    }
    // Only "count" can be absent here, and then the defaults of Drop stand: exactly one.
    if (table.has(amount)) {
        const int limit = drop.kind == RewardKind::Equip ? MAX_PIECES_AT_ONCE : INT32_MAX;
        drop.least = table[amount][0].number(0, limit);
        // Using `least` as the lower bound refuses a reversed range: [2, 5] passes, [5, 2] throws.
        drop.most = table[amount][1].number(drop.least, limit);
    }
    return drop;
}

Box readBox(const Rules& rules, const Table& boxes, const std::string& name)
{
    Box box;
    for (const Table& drops : boxes[name].elements()) {
        // The reference stays valid because the box does not grow again until the next round.
        Draw& draw = box.emplace_back();
        for (const Table& drop : drops.elements())
            draw.push_back(readDrop(rules, drop, boxes["pools"]));
        // A draw picks one of its drops by weight, so it needs at least one to pick from.
        drops.check(!draw.empty(), "a list of drops");
    }
    return box;
}

Letter readLetter(const Rules& rules, const Table& table)
{
    Mail mail{table["title"].text(), table["message"].text(), table["from"].text()};
    // A letter without a reward keeps the mail's default one.
    if (table.has("reward"))
        mail.reward = readGift(rules, table["reward"]);
    return {table["key"].text(), table["mapsCleared"].number(), std::move(mail)};
}

void readConstants(Rules& rules, const Table& constants)
{
    ServiceRules& service = rules.service;
    service.serverName = constants["serverName"].text();
    service.latestVersion = constants["latestVersion"].text();
    service.unnamedPlayer = constants["unnamedPlayer"].text();
    service.startingPhoto = constants["startingPhoto"].number();
    service.startingGifts = readGift(rules, constants["startingGifts"]);
    service.startingTalentPoints = constants["startingTalentPoints"].number();
    service.mageLevelsPerTalentPoint = constants["mageLevelsPerTalentPoint"].number(1);
    service.offlineMinMinutes = constants["offlineMinMinutes"].number(1);
    // The minimum has to be read first, since it is the lower bound of the maximum.
    service.offlineMaxMinutes = constants["offlineMaxMinutes"].number(service.offlineMinMinutes);
    service.betterBoxFreeInterval = constants["betterBoxFreeInterval"].number(1);
    service.limitBoxInterval = constants["limitBoxInterval"].number(1);
    // `rules.daily` has two sources: these three limits come from the server's table, the other
    // three from the shared config.
    rules.daily.goldBattleRefreshes = constants["goldBattleRefreshesPerDay"].number();
    rules.daily.freeBoxes = constants["freeNormalBoxesPerDay"].number();
    rules.daily.boxRefills = constants["normalBoxRefillsPerDay"].number();
}

} // namespace

void loadService(Rules& rules, const std::string& serverFolder)
{
    ServiceRules& service = rules.service;
    readConstants(rules, Table::load(serverFolder + "service.jsonc"));

    const Table boxes = Table::load(serverFolder + "boxes.jsonc");
    service.normalBox = readBox(rules, boxes, "normal");
    service.betterBox = readBox(rules, boxes, "better");
    service.tutorialBox = readBox(rules, boxes, "tutorial");
    service.limitBox = readBox(rules, boxes, "limit");

    // The loaded table is a temporary, but every member shares ownership of its document, so the
    // loop can go on using them.
    for (const auto& [code, gift] : Table::load(serverFolder + "giftCodes.jsonc").members())
        service.giftCodes[code] = readGift(rules, gift);
    for (const Table& letter : Table::load(serverFolder + "letters.jsonc").elements())
        service.letters.push_back(readLetter(rules, letter));
}

} // namespace pipwall::server
