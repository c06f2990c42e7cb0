// The real program, started headless on user folders and data trees that a crash,
// a user or a handed-over level pack left with save journals: the start-up mends
// only what each journal's own save made inside the folder it mends, reaches
// nothing through a link, reads a large file in bounded memory, and the game
// reaches its main menu.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/files/save_journal.h"
#include "tests/support/game_process.h"
#include "tests/engine/files/save_journal_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

const std::string kMenuFocused = "Set focus to widget with name &#39;menu&#39;.";
const std::string kUserFolder = "data/OstrandEntertainment/tervol/Kelvara2";

// The game's program in `folder`/bin beside a data tree of its own, whose level
// folder is a real folder holding copies of the game's level files, so that a
// test can put a level pack's links and journals in it. Returns the program's path.
std::string ProgramWithOwnLevelFolder(const test::TempFolder& folder)
{
    const std::string program = test::ProgramWithCheats(folder, "");
    const fs::path level = folder.Path() / "bin" / "data" / "level";
    const fs::path levels = fs::read_symlink(level);
    fs::remove(level);
    fs::create_directory(level);
    for (const fs::directory_entry& entry : fs::directory_iterator(levels)) {
        if (entry.is_directory()) fs::create_directory_symlink(entry.path(), level / entry.path().filename());
        else fs::copy_file(entry.path(), level / entry.path().filename());
    }
    return program;
}

class SaveRecoveryStartupTest : public ::testing::Test {
protected:
    // A start on the folder's user folder that reaches the main menu and ends on SIGTERM.
    void StartToTheMenuAndEnd(test::Program& game) const
    {
        game.Start();
        ASSERT_TRUE(game.WaitForLog(kMenuFocused, test::kStartupTimeout)) << game.Log();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.WaitExit(), std::optional<int>(0));
    }
    fs::path UserFolder() const { return folder_.Path() / kUserFolder; }
    std::string WriteUser(const std::string& relative, const std::string& bytes) const
    {
        return folder_.Write(kUserFolder + "/" + relative, bytes);
    }
    static void MakeLink(const fs::path& link, const fs::path& target)
    {
        fs::create_directories(link.parent_path());
        fs::create_directory_symlink(target, link);
    }

    test::TempFolder folder_;
};

TEST_F(SaveRecoveryStartupTest, JournalsNamingFilesBehindLinks_NothingOutsideIsTouchedAndTheMenuIsReached)
{
    const std::string program = ProgramWithOwnLevelFolder(folder_);
    WriteUser("conf/settings.lua", "runWindowed=true\n");

    // A profile folder linked elsewhere, and a journal of the user folder that names
    // a file there the save would have made anew, one it would have put back, and
    // whose temporaries and backups lie there.
    const fs::path profileOutside = folder_.Path() / "outside-profile";
    folder_.Write("outside-profile/notes.txt", "the notes of someone else");
    folder_.Write("outside-profile/middle.dat.old.ABC123", "a backup's name");
    folder_.Write("outside-profile/x.tmp.ABC123", "a temporary's name");
    MakeLink(UserFolder() / "profile" / "plr007", profileOutside);
    WriteUser("save-journal.ABC123", "save journal 1\n" +
                                         test::FileLine("profile/plr007/notes.txt", "the notes of someone else") +
                                         "file profile/plr007/middle.dat 5 1\nnone profile/plr007/notes.txt\n"
                                         "old profile/plr007/middle.dat\nreplacing\n");

    // Saves that would put a backup back over a file outside, and finish a file
    // outside with a temporary.
    const fs::path otherOutside = folder_.Path() / "outside-other";
    folder_.Write("outside-other/precious.txt", "precious");
    folder_.Write("outside-other/precious.txt.old.GHI789", "bytes put over it");
    folder_.Write("outside-other/other.txt", "other precious");
    folder_.Write("outside-other/other.txt.tmp.DEF456", "bytes put over it");
    MakeLink(UserFolder() / "profile" / "plr008", otherOutside);
    WriteUser("save-journal.GHI789", "save journal 1\n" + test::FileLine("profile/plr008/precious.txt", "precious") +
                                         "file mine.txt 5 1\nold profile/plr008/precious.txt\nnone mine.txt\n"
                                         "replacing\n");
    WriteUser("mine.txt", "mine");
    WriteUser("save-journal.DEF456", "save journal 1\n" + test::FileLine("mine.txt", "mine") +
                                         test::FileLine("profile/plr008/other.txt", "bytes put over it") +
                                         "old mine.txt\nold profile/plr008/other.txt\nreplacing\n");

    // A level pack's link in the level folder, and a journal that names a file
    // behind it.
    const fs::path levelOutside = folder_.Path() / "outside-level";
    folder_.Write("outside-level/notes.txt", "notes beside the pack");
    folder_.Write("outside-level/victim.tmp.ABC123", "a temporary's name");
    folder_.Write("outside-level/notes.txt.old.ABC123", "a backup's name");
    MakeLink(folder_.Path() / "bin" / "data" / "level" / "lnk", levelOutside);
    folder_.Write("bin/data/level/save-journal.ABC123", "save journal 1\nfile lnk/notes.txt 5 1\n");

    const auto before = test::Snapshot(folder_.Path() / "outside-profile");
    const auto otherBefore = test::Snapshot(otherOutside);
    const auto levelBefore = test::Snapshot(levelOutside);
    test::Program game(folder_.Str(), folder_.Str() + "/run");
    game.SetBinary(program);
    StartToTheMenuAndEnd(game);

    EXPECT_EQ(test::Snapshot(profileOutside), before);
    EXPECT_EQ(test::Snapshot(otherOutside), otherBefore);
    EXPECT_EQ(test::Snapshot(levelOutside), levelBefore);
    // The journals, and what they name in the user folder, are kept as they were.
    for (const char* journal : {"save-journal.ABC123", "save-journal.GHI789", "save-journal.DEF456"})
        EXPECT_TRUE(fs::is_regular_file(UserFolder() / journal)) << journal;
    EXPECT_TRUE(fs::is_regular_file(folder_.Path() / "bin/data/level/save-journal.ABC123"));
    EXPECT_EQ(test::TempFolder::Read(UserFolder() / "mine.txt"), "mine");
    const std::string log = game.Log();
    const std::string user = UserFolder().string();
    for (const std::string& logged :
         {user + "/save-journal.ABC123 not mended: " + user + "/profile/plr007 is a link",
          user + "/save-journal.GHI789 not mended: " + user + "/profile/plr008 is a link",
          user + "/save-journal.DEF456 not mended: " + user + "/profile/plr008 is a link",
          "/bin/data/level/save-journal.ABC123 not mended: " + folder_.Str() + "/bin/data/level/lnk is a link"})
        EXPECT_NE(log.find(logged), std::string::npos) << logged;
}

// A journal naming a file of 1 GiB (a sparse one, so that it costs no disk): its
// digest is taken while the game starts, and the game's peak memory stays near
// what the same start takes without it.
TEST_F(SaveRecoveryStartupTest, JournalNamingAFileOfOneGib_PeakMemoryStaysNearTheGamesOwn)
{
    constexpr off_t kBigFileBytes = off_t{1} << 30;
    // Half the file: the file read whole would pass it, and the sanitizers' own
    // memory varies by less from run to run.
    constexpr long kMarginKiB = 512 * 1024;

    folder_.Write("plain/" + kUserFolder + "/conf/settings.lua", "runWindowed=true\n");
    test::Program plain(folder_.Str() + "/plain", folder_.Str() + "/plain/run");
    StartToTheMenuAndEnd(plain);

    WriteUser("conf/settings.lua", "runWindowed=true\n");
    const std::string big = WriteUser("big.dat", "");
    ASSERT_EQ(::truncate(big.c_str(), kBigFileBytes), 0);
    // Its fingerprint says other bytes of the same size: read whole, and left as it is.
    WriteUser("save-journal.Big001", "save journal 1\nfile big.dat " + std::to_string(kBigFileBytes) +
                                         " 1\nfile b.dat 5 1\nold big.dat\nnone b.dat\nreplacing\n");
    test::Program game(folder_.Str(), folder_.Str() + "/run");
    StartToTheMenuAndEnd(game);

    EXPECT_NE(game.Log().find("save-journal.Big001 put back as it was; files restored: 0"), std::string::npos);
    EXPECT_EQ(fs::file_size(big), static_cast<uintmax_t>(kBigFileBytes));
    EXPECT_FALSE(fs::exists(UserFolder() / "save-journal.Big001"));
    RecordProperty("peakKiBWithout", std::to_string(plain.PeakKiB()));
    RecordProperty("peakKiBWith", std::to_string(game.PeakKiB()));
    ASSERT_GT(plain.PeakKiB(), 0);
    EXPECT_LT(game.PeakKiB(), plain.PeakKiB() + kMarginKiB)
        << "peak " << game.PeakKiB() << " KiB, without the journal " << plain.PeakKiB() << " KiB";
}

// Two journals in two folders: the user folder's journals name conf/'s journal and
// its backup as files they made, and are no saves' journals; conf/'s own save is
// still put back at its turn.
TEST_F(SaveRecoveryStartupTest, JournalNamingAnotherFoldersJournal_KeepsItAndThatSaveIsMended)
{
    WriteUser("conf/settings.lua", "runWindowed=true\n");
    // conf/'s save cut after its first rename: notes.txt replaced, extra.txt not yet.
    const std::string confJournal = "save journal 1\n" + test::FileLine("notes.txt", "new notes") +
                                    test::FileLine("extra.txt", "x") + "old notes.txt\nnone extra.txt\nreplacing\n";
    WriteUser("conf/save-journal.Cnf001", confJournal);
    WriteUser("conf/notes.txt", "new notes");
    WriteUser("conf/notes.txt.old.Cnf001", "old notes");
    WriteUser("conf/extra.txt.tmp.Cnf001", "x");
    WriteUser("save-journal.Top001", "save journal 1\n" + test::FileLine("conf/save-journal.Cnf001", confJournal) +
                                         "none conf/save-journal.Cnf001\nreplacing\n");
    WriteUser("save-journal.Top002", "save journal 1\n" + test::FileLine("conf/notes.txt.old.Cnf001", "old notes") +
                                         "none conf/notes.txt.old.Cnf001\nreplacing\n");

    test::Program game(folder_.Str(), folder_.Str() + "/run");
    StartToTheMenuAndEnd(game);

    const std::string log = game.Log();
    EXPECT_NE(log.find("/conf/save-journal.Cnf001 put back as it was; files restored: 1"), std::string::npos) << log;
    EXPECT_NE(log.find("save-journal.Top001 of an unfinished save cannot be read"), std::string::npos);
    EXPECT_NE(log.find("save-journal.Top002 of an unfinished save cannot be read"), std::string::npos);
    // conf/ as before the save, and the settings the game wrote at its end.
    const std::map<std::string, std::string> conf = {
        {"notes.txt", "file old notes"},
        {"settings.lua", "file runWindowed=true\nsoundVolume=1.000000\nmusicVolume=1.000000\ncurrentLocale='en'\n"}};
    EXPECT_EQ(test::Snapshot(UserFolder() / "conf"), conf);
    EXPECT_TRUE(fs::is_regular_file(UserFolder() / "save-journal.Top001"));
    EXPECT_TRUE(fs::is_regular_file(UserFolder() / "save-journal.Top002"));
}

}  // namespace
