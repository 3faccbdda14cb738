/*
 * Shares indices among threads through one atomic counter, so a slow call does not hold up the
 * rest.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace pipwall::bake {

void parallelFor(size_t count, const std::function<void(size_t)>& work)
{
    std::vector<std::exception_ptr> faults(count);
    std::atomic<size_t> next = 0;
    const auto worker = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // Each index is handed out once, so no two threads write the same slot.
                faults[index] = std::current_exception();
            }
        }
    };

    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> threads;
    // The calling thread works too, hence the one fewer.
    while (threads.size() + 1 < std::min(count, cores))
        threads.emplace_back(worker);
    worker();
    // Joins the threads before `faults` is read.
    threads.clear();

    for (const std::exception_ptr& fault : faults)
        if (fault)
            std::rethrow_exception(fault);
}

} // namespace pipwall::bake
