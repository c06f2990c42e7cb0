// cFileDescriptor: closing a descriptor exactly once.
#include "engine/files/file_descriptor.h"

#include <unistd.h>

namespace vrk {

cFileDescriptor::~cFileDescriptor() { Reset(); }

cFileDescriptor::cFileDescriptor(cFileDescriptor&& other) noexcept : descriptor_(other.descriptor_)
{
    // The source is left holding none, so only this object closes the descriptor.
    other.descriptor_ = -1;
}

cFileDescriptor& cFileDescriptor::operator=(cFileDescriptor&& other) noexcept
{
    // Without this check a self-move would close the descriptor and then hold none.
    if (this != &other) {
        Reset(other.descriptor_);
        other.descriptor_ = -1;
    }
    return *this;
}

void cFileDescriptor::Reset(int descriptor)
{
    // A negative value means none is held, so nothing is closed.
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = descriptor;
}

}  // namespace vrk
