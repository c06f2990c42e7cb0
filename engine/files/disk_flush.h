// Flushing to the disk: a save's file bytes and its new names in a folder last
// through a power cut only once flushed, and each flush costs a disk round trip
// (tens of milliseconds on a hard disk or an SD card). Every flush of the saves
// goes through here, so that the number a save makes can be counted.
#pragma once
#include <string>

namespace vrk {

// The call that flushes an open file (fsync(2)); a test puts another in to count.
using FlushCall = int (*)(int descriptor);

// Flushes the open file's bytes and size; false when the disk reported an error.
bool FlushToDisk(int descriptor);
// Flushes the names a folder (a system path) holds, so that a file made, renamed
// or removed in it stays so after a crash; false when that failed.
bool FlushFolder(const std::string& systemFolder);

// Puts call in place of fsync(2) (null puts fsync back); the call before.
FlushCall SetFlushCall(FlushCall call);

}  // namespace vrk
