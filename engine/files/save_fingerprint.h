// cSaveFingerprint: what a save journal records of a file's bytes, "SIZE DIGEST"
// (the digest FNV-1a of 64 bits, in decimal), taken piece by piece, so that a
// file of any size is read in chunks of a fixed size. Stored journals hold this
// text: it never changes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace vrk {

class cSaveFingerprint {
public:
    // The next bytes of the file, in order.
    void Add(const void* data, size_t size);
    // "SIZE DIGEST" of every byte added.
    std::string Text() const;

private:
    static constexpr uint64_t kDigestBasis = 0xcbf29ce484222325ull;
    static constexpr uint64_t kDigestPrime = 0x100000001b3ull;

    uint64_t size_ = 0;
    uint64_t digest_ = kDigestBasis;
};

}  // namespace vrk
