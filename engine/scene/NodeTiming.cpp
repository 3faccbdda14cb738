// What the node does over time: its actions and scheduled calls.
#include "engine/scene/Node.h"

#include "engine/actions/Action.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace pipwall {

struct RunningAction {
    ActionPtr action;
    bool started = false;
    bool stopped = false;
};

void Node::runAction(ActionPtr action)
{
    _actions.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action)}));
    if (!_actionCall)
        _actionCall = Scheduler::shared().add(
            {.callback = bind(&Node::advanceActions), .node = this, .priority = Scheduler::PRIORITY_ACTIONS});
}

void Node::advanceActions(float seconds)
{
    for (const auto& running : std::vector(_actions)) {
        if (running->stopped || _paused)
            continue;
        if (!std::exchange(running->started, true))
            running->action->start(*this);
        if (running->action->advance({*this, running->stopped}, seconds))
            std::erase(_actions, running);
    }
    if (_actions.empty())
        stopAllActions();
}

void Node::stopAllActions()
{
    if (const auto call = std::exchange(_actionCall, nullptr))
        call->cancelled = true;
    for (const auto& running : std::exchange(_actions, {}))
        running->stopped = true;
}

int Node::numberOfRunningActions() const
{
    return static_cast<int>(_actions.size());
}

void Node::scheduleUpdate(int priority)
{
    const auto callback = bind(&Node::update);
    if (!findCall(callback))
        _calls.push_back(Scheduler::shared().add({.callback = callback, .node = this, .priority = priority}));
}

void Node::unscheduleUpdate()
{
    unschedule(&Node::update);
}

void Node::addCall(Callback<float> callback, float seconds, bool once)
{
    if (ScheduledCall* pending = findCall(callback)) {
        if (!once)
            pending->interval = seconds;
        return;
    }
    std::erase_if(_calls, [](const auto& call) { return call->cancelled; });
    _calls.push_back(Scheduler::shared().add({.callback = std::move(callback),
                                              .node = this,
                                              .priority = Scheduler::PRIORITY_TIMERS,
                                              .interval = seconds,
                                              .once = once}));
}

void Node::removeCall(const Callback<float>& callback)
{
    if (ScheduledCall* call = findCall(callback))
        call->cancelled = true;
    std::erase_if(_calls, [](const auto& call) { return call->cancelled; });
}

ScheduledCall* Node::findCall(const Callback<float>& callback) const
{
    for (const auto& call : _calls) {
        if (!call->cancelled && call->callback == callback)
            return call.get();
    }
    return nullptr;
}

void Node::unscheduleAll()
{
    for (const auto& call : std::exchange(_calls, {}))
        call->cancelled = true;
}

} // namespace pipwall
