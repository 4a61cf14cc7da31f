#pragma once
// Start-up of the map model's modules, before the main window exists: the stored classes
// register for streaming and the message hooks are installed.

void AlustaMalli();

// The allocator settings of the program, made first thing in main (the benchmarks' child
// processes make them too). Freed memory is kept for the next allocations rather than given
// back and faulted in again: opening a large map frees and takes tens of megabytes at once.
void AsetaMuistinhallinta();
