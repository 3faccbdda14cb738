/*
 * Sends diagnostics to stderr and keeps two histories for later queries: the distinct missing
 * assets and the message boxes. Both reporting functions write through logLine, which takes no
 * lock, while one mutex guards the histories and the presenter.
 */
#include "engine/core/Log.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace pipwall {
namespace {

struct Records {
    std::mutex mutex;
    std::vector<std::string> missing;
    std::vector<MessageBox> boxes;
    std::function<void(const MessageBox&)> presenter;
};

} // namespace

void logLine(const std::string& text)
{
    std::fprintf(stderr, "pipwall: %s\n", text.c_str());
}

void reportMissing(const std::string& kind, const std::string& name)
{
    auto& records = immortal<Records>();
    const std::string entry = kind + " " + name;
    const std::lock_guard lock(records.mutex);
    // A repeated pair ends here: ("frame", "a.png") reported twice leaves one entry, "frame
    // a.png", and one line in the log.
    if (std::ranges::find(records.missing, entry) != records.missing.end())
        return;
    records.missing.push_back(entry);
    logLine("missing or broken " + entry);
}

std::vector<std::string> missingAssets()
{
    auto& records = immortal<Records>();
    const std::lock_guard lock(records.mutex);
    return records.missing;
}

void showMessageBox(const std::string& title, const std::string& text)
{
    logLine(title + ": " + text);
    auto& records = immortal<Records>();
    std::unique_lock lock(records.mutex);
    records.boxes.push_back({title, text});
    // The presenter is copied under the lock but called after it is released. One that shows
    // another box or asks for the history would otherwise block on the mutex its own thread holds.
    const auto presenter = records.presenter;
    lock.unlock();
    if (presenter)
        presenter({title, text});
}

void setMessageBoxPresenter(std::function<void(const MessageBox&)> presenter)
{
    auto& records = immortal<Records>();
    const std::lock_guard lock(records.mutex);
    records.presenter = std::move(presenter);
}

std::vector<MessageBox> shownMessageBoxes()
{
    auto& records = immortal<Records>();
    const std::lock_guard lock(records.mutex);
    return records.boxes;
}

} // namespace pipwall
