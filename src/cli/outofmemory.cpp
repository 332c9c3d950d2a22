/*
 * Leads a failed operator new and an uncaught std::bad_alloc to one exit that writes a fixed
 * message and ends the process.
 */
#include "outofmemory.h"

#include "stylecommand.h"

#include <cstdlib>
#include <exception>
#include <new>
#include <string_view>
#include <unistd.h>

namespace zindle {

namespace {

std::terminate_handler previousTerminate = nullptr;

bool isOutOfMemory(const std::exception_ptr &exception)
{
    // Null when terminate was called with no exception in flight; rethrowing that would be
    // undefined.
    if (!exception)
        return false;
    try {
        std::rethrow_exception(exception);
    } catch (const std::bad_alloc &) {
        return true;
    } catch (...) {
        return false;
    }
}

[[noreturn]] void endOnUncaught()
{
    if (isOutOfMemory(std::current_exception()))
        exitOutOfMemory();
    if (previousTerminate)
        previousTerminate();
    std::abort();
}

} // namespace

void exitOutOfMemory()
{
    constexpr std::string_view message
        = "zindle-style: Out of memory: the text could not be styled, and no file was "
          "written\n";
    // write() rather than a stream: nothing may be allocated now.
    const ssize_t ignored = ::write(STDERR_FILENO, message.data(), message.size());
    static_cast<void>(ignored);
    // Runs no destructors, exit handlers or stream flushes, which could allocate again.
    std::_Exit(kExitFileError);
}

void exitOnOutOfMemory()
{
    std::set_new_handler(exitOutOfMemory);
    // Kept so that other uncaught failures still end as before.
    previousTerminate = std::set_terminate(endOnUncaught);
}

} // namespace zindle
