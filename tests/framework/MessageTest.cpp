/*
 * Checks the message bus through listeners that write to a common log. A test registers listeners,
 * posts, and reads the order of the calls from the log. Listeners may run a reaction while they
 * are being called, which is how changes and further posts in the middle of a post are tried out.
 */
#include "support/Stage.h"

#include "framework/widgets/ZrLayer.h"

namespace pipwall {
namespace {

struct Listener : ZrLayer {
    Listener(std::string& log, char name) : log(log), name(name) {}

    void hear()
    {
        log += name;
        // The reaction is taken out before it runs, so a nested post that reaches this listener
        // again cannot start it a second time.
        if (const auto once = std::exchange(reaction, nullptr))
            once();
    }
    void hearNumber(int number) { log += std::to_string(number); }
    void hearText(const std::string& text) { log += text; }

    std::string& log;
    char name;
    std::function<void()> reaction;
};

class Messages : public Stage {
protected:
    static constexpr MessageId ID = MSG_MAIL_NEW;

    void add(Listener* listener) { bus->registerObserver(ID, listener, &Listener::hear); }
    void remove(Listener* listener) { bus->unregisterObserver(ID, listener, &Listener::hear); }
    std::string post(MessageId id = ID, MessageArgument argument = {})
    {
        // Reactions post through the bus directly, because this would wipe the log of the post in
        // progress.
        log.clear();
        bus->postMessage(id, std::move(argument));
        return log;
    }

    ZrMessageManager* bus = ZrMessageManager::shared();
    // Declared before the listeners, which refer to it and are therefore destroyed first.
    std::string log;
    RefPtr<Listener> a = makeRef<Listener>(log, 'a');
    RefPtr<Listener> b = makeRef<Listener>(log, 'b');
    RefPtr<Listener> c = makeRef<Listener>(log, 'c');
};

TEST_F(Messages, ObserversAreCalledInOrderOncePerRegistration)
{
    add(a);
    add(b);
    add(a);
    EXPECT_EQ(post(), "aba");
    EXPECT_EQ(post(MSG_BATTLE_PAUSE), "");
    // Takes away only the earliest of the two registrations, which leaves b, a. Removing c, which
    // was never added, changes nothing.
    remove(a);
    remove(c);
    EXPECT_EQ(post(), "ba");
    // The bus does not keep an observer alive, and a dead one is skipped.
    b.reset();
    EXPECT_EQ(post(), "a");
}

TEST_F(Messages, ChangesDuringAPostHideFromItAndFromNestedPosts)
{
    add(a);
    add(b);
    // The first "a" comes from the outer post, the second from the nested one. Neither calls b,
    // already removed, nor c, which must wait for the next post.
    a->reaction = [&] {
        remove(b);
        add(c);
        bus->postMessage(ID);
    };
    EXPECT_EQ(post(), "aa");
    EXPECT_EQ(post(), "ac");

    // Leaves the order c, a: the renewed registration goes to the end and is not called by the
    // running post, which still reaches c.
    a->reaction = [&] {
        remove(a);
        add(a);
        add(b);
        remove(b);
    };
    EXPECT_EQ(post(), "ac");
    EXPECT_EQ(post(), "ca");
}

TEST_F(Messages, ALayerObservesTypedArgumentsUntilItLeavesTheScene)
{
    show(a.get());
    a->observe(MSG_GOLD_ADD, &Listener::hearNumber);
    a->observe(MSG_GOLD_ADD, &Listener::hear);
    a->observe(MSG_SHOW_ADS_OK, &Listener::hearText);
    EXPECT_EQ(post(MSG_GOLD_ADD, 250), "250a");
    EXPECT_EQ(post(MSG_SHOW_ADS_OK, "revive"), "revive");
    // The layer itself lives on in its reference; leaving the scene is what ends the observing.
    a->removeFromParent();
    EXPECT_EQ(post(MSG_GOLD_ADD, 250), "");
}

TEST_F(Messages, AFlushAlsoPostsWhatItsObserversDelay)
{
    add(a);
    bus->registerObserver(MSG_GOLD_ADD, b.get(), &Listener::hearNumber);
    a->reaction = [&] { bus->postDelayMessage(MSG_GOLD_ADD, 2); };
    bus->postDelayMessage(MSG_GOLD_ADD, 1);
    bus->postDelayMessage(ID);
    // Drops the waiting 1 but not the other message. The 2 is delayed during the flush and still
    // goes out in it, hence "a2".
    bus->removeDelayedMessage(MSG_GOLD_ADD);
    EXPECT_TRUE(bus->isMessageDelayed(ID));
    bus->flushDelayedMessage();
    EXPECT_EQ(log, "a2");
    EXPECT_FALSE(bus->isMessageDelayed(ID));
}

} // namespace
} // namespace pipwall
