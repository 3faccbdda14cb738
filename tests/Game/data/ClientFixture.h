/*
 * Lets a test play the server: it writes reply bodies in wire form, hands them to the client's
 * dispatcher and records the messages posted in response. The fixture works on the shared model,
 * tables and root layer, and registers one listener for each message id, all of which append to a
 * single list in the order heard. receive empties that list before it dispatches, so its result
 * belongs to one reply. Alerts and toasts are found on the root layer and read through their
 * labels.
 */
#pragma once

#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ReturnCommandData.h"
#include "Game/shell/GameLayer.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"
#include "framework/core/ZrInputStream.h"
#include "framework/core/ZrMessageManager.h"
#include "framework/core/ZrOutputStream.h"

#include <gmock/gmock.h>

#include <utility>
#include <variant>

namespace pipwall {

using Bytes = std::string;
using Fields = std::vector<std::variant<int, std::string>>;
using Texts = std::vector<std::string>;

inline Bytes bytesOf(const auto& stream)
{
    return {stream.getBytes(), stream.getBytes() + stream.getLength()};
}

inline ZrInputStream streamOf(const Bytes& bytes)
{
    return ZrInputStream::createWithData(bytes.data(), bytes.size());
}

/// The wire form of integers and texts.
inline ZrOutputStream wire(const Fields& fields)
{
    ZrOutputStream stream;
    for (const auto& field : fields) {
        if (const int* number = std::get_if<int>(&field))
            stream.writeInt(*number);
        else
            stream.writeUTF(std::get<std::string>(field));
    }
    return stream;
}

inline Fields operator+(Fields first, const Fields& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

inline JsonTree json(std::string_view text)
{
    JsonTree tree;
    tree.parse(text);
    // A typing error in a test's JSON shows up here with its text, though the test itself goes on
    // with the null tree.
    EXPECT_FALSE(tree.isNull()) << text;
    return tree;
}

/// A message as it was posted, with its integer argument if it had one.
struct Posted {
    // Left implicit so that a bare message id can stand in a list of Posts. A message without an
    // argument therefore equals one posted with 0.
    Posted(MessageId id, int argument = 0) : id(id), argument(argument) {}
    bool operator==(const Posted&) const = default;
    friend void PrintTo(const Posted& posted, std::ostream* out) { *out << posted.id << '(' << posted.argument << ')'; }

    MessageId id;
    int argument;
};
using Posts = std::vector<Posted>;

/// The root layer, outside any scene and with nothing on it, an empty model and empty tables.
class ClientFixture : public testing::Test {
protected:
    ClientFixture()
    {
        GameLayer::instance()->removeAllChildren();
        // Both ends are included, and the loop relies on the ids between them being consecutive.
        // An id outside this range would go unrecorded.
        for (int id = MSG_BATTLE_PAUSE; id <= MSG_PLATFORM_INITED; ++id) {
            _listeners.push_back(makeRef<Listener>(MessageId(id), _posts));
            ZrMessageManager::shared()->registerObserver(MessageId(id), _listeners.back().get(), &Listener::heard);
        }
    }

    static GameModel& model() { return *GameModel::shared(); }
    static GameStatic& tables() { return *GameStatic::shared(); }
    static int user(const char* key) { return model().userData[key].asInt(); }

    /// Has each tip read "tip <id>:@1".
    static void numberTheTips()
    {
        // Covers ids 1 to 149. The @1 is where the argument goes, so tip 118 with 2 reads "tip
        // 118:2".
        for (int id = 1; id < 150; ++id)
            tables().tipsCfg.edit(id) = "tip " + std::to_string(id) + ":@1";
    }

    /// Hands the dispatcher a body, result code first, and returns what was posted meanwhile.
    Posts receive(const std::string& command, const Fields& body)
    {
        takePosts();
        ZrInputStream stream = streamOf(bytesOf(wire(body)));
        ReturnCommandData::returnCommandData(stream, command);
        return takePosts();
    }

    const Posts& posts() const { return _posts; }
    Posts takePosts() { return std::exchange(_posts, {}); }

    template <class Overlay>
    static std::vector<Overlay*> shown()
    {
        std::vector<Overlay*> found;
        // Only direct children of the root layer are looked at, not overlays nested deeper.
        for (Node* child : GameLayer::instance()->getChildren()) {
            if (auto* overlay = dynamic_cast<Overlay*>(child))
                found.push_back(overlay);
        }
        return found;
    }

    /// Closes the alerts or toasts and returns what they said.
    template <class Overlay>
    static Texts dismiss()
    {
        Texts texts;
        // shown returns its own list, so removing overlays does not disturb the loop. The texts
        // are taken first because removal may free the overlay.
        for (Overlay* overlay : shown<Overlay>()) {
            collectTexts(*overlay, texts);
            overlay->removeFromParent();
        }
        return texts;
    }

private:
    struct Listener : Ref {
        Listener(MessageId id, Posts& posts) : id(id), posts(posts) {}
        void heard(int argument) { posts.emplace_back(id, argument); }

        MessageId id;
        Posts& posts;
    };

    static void collectTexts(const Node& node, Texts& texts)
    {
        if (const auto* label = dynamic_cast<const Label*>(&node))
            texts.push_back(label->getString());
        for (const Node* child : node.getChildren())
            collectTexts(*child, texts);
    }

    Posts _posts;
    std::vector<RefPtr<Listener>> _listeners;
};

} // namespace pipwall
