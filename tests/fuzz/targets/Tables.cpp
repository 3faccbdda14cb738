/*
 * Loads tables of which one file is fuzzed and then runs traffic against them, so that tables that
 * load are also used. The client target rebuilds its shared tables, asks for what is derived from
 * them and receives replies recorded at construction. The server target builds rules and, if they
 * are accepted, holds a conversation by them.
 */
#include "Game/data/GameStatic.h"
#include "support/ClientBench.h"
#include "support/ServerBench.h"

#include <optional>

namespace pipwall::fuzz {
namespace {

/// The client's tables, what it derives from them, and the replies that look into them.
class ClientTables final : public Target {
public:
    ClientTables()
    {
        // The assets member is built before this body, so the scratch folder is already on the
        // search path when the client loads its tables.
        startClient();
        const ServerBench server;
        for (const std::string& script : ServerBench::scripts())
            _conversations.push_back(encodeFrames(server.converse(script)));
    }

    std::vector<Input> seeds() override { return _assets.inputs("json/", ".json"); }

    void run(const Input& input) override
    {
        _assets.substitute(input);
        // Tables from the run before would otherwise stay in the shared object. The reference
        // below has to be taken after this.
        GameStatic::destroyShared();
        GameStatic& tables = *GameStatic::shared();
        tables.designLoadOver();
        tables.loadConfigs();

        tables.getCommonSpinesToCache();
        tables.getMainLayerSpinesToCache();
        tables.getBattleEffectToLoad();
        // The input's length picks the mode here and the conversation below, so a replay makes the
        // same choices. With 100 bytes they are MAP_MODE_NORMAL + 1 and, of 11 conversations, the
        // one at index 1.
        tables.setCurrentMapMode(MAP_MODE_NORMAL + static_cast<int>(input.bytes.size() % 3));
        for (int mapId : tables.mapCfg.ids()) {
            tables.getBattleSpinesToCache(mapId);
            tables.removeBattleLayerSpine();
        }
        receiveReplies(_conversations[input.bytes.size() % _conversations.size()]);
    }

private:
    ScratchAssets _assets;
    std::vector<std::string> _conversations;
};

/// The server refuses to start on tables that it cannot use, so it must be able to serve by those that it takes.
class ServerTables final : public Target {
public:
    std::vector<Input> seeds() override
    {
        std::vector<Input> seeds = _assets.inputs("server/", ".jsonc");
        std::ranges::copy(_assets.inputs("json/", ".json"), std::back_inserter(seeds));
        return seeds;
    }

    void run(const Input& input) override
    {
        _assets.substitute(input);
        if (const std::optional<server::Rules> rules = load())
            _server.converse(_scripts[input.bytes.size() % _scripts.size()], *rules);
    }

private:
    std::optional<server::Rules> load() const
    {
        try {
            return server::Rules::load(_assets.path());
        } catch (const std::runtime_error&) {
            // A runtime_error counts as a refusal, which ends the run without a finding.
            // Exceptions of unrelated types pass on to the caller of run.
            return std::nullopt;
        }
    }

    ScratchAssets _assets;
    ServerBench _server;
    std::vector<std::string> _scripts = ServerBench::scripts();
};

} // namespace

std::unique_ptr<Target> makeTablesTarget()
{
    return std::make_unique<ClientTables>();
}

std::unique_ptr<Target> makeServerTablesTarget()
{
    return std::make_unique<ServerTables>();
}

} // namespace pipwall::fuzz
