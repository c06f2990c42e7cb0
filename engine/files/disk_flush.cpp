// FlushToDisk and FlushFolder, through one replaceable call.
#include "engine/files/disk_flush.h"

#include <fcntl.h>
#include <unistd.h>

namespace vrk {
namespace {

// Null until SetFlushCall puts a call in; while it is set, every flush goes through it instead of
// fsync.
FlushCall g_flushCall = nullptr;

}  // namespace

bool FlushToDisk(int descriptor)
{
    // Both fsync and a replacement report success as 0, so any other return counts as a failed
    // flush.
    return (g_flushCall != nullptr ? g_flushCall(descriptor) : ::fsync(descriptor)) == 0;
}

bool FlushFolder(const std::string& systemFolder)
{
    // O_DIRECTORY makes the open fail on anything but a folder, and that returns false with
    // nothing flushed.
    const int descriptor = ::open(systemFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = FlushToDisk(descriptor);
    ::close(descriptor);
    return flushed;
}

FlushCall SetFlushCall(FlushCall call)
{
    // Returning the previous call lets a test put it back after counting.
    const FlushCall before = g_flushCall;
    g_flushCall = call;
    return before;
}

}  // namespace vrk
