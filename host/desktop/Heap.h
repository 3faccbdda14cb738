#pragma once

namespace pipwall {

/// Makes the heap one range of huge pages that is reused, never returned. Call it first of all.
///
/// A screen's pictures pass through buffers of many megabytes. Left alone, the C library maps each one afresh, and
/// faulting it in by small pages takes longer than decoding the picture, above all in a virtual machine.
void prepareHeapForPictures();

} // namespace pipwall
