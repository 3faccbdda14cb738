/*
 * Sells or gives boxes, gold and stamina. Handlers take the price, the daily allowance or the wait
 * first, then write the new counts, and grant last, because the reward block ends the reply. The
 * plain gold purchases add to the player directly and write the new total themselves, without a
 * reward block. Contents of boxes are rolled here, from the rules.
 */
#include "server/commands/Commands.h"

#include "server/player/Timers.h"
#include "server/player/Tutorial.h"

namespace pipwall::server {

namespace {

enum Opening { OPENING_PAID = 0, OPENING_FREE = 1 };
constexpr int TEN_SHOT = 10;

bool readIsFree(Request& request)
{
    const int opening = request.args.integer();
    require(opening == OPENING_PAID || opening == OPENING_FREE, Result::BadArgument);
    return opening == OPENING_FREE;
}

void restartWait(Request& request, Time& readyAt, int interval)
{
    require(request.now >= readyAt, Result::NotYet);
    // Counts from now and not from the old time, so waiting longer saves up nothing: with an
    // interval of 300, a box that was ready at 1000 and is opened at 1200 is next ready at 1500.
    readyAt = request.now + interval;
}

void openNormalBox(Request& request)
{
    Player& player = request.player;
    DailyAllowance& left = player.leftToday;
    // A free box uses up the day's allowance and leaves the stock alone; a paid one takes both a
    // box from the stock and gold.
    if (readIsFree(request)) {
        request.useOne(left.freeBoxes);
    } else {
        request.useOne(player.boxes.count);
        request.payGold(request.rules.normalBoxGold);
        // Runs once the stock has dropped and before the reply is written, as the reply carries
        // the time of the next box.
        catchUp(player, request.rules, request.now);
    }
    request.reply.put(player.boxes.count, left.freeBoxes, left.boxRefills, player.boxes.nextAt);
    request.grant(open(request.rules.service.normalBox, request.random));
}

void fillNormalBoxes(Request& request)
{
    Stock& boxes = request.player.boxes;
    boxes = {.count = request.rules.boxes.capacity};
    request.reply.put(boxes.count, boxes.nextAt);
}

/// With keys if there are enough for all the boxes, and with diamonds otherwise.
void payForBetterBoxes(Request& request, int count)
{
    // Keys and diamonds are not mixed: with 9 keys, ten boxes cost the full price in diamonds and
    // the keys remain.
    if (request.player.itemCount(BOX_KEY_ITEM) >= count)
        request.payItems(BOX_KEY_ITEM, count);
    else
        request.payDiamonds(cappedProduct(request.rules.betterBoxDiamonds, count));
}

void openBetterBox(Request& request)
{
    Player& player = request.player;
    const ServiceRules& service = request.rules.service;
    const bool isFree = readIsFree(request);
    request.args.integer(); // the keys' item id, or 0 from a player who never had one

    // Chosen before completeLesson below, since the choice depends on the lesson still being
    // awaited. A paid box comes from the normal rules even then.
    const Box& box = isFree && awaitsLesson(player, Lesson::FreeBox) ? service.tutorialBox : service.betterBox;
    if (isFree) {
        restartWait(request, player.betterBoxFreeAt, service.betterBoxFreeInterval);
        completeLesson(player, Lesson::FreeBox);
    } else {
        payForBetterBoxes(request, 1);
    }
    // Written after the payment, so the count of keys is what remains.
    request.reply.put(player.betterBoxFreeAt, BOX_KEY_ITEM, player.itemCount(BOX_KEY_ITEM));
    request.grant(open(box, request.random));
}

void openTenBetterBoxes(Request& request)
{
    request.args.integer(); // as for one box
    // Paid as one purchase, so the player gets either all ten boxes or none.
    payForBetterBoxes(request, TEN_SHOT);
    Reward reward;
    // Ten separate rolls are added up into one reward, which goes out as a single block.
    for (int i = 0; i < TEN_SHOT; ++i)
        reward += open(request.rules.service.betterBox, request.random);
    request.reply.put(BOX_KEY_ITEM, request.player.itemCount(BOX_KEY_ITEM));
    request.grant(reward);
}

void openLimitBox(Request& request)
{
    const ServiceRules& service = request.rules.service;
    // The wait is the only price of this box.
    restartWait(request, request.player.limitBoxAt, service.limitBoxInterval);
    request.reply.put(request.player.limitBoxAt);
    request.grant(open(service.limitBox, request.random));
}

void exchangeDiamonds(Request& request)
{
    Player& player = request.player;
    const int row = request.args.integer();
    // Rows count from 0. The check has to come first, because the index below is not checked by
    // itself.
    require(row >= 0 && row < std::ssize(request.rules.exchanges), Result::BadArgument);
    const Exchange& offer = request.rules.exchanges[row];
    request.payDiamonds(offer.diamonds);
    player.receive({.gold = offer.gold});
    request.reply.put(player.gold, player.diamonds, offer.gold);
}

void supplyGold(Request& request)
{
    Player& player = request.player;
    request.useOne(player.leftToday.goldSupplies);
    player.receive({.gold = request.rules.goldSupply});
    request.reply.put(player.gold, request.rules.goldSupply, player.leftToday.goldSupplies);
}

void fillStamina(Request& request)
{
    Player& player = request.player;
    const int capacity = request.rules.stamina.capacity;
    // With stamina already full, the request still succeeds and reports the current state, but
    // uses up no refill.
    if (player.stamina.count < capacity) { // it may have filled up by itself while the ad ran
        request.useOne(player.leftToday.staminaRefills);
        // Replaces the whole stock, so the time of the next point goes back to its default along
        // with the new count.
        player.stamina = {.count = capacity};
    }
    request.reply.put(player.stamina.count, player.stamina.nextAt, player.leftToday.staminaRefills);
}

constexpr Command COMMANDS[] = {
    {"user_normalBoxReward", openNormalBox}, {"user_fullNormalBox", fillNormalBoxes},
    {"user_betterBoxReward", openBetterBox}, {"user_betterBoxTenShot", openTenBetterBoxes},
    {"user_limitBoxReward", openLimitBox},   {"user_diamondToGold", exchangeDiamonds},
    {"user_supplyGold", supplyGold},         {"user_fullPs", fillStamina},
};

} // namespace

std::span<const Command> shopCommands()
{
    return COMMANDS;
}

} // namespace pipwall::server
