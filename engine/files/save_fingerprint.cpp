// cSaveFingerprint: FNV-1a over the bytes as they come.
#include "engine/files/save_fingerprint.h"

namespace vrk {

void cSaveFingerprint::Add(const void* data, size_t size)
{
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) digest_ = (digest_ ^ bytes[i]) * kDigestPrime;
    size_ += size;
}

std::string cSaveFingerprint::Text() const { return std::to_string(size_) + " " + std::to_string(digest_); }

}  // namespace vrk
