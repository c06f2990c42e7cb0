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
        // Stopped before its renames: only its temporaries and backups would go.
        LinkCase{"FirstPartLinked_StoppedBeforeReplacing",
                 [](const test::TempFolder& top, const test::TempFolder& outside) {
                     outside.Write("a.dat", "outside a");
                     outside.Write("a.dat.tmp.Tok001", "outside temporary");
                     outside.Write("a.dat.old.Tok001", "outside backup");
                     MakeLink(top, "sub", outside.Str());
                     top.Write("save-journal.Tok001", "save journal 1\nfile sub/a.dat 5 1\nold sub/a.dat\n");
                 },
                 "not mended: {top}/sub is a link"},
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
        // Put back: a file the save made anew would be removed.
        LinkCase{"FirstPartLinked_PutBackRemovingANewFile",
                 [](const test::TempFolder& top, const test::TempFolder& outside) {
                     outside.Write("notes.txt", "the user's notes");
                     outside.Write("middle.dat.old.Tok001", "outside backup");
                     outside.Write("x.tmp.Tok001", "outside temporary");
                     MakeLink(top, "profile/plr007", outside.Str());
                     top.Write("save-journal.Tok001", "save journal 1\n" +
                                                          test::FileLine("profile/plr007/notes.txt", "the user's notes") +
                                                          "file profile/plr007/middle.dat 5 1\n"
                                                          "none profile/plr007/notes.txt\n"
                                                          "old profile/plr007/middle.dat\nreplacing\n");
                 },
                 "not mended: {top}/profile/plr007 is a link"},
        // Finish: a temporary would go over the file outside.
        LinkCase{"FirstPartLinked_FinishOverAFile",
                 [](const test::TempFolder& top, const test::TempFolder& outside) {
                     top.Write("a.dat", "new a");
                     outside.Write("b.dat", "outside b");
                     outside.Write("b.dat.tmp.Tok001", "new b");
                     MakeLink(top, "sub", outside.Str());
                     top.Write("save-journal.Tok001", "save journal 1\n" + test::FileLine("a.dat", "new a") +
                                                          test::FileLine("sub/b.dat", "new b") +
                                                          "old a.dat\nold sub/b.dat\nreplacing\n");
                 },
                 "not mended: {top}/sub is a link"},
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
    // conf/'s own save, cut after its first rename: it is put back at its folder's turn.
    const std::string confJournal = "save journal 1\n" + test::FileLine("settings.lua", "new settings") +
                                    test::FileLine("keys.lua", "new keys") + "old settings.lua\nold keys.lua\nreplacing\n";
    top_.Write("conf/save-journal.Cnf001", confJournal);
    top_.Write("conf/settings.lua", "new settings");
    top_.Write("conf/settings.lua.old.Cnf001", "old settings");
    top_.Write("conf/keys.lua", "old keys");
    top_.Write("conf/keys.lua.tmp.Cnf001", "new keys");
    top_.Write("conf/keys.lua.old.Cnf001", "old keys");
    // Journals of the folder above that name conf/'s journal, its backup or a
    // temporary of another save as files they made: they are no saves' journals.
    top_.Write("save-journal.Top001", "save journal 1\n" + test::FileLine("conf/save-journal.Cnf001", confJournal) +
                                          "none conf/save-journal.Cnf001\nreplacing\n");
    top_.Write("save-journal.Top002", "save journal 1\n" + test::FileLine("conf/settings.lua.old.Cnf001", "old settings") +
                                          "none conf/settings.lua.old.Cnf001\nreplacing\n");
    top_.Write("save-journal.Top003", "save journal 1\nfile profile/plr001/middle.dat.tmp.Ab12Cd 4 1\n");
    // A save of the folder above that stopped before its renames: it made the
    // temporary of the one file it names below, and nothing else there.
    top_.Write("save-journal.Top004", "save journal 1\nfile profile/plr001/middle.dat 5 1\n");
    top_.Write("profile/plr001/middle.dat", "old m");
    top_.Write("profile/plr001/middle.dat.tmp.Top004", "new m");
    top_.Write("profile/plr001/notes.txt.tmp.Top004", "the user's, with that token by chance");
    top_.Write("profile/plr001/middle.dat.tmp.Ab12Cd", "half");

    EXPECT_EQ(vrk::RecoverUnfinishedSaves(Top()), 1);
    EXPECT_EQ(vrk::RecoverUnfinishedSaves(Top() + "/conf"), 1);
    const std::map<std::string, std::string> expected = {
        {"conf", "folder"},
        {"conf/keys.lua", "file old keys"},
        {"conf/settings.lua", "file old settings"},
        {"profile", "folder"},
        {"profile/plr001", "folder"},
        {"profile/plr001/middle.dat", "file old m"},
        {"profile/plr001/middle.dat.tmp.Ab12Cd", "file half"},
        {"profile/plr001/notes.txt.tmp.Top004", "file the user's, with that token by chance"},
        {"save-journal.Top001", "file " + test::TempFolder::Read(top_.Path() / "save-journal.Top001")},
        {"save-journal.Top002", "file " + test::TempFolder::Read(top_.Path() / "save-journal.Top002")},
        {"save-journal.Top003", "file " + test::TempFolder::Read(top_.Path() / "save-journal.Top003")}};
    EXPECT_EQ(test::Snapshot(top_.Path()), expected);
    for (const char* journal : {"Top001", "Top002", "Top003"})
        EXPECT_TRUE(log_.Contains(Top() + "/save-journal." + journal + " of an unfinished save cannot be read"))
            << journal;
    EXPECT_TRUE(log_.Contains("/conf/save-journal.Cnf001 put back as it was; files restored: 1"));

    // A save never replaces a file of such a name either.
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
