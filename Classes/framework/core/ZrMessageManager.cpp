/*
 * Delivers messages at once to the observers registered for their id, and keeps delayed ones in
 * order until they are flushed. Observers may add, remove or post during a delivery: additions and
 * removals then wait until the outermost post ends, so the list being walked does not change.
 */
#include "framework/core/ZrMessageManager.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <utility>

namespace pipwall {
namespace {

struct Delivery {
    const MessageArgument& argument;

    void operator()(const Callback<>& observer) const { observer(); }

    template <class Parameter>
    void operator()(const Callback<Parameter>& observer) const
    {
        using Value = std::remove_cvref_t<Parameter>;
        // An observer whose parameter type differs from the argument held still runs, with a
        // default value such as 0 for an int.
        const Value* value = std::get_if<Value>(&argument);
        observer(value ? *value : Value());
    }
};

} // namespace

ZrMessageManager* ZrMessageManager::shared()
{
    return &immortal<ZrMessageManager>();
}

void ZrMessageManager::postMessage(MessageId id, MessageArgument argument)
{
    ++_postingDepth;
    if (const auto handlers = _handlers.find(id); handlers != _handlers.end()) {
        for (const MessageHandler& handler : handlers->second) {
            // Skips an observer that was removed earlier in this post but is still in the list.
            if (!_isInRemovQueue(handler))
                std::visit(Delivery{argument}, handler.observer);
        }
    }
    // A post made by an observer raises the depth to 2, so its end leaves the changes to the outer
    // post.
    if (--_postingDepth == 0)
        applyPendingChanges();
}

void ZrMessageManager::add(const MessageHandler& handler)
{
    (_postingDepth > 0 ? _pendingAdditions : _handlers[handler.id]).push_back(handler);
}

void ZrMessageManager::remove(const MessageHandler& handler)
{
    if (_postingDepth > 0)
        _pendingRemovals.push_back(handler);
    else
        _removeObserverReal(handler);
}

bool ZrMessageManager::_isInRemovQueue(const MessageHandler& handler) const
{
    return std::ranges::find(_pendingRemovals, handler) != _pendingRemovals.end();
}

void ZrMessageManager::_removeObserverReal(const MessageHandler& handler)
{
    std::vector<MessageHandler>& handlers = _handlers[handler.id];
    // Erases one match, so a handler added twice stays registered once.
    if (const auto match = std::ranges::find(handlers, handler); match != handlers.end())
        handlers.erase(match);
}

// Additions first: an observer may have come and gone within one post.
void ZrMessageManager::applyPendingChanges()
{
    // Each list is emptied before its loop, and at depth 0 `add` and `remove` act directly instead
    // of queueing again.
    for (const MessageHandler& handler : std::exchange(_pendingAdditions, {}))
        add(handler);
    for (const MessageHandler& handler : std::exchange(_pendingRemovals, {}))
        remove(handler);
}

void ZrMessageManager::postDelayMessage(MessageId id, MessageArgument argument)
{
    _delayed.push_back({id, std::move(argument)});
}

bool ZrMessageManager::isMessageDelayed(MessageId id) const
{
    return std::ranges::find(_delayed, id, &DelayedMessage::id) != _delayed.end();
}

void ZrMessageManager::removeDelayedMessage(MessageId id)
{
    std::erase_if(_delayed, [id](const DelayedMessage& message) { return message.id == id; });
}

void ZrMessageManager::flushDelayedMessage()
{
    while (!_delayed.empty()) {
        // Taken out before posting, because an observer may change the list. A message it delays
        // meanwhile is delivered in this same flush.
        DelayedMessage message = std::move(_delayed.front());
        _delayed.erase(_delayed.begin());
        postMessage(message.id, std::move(message.argument));
    }
}

} // namespace pipwall
