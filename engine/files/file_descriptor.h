// cFileDescriptor: an open file or folder descriptor of the system, closed when
// its owner goes, for the code that works on files relative to open folders.
#pragma once

namespace vrk {

class cFileDescriptor {
public:
    cFileDescriptor() = default;
    // Takes the descriptor over; a negative one is none.
    explicit cFileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~cFileDescriptor();
    cFileDescriptor(cFileDescriptor&& other) noexcept;
    cFileDescriptor& operator=(cFileDescriptor&& other) noexcept;
    cFileDescriptor(const cFileDescriptor&) = delete;
    cFileDescriptor& operator=(const cFileDescriptor&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }
    // Closes the descriptor held, if any, and takes this one.
    void Reset(int descriptor = -1);

private:
    int descriptor_ = -1;
};

}  // namespace vrk
