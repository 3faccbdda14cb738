#pragma once

// What the sources compiled with -fsanitize-coverage=trace-pc have done. One thread only.
namespace pipwall::fuzz::coverage {

void beginRun();
/// Whether the run has entered a block that no run had before, or entered one a new order of magnitude of times.
bool endRun();
/// The blocks that all runs together have entered.
int blockCount();

} // namespace pipwall::fuzz::coverage
