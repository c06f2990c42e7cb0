// Tests of the fingerprint a save journal records of a file's bytes: the text
// stored journals hold, whether the bytes come whole or in pieces.
#include "engine/files/save_fingerprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/files/save_journal.h"

namespace {

TEST(SaveFingerprintTest, StoredTextOfWholeBytesAndOfPiecesIsTheSame)
{
    // FNV-1a of 64 bits, as journals already on disk give it.
    EXPECT_EQ(vrk::cSaveJournal::Fingerprint("", 0), "0 14695981039346656037");
    EXPECT_EQ(vrk::cSaveJournal::Fingerprint("a", 1), "1 12638187200555641996");

    // Fed in pieces of growing sizes, as a file is read in chunks.
    const std::string bytes(200003, 'k');
    vrk::cSaveFingerprint pieces;
    for (size_t at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece * 3 + 1)
        pieces.Add(bytes.data() + at, std::min(piece, bytes.size() - at));
    EXPECT_EQ(pieces.Text(), vrk::cSaveJournal::Fingerprint(bytes.data(), bytes.size()));
}

}  // namespace
