#pragma once

#include "engine/text/EditBox.h"

#include <string>

namespace pipwall {

/// Keeps edit boxes to printable ASCII without the space. A box is busy while it reports a change, so its owner
/// schedules `writeBack` for a moment later.
class PrintableFilter {
public:
    static constexpr float DELAY_SECONDS = 0.01f;

    /// An empty text takes the box's placeholder away, and drops what was waiting to be written back.
    void textChanged(EditBox* box, const std::string& text);
    void writeBack();

private:
    WeakRef<EditBox> pendingBox;
    std::string pendingText;
};

} // namespace pipwall
