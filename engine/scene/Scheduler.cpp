#include "engine/scene/Scheduler.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace pipwall {
namespace {

void advanceCall(ScheduledCall& call, float seconds)
{
    if (!call.callback)
        call.cancelled = true;
    if (call.cancelled || (call.node && (!call.node->isRunning() || call.node->isPaused())))
        return;
    call.elapsed += seconds;
    if (call.elapsed + TIME_TOLERANCE < call.interval)
        return;
    call.cancelled = call.once; // before the call, which may then schedule itself anew
    call.callback(static_cast<float>(std::exchange(call.elapsed, 0)));
}

} // namespace

Scheduler& Scheduler::shared()
{
    return immortal<Scheduler>();
}

std::shared_ptr<ScheduledCall> Scheduler::add(ScheduledCall call)
{
    return _added.emplace_back(std::make_shared<ScheduledCall>(std::move(call)));
}

void Scheduler::advance(float seconds)
{
    for (auto& call : std::exchange(_added, {})) {
        const auto place = std::ranges::upper_bound(_calls, call->priority, {}, &ScheduledCall::priority);
        _calls.insert(place, std::move(call));
    }
    for (const auto& call : _calls)
        advanceCall(*call, seconds);
    std::erase_if(_calls, [](const auto& call) { return call->cancelled; });
}

} // namespace pipwall
