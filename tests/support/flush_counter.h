// Counts the flushes to the disk the game's saves make, through the file layer's
// own flush call, for as long as the counter lives (the real flushes still run).
#pragma once
#include <unistd.h>

#include "engine/files/disk_flush.h"

namespace test {

class FlushCounter {
public:
    FlushCounter() : before_(vrk::SetFlushCall(&CountedFlush)) { Count() = 0; }
    ~FlushCounter() { vrk::SetFlushCall(before_); }
    FlushCounter(const FlushCounter&) = delete;
    FlushCounter& operator=(const FlushCounter&) = delete;

    int Flushes() const { return Count(); }
    void Reset() { Count() = 0; }

private:
    static int& Count()
    {
        static int count = 0;
        return count;
    }
    static int CountedFlush(int descriptor)
    {
        ++Count();
        return ::fsync(descriptor);
    }

    vrk::FlushCall before_;
};

}  // namespace test
