// zindle-style when memory runs out: exit status 1 and a message, never a
// crash, wherever the allocation failed.
//
// A failed allocation may come from the program's own code, from Qt's
// containers (which throw std::bad_alloc), from code that must not throw
// (the system then ends the program) or from a step of the styling run that
// the worker thread hands to the main thread's event loop, which cannot
// carry an exception back. None of these leaves the program in a state worth
// going on from, and no file is written before the very end (the output
// replaces the earlier file in one step), so each ends the program at once
// with the same message; the earlier output file stays as it was.
#pragma once

namespace zindle {

// Ends the program with kExitFileError after a message on standard error.
// Safe to call where memory is gone: it allocates nothing.
[[noreturn]] void exitOutOfMemory();

// Makes every failed allocation end in exitOutOfMemory(): a failed
// operator new, and a std::bad_alloc that reaches std::terminate. Call
// first thing in main().
void exitOnOutOfMemory();

} // namespace zindle
