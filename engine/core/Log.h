#pragma once

#include <functional>
#include <string>
#include <vector>

// What the program tells its developer rather than its player. Safe on any thread.
namespace pipwall {

/// One line on stderr.
void logLine(const std::string& text);

/// Notes an asset that is absent or broken, e.g. ("frame", "dice_1_1.png"). Each is logged once.
void reportMissing(const std::string& kind, const std::string& name);
/// Everything reported so far, as "kind name", oldest first.
std::vector<std::string> missingAssets();

struct MessageBox {
    std::string title;
    std::string text;
};

/// Logs the message and shows it in the host's native box, if the host has one.
void showMessageBox(const std::string& title, const std::string& text);
void setMessageBoxPresenter(std::function<void(const MessageBox&)> presenter);
std::vector<MessageBox> shownMessageBoxes();

} // namespace pipwall
