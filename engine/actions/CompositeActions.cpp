/*
 * Combines actions into one that runs them in turn, all at once, a number of times or for ever. A
 * step's time is passed down by reference: each child takes what it needs and leaves the rest for
 * whatever comes next. Starting a composite again resets its progress, so composites can be nested
 * and repeated.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <optional>

namespace pipwall::act {
namespace {

/// Runs its actions in turn, for a number of rounds or for ever.
class Sequence final : public Action {
public:
    Sequence(std::vector<ActionPtr> actions, std::optional<int> rounds) : _actions(std::move(actions)), _rounds(rounds)
    {
    }

    void start(Node&) override
    {
        _round = 0;
        _index = 0;
        _currentStarted = false;
    }

    bool consume(const Run& run, float& seconds) override
    {
        // With 0 or fewer rounds nothing is started and the time is left untouched. A counted
        // repeat of instant actions runs all its rounds in one step.
        while (!_rounds || _round < *_rounds) {
            const bool wholeRound = _index == 0 && !_currentStarted;
            const float before = seconds;
            if (!finishRound(run, seconds))
                return false;
            _index = 0;
            if (_rounds)
                ++_round;
            else if (wholeRound && seconds >= before) // an endless round that takes no time runs once a step
                return false;
        }
        return true;
    }

private:
    bool finishRound(const Run& run, float& seconds)
    {
        for (; _index < _actions.size(); ++_index) {
            Action& current = *_actions[_index];
            // An action is started only when its turn comes, so it sees the node as its
            // predecessors left it. In a step of 0.4, a delay of 0.3 leaves 0.1 to the action
            // after it.
            if (!std::exchange(_currentStarted, true))
                current.start(run.node);
            // `stopped` is read after `consume`, because a callback in there may just have set it;
            // no later action may run then.
            if (!current.consume(run, seconds) || run.stopped)
                return false;
            _currentStarted = false;
        }
        return true;
    }

    std::vector<ActionPtr> _actions;
    std::optional<int> _rounds;
    int _round = 0;
    std::size_t _index = 0;
    bool _currentStarted = false;
};

class Together final : public Action {
public:
    explicit Together(std::vector<ActionPtr> actions) : _actions(std::move(actions)) {}

    void start(Node& node) override
    {
        _unfinished.clear();
        for (const auto& action : _actions) {
            action->start(node);
            _unfinished.push_back(action.get());
        }
    }

    bool consume(const Run& run, float& seconds) override
    {
        // Every child gets the whole step, and the smallest remainder is passed on. With durations
        // 0.2 and 0.5, a first step of 0.3 leaves min(0.1, 0) = 0; a second one ends the longer
        // child and leaves 0.1.
        const float given = seconds;
        std::erase_if(_unfinished, [&](Action* action) {
            float left = given;
            const bool over = !run.stopped && action->consume(run, left);
            seconds = std::min(seconds, left);
            return over;
        });
        return _unfinished.empty();
    }

private:
    std::vector<ActionPtr> _actions;
    // Points into `_actions`, which does not change after construction.
    std::vector<Action*> _unfinished;
};

} // namespace

ActionPtr sequence(std::vector<ActionPtr> actions)
{
    return std::make_unique<Sequence>(std::move(actions), 1);
}

ActionPtr together(std::vector<ActionPtr> actions)
{
    return std::make_unique<Together>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times)
{
    return std::make_unique<Sequence>(listOf(std::move(action)), times);
}

ActionPtr forever(ActionPtr action)
{
    return std::make_unique<Sequence>(listOf(std::move(action)), std::nullopt);
}

} // namespace pipwall::act
