/*
 * Starts the shared TCP socket for the length of one test, handing it the shared game server, and
 * gives tests two ways to wait: waitUntil() only sleeps between looks at its condition, while
 * stepUntil() also runs a frame before each look.
 */
#pragma once

#include "../data/ClientFixture.h"

#include "Game/net/GameServer.h"
#include "Game/net/ZrTCPSocket.h"
#include "engine/scene/Director.h"

#include <chrono>
#include <thread>

namespace pipwall {

/// A started TCP client, and frames to drive it.
class NetFixture : public ClientFixture {
protected:
    NetFixture() { socket().start(&gameServer()); }
    ~NetFixture() override { socket().stop(); }

    static ZrTCPSocket& socket() { return *ZrTCPSocket::shared(); }
    static GameServer& gameServer() { return *GameServer::shared(); }
    static void step() { Director::shared().step(false); }

    /// Gives the other threads time, and runs no frame.
    static bool waitUntil(auto condition)
    {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + 30s;
        while (!condition()) {
            // Looked at only after the condition has failed, so a condition that holds at once
            // passes without a sleep.
            if (steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    static bool stepUntil(auto condition)
    {
        return waitUntil([&] {
            step();
            return condition();
        });
    }
};

} // namespace pipwall
