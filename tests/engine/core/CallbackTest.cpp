/*
 * Checks a callback that is bound to a target and a function: which arguments it passes, when two
 * are equal, and what it does once the target is gone. A small listener records what it hears as
 * text, so one string shows both order and arguments.
 */
#include "engine/core/Callback.h"

#include <gtest/gtest.h>

namespace pipwall {
namespace {

struct Listener : Ref {
    void both(int number, const std::string& text) { heard += std::to_string(number) + text; }
    void first(int number) { heard += std::to_string(number); }
    void none() { heard += "-"; }

    std::string heard;
};

using Message = Callback<int, const std::string&>;

TEST(Callback, PassesTheArgumentsThatTheFunctionTakes)
{
    const auto listener = makeRef<Listener>();
    // The empty message at the end must do nothing and adds no text.
    for (const Message& message : {Message{listener.get(), &Listener::both}, Message{listener.get(), &Listener::first},
                                   Message{listener.get(), &Listener::none}, Message{}})
        message(7, "x");
    EXPECT_EQ(listener->heard, "7x7-");
}

TEST(Callback, IsEqualForTheSameTargetAndFunctionOnly)
{
    const auto one = makeRef<Listener>();
    const auto other = makeRef<Listener>();
    const Message message{one.get(), &Listener::first};
    EXPECT_TRUE(message == Message(one.get(), &Listener::first));
    EXPECT_FALSE(message == Message(one.get(), &Listener::none));
    EXPECT_FALSE(message == Message(other.get(), &Listener::first));
}

TEST(Callback, KeepsItsTargetForTheCallAndIsDroppedAfterItsDeath)
{
    auto listener = makeRef<Listener>();
    const WeakRef<Listener> weak = listener;
    int calls = 0;
    const Callback<> callback{listener.get(), [&] {
                                  ++calls;
                                  // This drops the last reference from outside, so only one held
                                  // by the callback for the call keeps the target alive on the
                                  // next line.
                                  listener.reset();
                                  EXPECT_TRUE(weak);
                              }};
    callback();
    EXPECT_FALSE(weak);
    callback();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace pipwall
