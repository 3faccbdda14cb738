/*
 * Plans the jobs that the content calls for and runs those whose key has changed, or whose files
 * are gone, since the last bake. The ledger decides which jobs are stale; their missing drawings
 * are rendered into the image cache first, then the jobs run in parallel and pass their files to
 * the ledger. Closing the ledger and pruning the image cache come last, since both discard what
 * this bake did not claim.
 */
#include "bake/Baker.h"

#include "bake/Ledger.h"
#include "bake/core/Parallel.h"
#include "bake/core/SourceError.h"
#include "bake/core/Text.h"
#include "bake/image/ImageCache.h"
#include "bake/steps/Steps.h"

#include <map>
#include <mutex>
#include <ostream>

namespace pipwall::bake {
namespace {

Jobs planJobs(const Path& content)
{
    const Art art(content);
    Jobs jobs;
    planTables(content, jobs);
    planCopies(content, jobs);
    planPictures(content, art, jobs);
    planFonts(content, art, jobs);
    planSkeletons(art, jobs);
    planSounds(content, jobs);

    // Two jobs of one name would overwrite each other's ledger record, so the second is refused,
    // and the message gives the place of the first.
    std::map<std::string, std::string> places;
    for (const Job& job : jobs)
        if (const auto [first, isNew] = places.emplace(job.name, job.place); !isNew)
            throw SourceError(job.place, job.name + " is already made by " + first->second);
    return jobs;
}

/// A parallel loop that reports every tenth of its way.
void runStage(const char* what, size_t count, std::ostream& progress, const std::function<void(size_t)>& work)
{
    constexpr size_t WORTH_REPORTING = 50;
    std::mutex mutex;
    size_t done = 0;
    parallelFor(count, [&](size_t index) {
        // Outside the lock, so that the work itself stays parallel; only the counting and printing
        // take turns.
        work(index);
        const std::lock_guard lock(mutex);
        ++done;
        // Prints when the number of finished tenths goes up: with 50 items, the 4th gives 40/50 =
        // 0 and the 5th 50/50 = 1, so 5/50 is reported.
        if (count >= WORTH_REPORTING && done * 10 / count != (done - 1) * 10 / count)
            progress << what << ' ' << done << '/' << count << std::endl;
    });
}

class Bake {
public:
    Bake(const Folders& folders, std::ostream& progress)
        : _jobs(planJobs(folders.content)), _ledger(folders.cache / "ledger.json", folders.assets),
          _images(folders.cache / "images"), _progress(progress)
    {
    }

    BakeReport run()
    {
        findStaleJobs();
        const size_t rendered = renderDrawings();
        runStage("writing", _stale.size(), _progress, [this](size_t i) { runJob(*_stale[i].first, _stale[i].second); });
        _ledger.close();
        _images.keepOnly(_drawingKeys);
        return {_stale.size(), rendered};
    }

private:
    void findStaleJobs()
    {
        const std::string program = contentHash(readFile("/proc/self/exe")); // a new bake may write other files
        for (const Job& job : _jobs) {
            std::string inputs = program + job.inputs;
            // The keys of carried-over jobs are collected too, or keepOnly would not be told of
            // their images.
            for (const Drawing& drawing : job.drawings)
                inputs += *_drawingKeys.insert(drawing.key()).first;
            if (const std::string key = contentHash(inputs); !_ledger.carryOver(job.name, key))
                _stale.emplace_back(&job, key);
        }
    }

    /// A stage of its own, so that one large sheet spreads over all cores.
    size_t renderDrawings()
    {
        // Jobs may share a drawing; only the first sighting of its key counts, so that it is not
        // rendered twice.
        std::set<std::string> seen;
        std::vector<const Drawing*> wanted;
        for (const auto& [job, key] : _stale)
            for (const Drawing& drawing : job->drawings)
                if (seen.insert(drawing.key()).second && !_images.has(drawing))
                    wanted.push_back(&drawing);
        runStage("drawing", wanted.size(), _progress, [&](size_t i) { _images.get(*wanted[i]); });
        return wanted.size();
    }

    void runJob(const Job& job, const std::string& key)
    {
        std::vector<Image> images;
        for (const Drawing& drawing : job.drawings)
            images.push_back(_images.get(drawing));
        _ledger.write(job.name, key, blaming(job.place, [&] { return job.run(images); }));
    }

    // Const, since _stale and renderDrawings keep pointers into it that a change could leave
    // dangling.
    const Jobs _jobs;
    Ledger _ledger;
    ImageCache _images;
    std::ostream& _progress;
    std::vector<std::pair<const Job*, std::string>> _stale; ///< each with its new key
    std::set<std::string> _drawingKeys;
};

} // namespace

BakeReport bake(const Folders& folders, std::ostream& progress)
{
    if (!std::filesystem::is_directory(folders.content))
        throw SourceError(folders.content, "there is no such folder");
    return Bake(folders, progress).run();
}

} // namespace pipwall::bake
