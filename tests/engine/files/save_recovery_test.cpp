// Tests of mending unfinished saves from their journals where the folder holds
// links, other saves' files, or a rename that fails: nothing outside the folder is
// touched, a journal acts only on what its own save made, and the log says how far
// a mend got. (The mending of saves a crash cut short: replacing_group_test.cpp.)
#include "engine/files/save_recovery.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/files/replacing_group.h"
#include "engine/files/save_journal.h"
#include "tests/engine/files/files_test_support.h"
#include "tests/engine/files/save_journal_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A link at name below the folder (its folders made first).
void MakeLink(const test::TempFolder& folder, const std::string& name, const std::string& target)
{
    fs::create_directories((folder.Path() / name).parent_path());
    fs::create_symlink(target, folder.Path() / name);
}

class SaveRecoveryTest : public ::testing::Test {
protected:
    std::string Top() const { return top_.Str(); }

    test::TempFolder top_;
    test::TempFolder outside_;
    test::LogRecorder log_;
};

// One way a journal may lead out of its folder: what the folder ("top") and the
// folder outside it hold, and what the log says after the journal's name ("{top}"
// stands for the folder).
struct LinkCase {
    const char* name;
    void (*put)(const test::TempFolder& top, const test::TempFolder& outside);
    const char* logged;
};

void PrintTo(const LinkCase& linkCase, std::ostream* out) { *out << linkCase.name; }

class LinkedPath : public SaveRecoveryTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkedPath, RecoverUnfinishedSaves_TouchesNothingThroughALinkAndKeepsTheJournal)
{
    GetParam().put(top_, outside_);
    const auto topBefore = test::Snapshot(top_.Path());
    const auto outsideBefore = test::Snapshot(outside_.Path());
    EXPECT_EQ(vrk::RecoverUnfinishedSaves(Top()), 0);
    EXPECT_EQ(test::Snapshot(outside_.Path()), outsideBefore);
    EXPECT_EQ(test::Snapshot(top_.Path()), topBefore) << "the journal and the save's files are kept";
    std::string logged = Top() + "/save-journal.Tok001 " + GetParam().logged;
    if (const size_t mark = logged.find("{top}"); mark != std::string::npos) logged.replace(mark, 5, Top());
    EXPECT_TRUE(log_.Contains(logged)) << logged;
    EXPECT_TRUE(log_.Contains("^4"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedPath,
    ::testing::Values(
        // Put back: the backup would go over the file outside.
        LinkCase{"DeeperPartLinked_PutBackFromABackup",
                 [](const test::TempFolder& top, const test::TempFolder& outside) {
                     outside.Write("a.dat", "outside a");
                     outside.Write("a.dat.old.Tok001", "outside backup");
                     top.Write("real/b.dat", "b");
                     MakeLink(top, "real/lnk", outside.Str());
                     top.Write("save-journal.Tok001", "save journal 1\n" + test::FileLine("real/lnk/a.dat", "outside a") +
                                                          test::FileLine("real/b.dat", "new b") +
                                                          "old real/lnk/a.dat\nnone real/b.dat\nreplacing\n");
                 },
                 "not mended: {top}/real/lnk is a link"},
        // A file where a folder of the name should be.
        LinkCase{"FolderPartIsAFile",
                 [](const test::TempFolder& top, const test::TempFolder&) {
                     top.Write("sub", "a file");
                     top.Write("save-journal.Tok001", "save journal 1\nfile sub/a.dat 5 1\n");
                 },
                 "not mended: {top}/sub is not a folder"},
        // Finish where the named file is itself a link: the save never replaces one.
        LinkCase{"NamedFileIsALink_NotReplacedByAFinish",
                 [](const test::TempFolder& top, const test::TempFolder& outside) {
                     top.Write("a.dat", "new a");
                     top.Write("b.dat.tmp.Tok001", "new b");
                     outside.Write("b.dat", "outside b");
                     MakeLink(top, "b.dat", outside.Str() + "/b.dat");
                     top.Write("save-journal.Tok001", "save journal 1\n" + test::FileLine("a.dat", "new a") +
                                                          test::FileLine("b.dat", "new b") +
                                                          "old a.dat\nold b.dat\nreplacing\n");
                 },
                 "could not be mended"}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST_F(SaveRecoveryTest, RecoverUnfinishedSaves_ActsOnlyOnWhatItsOwnSaveMade)
{
    // A journal that names another save's temporary as a file it made is no save's
    // journal (another folder's journal, or its backup: save_recovery_startup_test.cpp).
    top_.Write("save-journal.Top003", "save journal 1\nfile profile/plr001/middle.dat.tmp.Ab12Cd 4 1\n");
    // A save of the folder above that stopped before its renames: it made the
    // temporary of the one file it names below, and nothing else there.
    top_.Write("save-journal.Top004", "save journal 1\nfile profile/plr001/middle.dat 5 1\n");
    top_.Write("profile/plr001/middle.dat", "old m");
    top_.Write("profile/plr001/middle.dat.tmp.Top004", "new m");
    top_.Write("profile/plr001/notes.txt.tmp.Top004", "the user's, with that token by chance");
    top_.Write("profile/plr001/middle.dat.tmp.Ab12Cd", "half");

    EXPECT_EQ(vrk::RecoverUnfinishedSaves(Top()), 1);
    const std::map<std::string, std::string> expected = {
        {"profile", "folder"},
        {"profile/plr001", "folder"},
        {"profile/plr001/middle.dat", "file old m"},
        {"profile/plr001/middle.dat.tmp.Ab12Cd", "file half"},
        {"profile/plr001/notes.txt.tmp.Top004", "file the user's, with that token by chance"},
        {"save-journal.Top003", "file " + test::TempFolder::Read(top_.Path() / "save-journal.Top003")}};
    EXPECT_EQ(test::Snapshot(top_.Path()), expected);
    EXPECT_TRUE(log_.Contains(Top() + "/save-journal.Top003 of an unfinished save cannot be read"));

    // A save never replaces a file of such a name either.
    top_.Write("conf/settings.lua", "settings");
    vrk::cReplacingGroup group;
    EXPECT_EQ(group.Add(Top() + "/conf/settings.lua.tmp.Zz99Yy", "x", 1), 2);
    EXPECT_EQ(group.Add(Top() + "/conf/save-journal.Zz99Yy", "x", 1), 2);
    EXPECT_EQ(group.Add(Top() + "/conf/settings.lua.tmp.backup.lua", "x", 1), 0);
}

// The rename calls of the test so far, and the one that fails.
int renameCalls = 0;
int failingCall = 0;

int RenameFailingOne(int fromFolder, const char* from, int toFolder, const char* to)
{
    return ++renameCalls == failingCall ? -1 : vrk::RenameFileAt(fromFolder, from, toFolder, to);
}

TEST_F(SaveRecoveryTest, RecoverUnfinishedSaves_MendFailingPartWaySaysHowFarAndTheNextStartEndsIt)
{
    // Put back: a and b were replaced, c not yet; b's backup fails to go back.
    top_.Write("put/save-journal.Put001", "save journal 1\n" + test::FileLine("a.lvl", "new a") + test::FileLine("b.lvl", "new b") +
                                          test::FileLine("c.lvl", "new c") + "old a.lvl\nold b.lvl\nold c.lvl\nreplacing\n");
    for (const auto& [name, bytes] : std::map<std::string, std::string>{
             {"a.lvl", "new a"}, {"a.lvl.old.Put001", "old a"}, {"b.lvl", "new b"}, {"b.lvl.old.Put001", "old b"},
             {"c.lvl", "old c"}, {"c.lvl.tmp.Put001", "new c"}, {"c.lvl.old.Put001", "old c"}})
        top_.Write("put/" + name, bytes);
    // Finish: a was replaced and its backup is gone, b and c wait under their
    // temporaries; c's rename fails.
    top_.Write("save-journal.Fin001", "save journal 1\n" + test::FileLine("fin/a.lvl", "new a") +
                                          test::FileLine("fin/b.lvl", "new b") + test::FileLine("fin/c.lvl", "new c") +
                                          "old fin/a.lvl\nold fin/b.lvl\nold fin/c.lvl\nreplacing\n");
    for (const auto& [name, bytes] : std::map<std::string, std::string>{
             {"a.lvl", "new a"}, {"b.lvl", "old b"}, {"b.lvl.tmp.Fin001", "new b"}, {"b.lvl.old.Fin001", "old b"},
             {"c.lvl", "old c"}, {"c.lvl.tmp.Fin001", "new c"}, {"c.lvl.old.Fin001", "old c"}})
        top_.Write("fin/" + name, bytes);

    renameCalls = 0;
    failingCall = 2;
    EXPECT_EQ(vrk::RecoverUnfinishedSaves(Top() + "/put", &RenameFailingOne), 0);
    EXPECT_TRUE(log_.Contains("put/b.lvl could not be put back as it was"));
    EXPECT_TRUE(log_.Contains("put/save-journal.Put001 put back only in part; files restored: 1 of 2; the journal "
                              "and the files not restored yet are kept for the next start"));
    EXPECT_EQ(test::TempFolder::Read(top_.Path() / "put/a.lvl"), "old a");
    EXPECT_EQ(test::TempFolder::Read(top_.Path() / "put/b.lvl.old.Put001"), "old b");
    EXPECT_TRUE(fs::exists(top_.Path() / "put/save-journal.Put001"));
    EXPECT_TRUE(fs::exists(top_.Path() / "put/c.lvl.tmp.Put001"));

    renameCalls = 0;
    failingCall = 2;
    EXPECT_EQ(vrk::RecoverUnfinishedSaves(Top(), &RenameFailingOne), 0);
    EXPECT_TRUE(log_.Contains("fin/c.lvl could not be replaced by its saved bytes"));
    EXPECT_TRUE(log_.Contains("/save-journal.Fin001 finished only in part; files replaced now: 1 of 2; the journal "
                              "and the files not replaced yet are kept for the next start"));
    EXPECT_EQ(test::TempFolder::Read(top_.Path() / "fin/b.lvl"), "new b");
    EXPECT_TRUE(fs::exists(top_.Path() / "save-journal.Fin001"));

    // The next start ends both: every file old, or every file new, and nothing left.
    EXPECT_EQ(vrk::RecoverUnfinishedSaves(Top() + "/put"), 1);
    EXPECT_EQ(vrk::RecoverUnfinishedSaves(Top()), 1);
    const std::map<std::string, std::string> expected = {
        {"fin", "folder"}, {"fin/a.lvl", "file new a"}, {"fin/b.lvl", "file new b"}, {"fin/c.lvl", "file new c"},
        {"put", "folder"}, {"put/a.lvl", "file old a"}, {"put/b.lvl", "file old b"}, {"put/c.lvl", "file old c"}};
    EXPECT_EQ(test::Snapshot(top_.Path()), expected);
}

}  // namespace
