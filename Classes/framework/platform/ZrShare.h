#pragma once

#include <string>

namespace pipwall {

/// Shares screenshots through WeChat.
class ZrShare {
public:
    static ZrShare* shared();

    bool isWXInstalled() const;
    /// Saves a picture of the running scene in the writable path and shares it.
    void makeScreenShoot(int target) const;
    /// `fileName` is relative to the writable path.
    void shareToWeChat(const std::string& fileName, int target) const;
};

} // namespace pipwall
