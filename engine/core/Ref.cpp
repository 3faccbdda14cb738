#include "engine/core/Ref.h"

#include "engine/core/Immortal.h"

#include <limits>
#include <vector>

namespace pipwall {
namespace {

struct Pool {
    std::vector<RefPtr<Ref>> objects;
};

} // namespace

std::shared_ptr<void> Ref::newLife()
{
    return std::make_shared<char>();
}

void Ref::release()
{
    if (--_references > 0)
        return;
    // A destructor may call code that briefly holds the object; that must not delete it a second time.
    _references = std::numeric_limits<int>::max() / 2;
    _life.reset();
    delete this;
}

void AutoreleasePool::add(Ref* object)
{
    immortal<Pool>().objects.emplace_back(object);
}

void AutoreleasePool::drain()
{
    auto& objects = immortal<Pool>().objects;
    while (!objects.empty()) // destructors may make new objects
        std::exchange(objects, {}).clear();
}

} // namespace pipwall
