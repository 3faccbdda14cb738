#pragma once

#include "engine/scene/Node.h"

#include <deque>
#include <mutex>
#include <string>

namespace pipwall {

/// Hands work from any thread to the engine's thread, which runs one task a frame, oldest first, after drawing the
/// scene. A task whose target has died meanwhile is dropped.
class ZrAsync : public Node {
public:
    /// The first use installs the queue in the director, so it must happen on the engine's thread.
    static ZrAsync* shared();
    bool init() override;

    /// Any thread.
    void RunInMainLoopOnce(Callback<> task);
    /// Queues a command from the Java side with its parameter. Any thread.
    void RunForPlatformDelegate(Callback<const std::string&, const std::string&> handler, std::string command,
                                std::string parameter);
    /// Has the node visited in every frame from now on, after that frame's task. Engine thread only.
    void RunInMainLoopEveryFrame(Node* node);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    void _RunTaskInQueue();

    std::mutex _mutex;
    std::deque<Callback<>> _tasks;
};

} // namespace pipwall
