// Tests of the fingerprint a save journal records of a file's bytes: the text
// stored journals hold, whether the bytes come whole or in pieces.
#include "engine/files/save_fingerprint.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/files/save_journal.h"

namespace {

TEST(SaveFingerprintTest, StoredTextOfWholeBytesAndOfPiecesIsTheSame)
{
    // FNV-1a of 64 bits, as journals already on disk give it.
    EXPECT_EQ(vrk::cSaveJournal::Fingerprint("", 0), "0 14695981039346656037");
    EXPECT_EQ(vrk::cSaveJournal::Fingerprint("a", 1), "1 12638187200555641996");

    std::string bytes(200003, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    vrk::cSaveFingerprint pieces;
    size_t at = 0;
    for (size_t piece = 1; at < bytes.size(); piece = piece * 3 + 1) {
        const size_t size = std::min(piece, bytes.size() - at);
        pieces.Add(bytes.data() + at, size);
        at += size;
    }
    EXPECT_EQ(pieces.Text(), vrk::cSaveJournal::Fingerprint(bytes.data(), bytes.size()));
    EXPECT_EQ(pieces.Text().substr(0, 7), "200003 ");
}

}  // namespace
