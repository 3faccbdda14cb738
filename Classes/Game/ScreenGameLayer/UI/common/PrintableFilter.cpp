/*
 * Holds the filtered text of the latest change until `writeBack` sets it on its box. There is one
 * slot, so a later change replaces the one that waits.
 */
#include "Game/ScreenGameLayer/UI/common/PrintableFilter.h"

#include <utility>

namespace pipwall {

void PrintableFilter::textChanged(EditBox* box, const std::string& text)
{
    if (text.empty())
        box->setPlaceholder("");
    pendingBox = text.empty() ? nullptr : box;
    pendingText = text;
    // Bytes above '~' go too, which removes each part of a multi-byte UTF-8 character.
    std::erase_if(pendingText, [](unsigned char byte) { return byte < '!' || byte > '~'; });
}

void PrintableFilter::writeBack()
{
    if (EditBox* box = std::exchange(pendingBox, nullptr))
        box->setText(std::exchange(pendingText, {}));
}

} // namespace pipwall
