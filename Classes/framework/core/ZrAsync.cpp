/*
 * Holds a mutex-guarded queue that `visit` drains by one task a frame. The director reaches this
 * node because `init` installs it as the notification node.
 */
#include "framework/core/ZrAsync.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Director.h"

namespace pipwall {

ZrAsync* ZrAsync::shared()
{
    static ZrAsync* const instance = immortal<RefPtr<ZrAsync>>() = createObject<ZrAsync>();
    return instance;
}

bool ZrAsync::init()
{
    Director::shared().setNotificationNode(this);
    return true;
}

void ZrAsync::RunInMainLoopOnce(Callback<> task)
{
    const std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
}

void ZrAsync::RunForPlatformDelegate(Callback<const std::string&, const std::string&> handler, std::string command,
                                     std::string parameter)
{
    RunInMainLoopOnce([=] { handler(command, parameter); });
}

void ZrAsync::RunInMainLoopEveryFrame(Node* node)
{
    addChild(node);
}

void ZrAsync::visit(Renderer& renderer, const Transform& parentToWorld)
{
    _RunTaskInQueue();
    Node::visit(renderer, parentToWorld);
}

void ZrAsync::_RunTaskInQueue()
{
    std::unique_lock lock(_mutex);
    if (_tasks.empty())
        return;
    const Callback<> task = std::move(_tasks.front());
    _tasks.pop_front();
    // Unlocked before the task runs, because the task may queue another one, and locking a
    // `std::mutex` again on the same thread is undefined.
    lock.unlock();
    task();
}

} // namespace pipwall
