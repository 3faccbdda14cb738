#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "framework/core/MessageId.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace pipwall {

using MessageArgument = std::variant<std::monostate, int, std::string>;

/// The message bus. Engine thread only.
///
/// An observer is a member function that takes the message's argument (an int or a string) or nothing. A post calls
/// the observers of its id at once, in the order of their registration. One that is removed during a post is not
/// called again; one that is added is first called by a post that begins after all running posts have ended.
class ZrMessageManager {
public:
    static ZrMessageManager* shared();

    /// Registers a member function of the node until the node next leaves the scene; call it from `onEnter`.
    template <MemberFunction M>
    void observe(Node* node, MessageId id, M method)
    {
        const MessageHandler handler = {id, makeObserver(static_cast<OwnerOf<M>*>(node), method)};
        add(handler);
        node->runOnExit([this, handler] { remove(handler); });
    }

    /// An observer registered twice is called twice.
    template <class T, MemberFunction M>
    void registerObserver(MessageId id, T* target, M method)
    {
        add({id, makeObserver(target, method)});
    }

    /// Removes the earliest matching registration, if there is one.
    template <class T, MemberFunction M>
    void unregisterObserver(MessageId id, T* target, M method)
    {
        remove({id, makeObserver(target, method)});
    }

    void postMessage(MessageId id, MessageArgument argument = {});

    /// Keeps a message for `flushDelayedMessage`.
    void postDelayMessage(MessageId id, MessageArgument argument = {});
    bool isMessageDelayed(MessageId id) const;
    void removeDelayedMessage(MessageId id);
    /// Posts the kept messages in order, also those that their observers add.
    void flushDelayedMessage();

private:
    using Observer = std::variant<Callback<>, Callback<int>, Callback<const std::string&>>;

    struct MessageHandler {
        MessageId id;
        Observer observer;
        bool operator==(const MessageHandler&) const = default;
    };

    struct DelayedMessage {
        MessageId id;
        MessageArgument argument;
    };

    template <class T, class M>
    static Observer makeObserver(T* target, M method)
    {
        if constexpr (std::is_invocable_v<M, T*, int>)
            return Callback<int>(target, method);
        else if constexpr (std::is_invocable_v<M, T*, const std::string&>)
            return Callback<const std::string&>(target, method);
        else
            return Callback<>(target, method);
    }

    void add(const MessageHandler& handler);
    void remove(const MessageHandler& handler);
    bool _isInRemovQueue(const MessageHandler& handler) const;
    void _removeObserverReal(const MessageHandler& handler);
    void applyPendingChanges();

    /// Never changes while a post runs.
    std::map<MessageId, std::vector<MessageHandler>> _handlers;
    int _postingDepth = 0;
    std::vector<MessageHandler> _pendingAdditions;
    std::vector<MessageHandler> _pendingRemovals;
    std::vector<DelayedMessage> _delayed;
};

} // namespace pipwall
