// The developer console: collecting lines, the command file, typing and editing,
// completion, history, scrolling, running Lua and drawing through the recording device.
#include "engine/log/console.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstring>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/path_macros.h"
#include "engine/log/log.h"
#include "engine/log/logger.h"
#include "engine/render/font.h"
#include "engine/script/script.h"
#include "port/window/virtual_keys.h"
#include "tests/engine/log/log_test_support.h"
#include "tests/engine/render/render_test_support.h"
#include "tests/engine/script/script_host_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using vrk::Console;
using vrk::FormatArg;
namespace vk = port::vk;

using Lines = std::vector<std::string>;

bool g_controlHeld = false;
bool ControlHeld() { return g_controlHeld; }

// Points "{StaticPath}" at a temporary folder for the test and restores it afterwards.
class TempStaticPath {
public:
    // folder_ is declared before oldValue_, so the temporary folder exists before the body points
    // "{StaticPath}" at it, and oldValue_ holds the value from before the test changed it.
    TempStaticPath() : oldValue_(vrk::GetPathMacro("{StaticPath}"))
    {
        vrk::SetPathMacro("{StaticPath}", folder_.Str());
    }
    // The destructor body runs before the members are destroyed, so the macro is set back while
    // the temporary folder still exists.
    ~TempStaticPath() { vrk::SetPathMacro("{StaticPath}", oldValue_); }
    // The Console constructor reads this file, so a test must write it before it makes the
    // console, as the command file and history tests do.
    void WriteCommands(const std::string& bytes) const { folder_.Write("conf/concom.txt", bytes); }

private:
    test::TempFolder folder_;
    std::string oldValue_;
};

// The console font registered with the fixed test metrics (line height 16, space 5).
vrk::cFont& RegisterConsoleFont()
{
    // The font map's shared_ptr owns the font. The returned reference stays usable until TearDown
    // clears the map.
    auto font = std::make_shared<vrk::cFont>();
    test::FillTestFont(*font);
    // The font is registered under the console's own name. Draw_FindsAFontRegisteredLater shows
    // that the console looks it up when it draws, not when it is built.
    vrk::GetFontMap()[Console::kFontName] = font;
    return *font;
}

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override { g_controlHeld = false; }
    // Clearing the map keeps a font registered by one test from letting the next test's console
    // slide open.
    void TearDown() override { vrk::GetFontMap().clear(); }

    std::unique_ptr<Console> MakeConsole()
    {
        auto console = std::make_unique<Console>();
        // Control is read through g_controlHeld, so the scroll cases can decide whether the Page
        // keys act as with control held.
        console->SetControlKeyTest(ControlHeld);
        return console;
    }
    // Registers the font and slides the panel fully open (640 units at 1280 per second).
    std::unique_ptr<Console> MakeOpenConsole()
    {
        RegisterConsoleFont();
        auto console = MakeConsole();
        // The backtick starts the slide at 1280 units per second. Draw(0.5) then moves the panel
        // 640 units, its full height, which at a line height of 16 gives 40 visible lines.
        console->OnChar('`');
        console->Draw(0.5f);
        return console;
    }
    static void Type(Console& console, const std::string& text)
    {
        // The cast makes bytes above 0x7F arrive as 128 to 255 rather than as negative values.
        for (const char c : text) console.OnChar(static_cast<unsigned char>(c));
    }
    static void AddText(Console& console, const char* text)
    {
        // The text goes in as the argument to "%s", so a '%' inside it is never read as a
        // placeholder.
        console.AddLine("%s", FormatArg::FromText(text), FormatArg::Empty());
    }

    // Each test gets its own empty static folder, so there is no command file unless the test
    // writes one.
    TempStaticPath static_;
};

// --- Collecting lines ---

struct SplitCase {
    const char* name;
    std::vector<const char*> pieces;
    Lines lines;
};
// PrintTo lets gtest name the case in its messages instead of dumping the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
class ConsoleSplitTest : public ConsoleTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(ConsoleSplitTest, AddLine_SplitsAtLineEndsAndJoinsUnfinishedLines)
{
    auto console = MakeConsole();
    int32_t count = 0;
    // Only the last return value is kept, and it must equal the total line count. For
    // {"ab","c","\n","d\n"}, "ab" starts an unfinished line, "c" and "\n" extend and end it, and
    // "d\n" adds a second line, so the count is 2.
    for (const char* piece : GetParam().pieces) count = console->AddLine("%s", FormatArg::FromText(piece), FormatArg::Empty());
    EXPECT_EQ(console->Lines(), GetParam().lines);
    EXPECT_EQ(count, static_cast<int32_t>(GetParam().lines.size()));
    EXPECT_EQ(console->TotalLines(), count);
    // After adding, the scroll position equals the line count, which is the newest line.
    EXPECT_EQ(console->ScrollPosition(), count);
}

// A lone '\r' ends a line, so "\r\n" ends two lines with an empty one between them. An empty piece
// adds no line at all.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConsoleSplitTest,
    ::testing::Values(SplitCase{"TwoEndedLines", {"a\nb\n"}, {"a", "b"}},
                      SplitCase{"UnfinishedStaysLast", {"a\nb"}, {"a", "b"}},
                      SplitCase{"UnfinishedExtended", {"ab", "cd\nef"}, {"abcd", "ef"}},
                      SplitCase{"UnfinishedEndedLater", {"ab", "c", "\n", "d\n"}, {"abc", "d"}},
                      SplitCase{"CarriageReturnEndsALine", {"x\ry\n"}, {"x", "y"}},
                      SplitCase{"CrLfGivesAnEmptyLine", {"x\r\ny\n"}, {"x", "", "y"}},
                      SplitCase{"EmptyLinesKept", {"\n\n"}, {"", ""}},
                      SplitCase{"NothingAdded", {""}, {}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST_F(ConsoleTest, AddLine_FillsPlaceholdersOnceAndKeepsArgumentTextAsIs)
{
    auto console = MakeConsole();
    // The format's "%s" and "%d" are filled once. The argument text "%d%s%n" is copied as it is
    // and not formatted again.
    console->AddLine("%s=%d\n", FormatArg::FromText("%d%s%n"), FormatArg::FromInt(7));
    EXPECT_EQ(console->Lines(), (Lines{"%d%s%n=7"}));
    // A null format adds nothing, so the total stays at one.
    console->AddLine(nullptr, FormatArg::Empty(), FormatArg::Empty());
    EXPECT_EQ(console->TotalLines(), 1);
}

TEST_F(ConsoleTest, AddLine_TakesLogEntriesWithSenderAndColourCodes)
{
    test::TempAppPath app;
    vrk::Logger logger;
    auto owned = MakeConsole();
    Console* console = owned.get();
    // The logger now owns the console, and the raw pointer is used only while the logger is alive.
    logger.SetConsole(std::move(owned));
    vrk::LogWrite("cGame", "^5", "Widget with name '%s' not found.", FormatArg::FromText("menu"));
    vrk::LogPlain("partial ");
    vrk::LogPlain("line\n");
    // A log entry gains its sender wrapped in colour codes before its own colour and text. The two
    // plain pieces join into one line because the first has no line end.
    EXPECT_EQ(console->Lines(), (Lines{"^7cGame^6: ^5Widget with name 'menu' not found.", "partial line"}));
}

TEST_F(ConsoleTest, AddLine_ResetsTheScrollPositionToTheNewestLine)
{
    auto console = MakeOpenConsole();
    for (int i = 0; i < 100; ++i) AddText(*console, "line\n");
    // With 100 lines the position starts at 100, and one PageUp moves it by one line.
    console->OnKey(vk::kPageUp);
    ASSERT_EQ(console->ScrollPosition(), 99);
    AddText(*console, "more\n");
    // Adding a line sets the position to the new total, 101, rather than keeping the scrolled
    // position.
    EXPECT_EQ(console->ScrollPosition(), 101);
}

// --- Command file ---

struct CommandFileCase {
    const char* name;
    std::string bytes;
    Lines commands;
};
void PrintTo(const CommandFileCase& c, std::ostream* os) { *os << c.name; }
class ConsoleCommandFileTest : public ConsoleTest, public ::testing::WithParamInterface<CommandFileCase> {};

TEST_P(ConsoleCommandFileTest, Constructor_ReadsCommandsFromStaticConf)
{
    // The file is written before the console exists because the constructor is what reads it.
    static_.WriteCommands(GetParam().bytes);
    auto console = MakeConsole();
    EXPECT_EQ(console->Commands(), GetParam().commands);
    // The history index starts one past the last command, so the first Up gives the newest
    // command.
    EXPECT_EQ(console->HistoryIndex(), static_cast<int32_t>(GetParam().commands.size()));
}

// The cases show that CRLF ends are dropped and blank lines skipped, that a UTF-8 signature is
// skipped, and that UTF-16 little-endian text with its byte-order mark is read. The explicit
// length 8 keeps the embedded zero bytes in the string.
INSTANTIATE_TEST_SUITE_P(
    Files, ConsoleCommandFileTest,
    ::testing::Values(
        CommandFileCase{"LineFeeds", "setLevel(1)\ngod()\n", {"setLevel(1)", "god()"}},
        CommandFileCase{"CrLfEndsDropped", "a()\r\nb()\r\n\r\n", {"a()", "b()"}},
        CommandFileCase{"Utf8SignatureSkipped", "\xEF\xBB\xBFone\ntwo", {"one", "two"}},
        CommandFileCase{"Utf16LittleEndian", std::string("\xFF\xFEx\0\n\0y\0", 8), {"x", "y"}},
        CommandFileCase{"EmptyFile", "", {}}),
    [](const ::testing::TestParamInfo<CommandFileCase>& info) { return std::string(info.param.name); });

TEST_F(ConsoleTest, Constructor_WithoutCommandFileHasNoCommands)
{
    auto console = MakeConsole();
    EXPECT_TRUE(console->Commands().empty());
    EXPECT_EQ(console->HistoryIndex(), 0);
    EXPECT_FALSE(console->IsOpen());
}

// --- Sliding ---

TEST_F(ConsoleTest, Backtick_OpensReversesAndClosesThePanel)
{
    RegisterConsoleFont();
    auto console = MakeConsole();
    EXPECT_TRUE(console->OnChar('`'));
    // Draw(0.25) at 1280 units per second opens 320 units, and 320 / 16 gives 20 visible lines.
    EXPECT_FLOAT_EQ(console->SlideSpeed(), 1280.0f);
    console->Draw(0.25f);
    EXPECT_FLOAT_EQ(console->OpenHeight(), 320.0f);
    EXPECT_EQ(console->VisibleLines(), 20);
    console->OnChar('`');  // halfway: the slide turns back
    EXPECT_FLOAT_EQ(console->SlideSpeed(), -1280.0f);
    // Going down at -1280 for one second would pass zero from 320, so the height clamps at 0 and
    // the slide stops.
    console->Draw(1.0f);
    EXPECT_FLOAT_EQ(console->OpenHeight(), 0.0f);
    EXPECT_FLOAT_EQ(console->SlideSpeed(), 0.0f);

    console->OnChar('`');
    // Going up for two seconds would overshoot, so the height clamps at the full 640 and the speed
    // drops to zero.
    console->Draw(2.0f);
    EXPECT_FLOAT_EQ(console->OpenHeight(), 640.0f);
    EXPECT_FLOAT_EQ(console->SlideSpeed(), 0.0f);
    EXPECT_EQ(console->VisibleLines(), 40);
    console->OnChar('`');
    EXPECT_FLOAT_EQ(console->SlideSpeed(), -1280.0f);
}

TEST_F(ConsoleTest, Draw_WithoutFontNeitherSlidesNorOpens)
{
    auto console = MakeConsole();
    console->OnChar('`');
    console->Draw(1.0f);
    EXPECT_FALSE(console->IsOpen());
}

TEST_F(ConsoleTest, Closed_KeysAndCharactersOtherThanBacktickAreNotConsumed)
{
    RegisterConsoleFont();
    auto console = MakeConsole();
    EXPECT_FALSE(console->OnChar('a'));
    // A closed console returns false here, so these keys and characters are left for the game.
    EXPECT_FALSE(console->OnKey(vk::kReturn));
    EXPECT_TRUE(console->Input().empty());
}

// --- Typing and editing ---

TEST_F(ConsoleTest, OnChar_TypesOnlyCharactersTheFontHas)
{
    vrk::cFont& font = RegisterConsoleFont();
    // The glyph is given as the UTF-8 bytes of U+00E9, which is what makes OnChar(0xE9) typeable.
    font.AddGlyph("\xC3\xA9", 0, 0, 0, 0, 1.0f, 10.0f, 8.0f);  // e acute
    auto console = MakeConsole();
    console->OnChar('`');
    console->Draw(0.5f);
    EXPECT_TRUE(console->OnChar('a'));
    EXPECT_TRUE(console->OnChar(0xE9));
    // Characters that are rejected still return true: the open console consumes them but does not
    // type them.
    EXPECT_TRUE(console->OnChar(0x416));    // no glyph
    EXPECT_TRUE(console->OnChar(0xD800));   // lone surrogate
    EXPECT_TRUE(console->OnChar(0x1F600));  // beyond 16 bits
    EXPECT_TRUE(console->OnChar('\t'));
    EXPECT_EQ(console->Input(), "a\xC3\xA9");
    // The cursor counts code points, 2 here, though the input holds 3 bytes.
    EXPECT_EQ(console->Cursor(), 2);
}

TEST_F(ConsoleTest, EditingKeys_MoveAndDeleteByCodePoint)
{
    vrk::cFont& font = RegisterConsoleFont();
    font.AddGlyph("\xC3\xA9", 0, 0, 0, 0, 1.0f, 10.0f, 8.0f);
    auto console = MakeConsole();
    console->OnChar('`');
    console->Draw(0.5f);
    Type(*console, "ab");
    console->OnChar(0xE9);
    // Trace: Left moves the cursor from 4 to 3, and Back then removes the code point before it, é,
    // leaving "abc" with the cursor at 2.
    Type(*console, "c");  // "abéc", cursor 4
    EXPECT_TRUE(console->OnKey(vk::kLeft));
    console->OnKey(vk::kBack);  // removes é
    EXPECT_EQ(console->Input(), "abc");
    EXPECT_EQ(console->Cursor(), 2);
    console->OnKey(vk::kHome);
    Type(*console, "x");
    EXPECT_EQ(console->Input(), "xabc");
    console->OnKey(vk::kDelete);
    EXPECT_EQ(console->Input(), "xbc");
    console->OnKey(vk::kEnd);
    EXPECT_EQ(console->Cursor(), 3);
    console->OnKey(vk::kDelete);  // at the end: nothing
    console->OnKey(vk::kRight);   // at the end: stays
    EXPECT_EQ(console->Cursor(), 3);
    console->OnKey(vk::kHome);
    console->OnKey(vk::kBack);  // at the start: nothing
    console->OnKey(vk::kLeft);
    EXPECT_EQ(console->Input(), "xbc");
    EXPECT_EQ(console->Cursor(), 0);
    EXPECT_TRUE(console->OnKey(vk::kF1));  // any key is consumed while open
}

TEST_F(ConsoleTest, EditingKeys_SurviveInvalidUtf8FromTheCommandFile)
{
    static_.WriteCommands("go\xFF\xC3(\x80)\n");
    auto console = MakeOpenConsole();
    // Tab with an empty input takes the last command, the only one in this file.
    console->OnKey(vk::kTab);
    ASSERT_EQ(console->Input(), "go\xFF\xC3(\x80)");
    // Trace of the edits: Back removes ')' (cursor 6), two Lefts go to 4, Back removes the lone
    // \xC3 (cursor 3), and Delete removes '(', which leaves four code points.
    EXPECT_EQ(console->Cursor(), 7);  // every bad byte counts as one code point
    console->OnKey(vk::kBack);
    console->OnKey(vk::kLeft);
    console->OnKey(vk::kLeft);
    console->OnKey(vk::kBack);
    console->OnKey(vk::kDelete);
    EXPECT_EQ(console->Input(), "go\xFF\x80");
    EXPECT_EQ(console->Cursor(), 3);
    console->OnKey(vk::kEnd);
    EXPECT_EQ(console->Cursor(), 4);
}

// --- Completion and history ---

TEST_F(ConsoleTest, Tab_TakesTheLatestCommandBeginningWithTheInput)
{
    static_.WriteCommands("setLevel(1)\ngod()\nsetLevel(2)\nshowFps()\n");
    auto console = MakeOpenConsole();
    // "set" begins both setLevel commands, and the later one wins. The cursor ends at its length,
    // 11.
    Type(*console, "set");
    console->OnKey(vk::kTab);
    EXPECT_EQ(console->Input(), "setLevel(2)");
    EXPECT_EQ(console->Cursor(), 11);

    console->OnKey(vk::kEnd);
    Type(*console, "x");
    console->OnKey(vk::kTab);  // nothing begins with it: unchanged
    EXPECT_EQ(console->Input(), "setLevel(2)x");

    console->OnKey(vk::kHome);
    // Starting at Home, twelve Deletes remove all twelve code points of "setLevel(2)x".
    for (int i = 0; i < 12; ++i) console->OnKey(vk::kDelete);
    console->OnKey(vk::kTab);  // an empty input takes the last command
    EXPECT_EQ(console->Input(), "showFps()");
}

TEST_F(ConsoleTest, History_WalksUpAndDownThroughTheCommands)
{
    static_.WriteCommands("first\nsecond\n");
    auto console = MakeOpenConsole();
    // The index already equals the command count, 2, so Down leaves it there and keeps the input
    // empty.
    console->OnKey(vk::kDown);  // already past the last
    EXPECT_EQ(console->HistoryIndex(), 2);
    EXPECT_EQ(console->Input(), "");
    console->OnKey(vk::kUp);
    EXPECT_EQ(console->Input(), "second");
    EXPECT_EQ(console->Cursor(), 6);
    console->OnKey(vk::kUp);
    console->OnKey(vk::kUp);  // stays at the first
    EXPECT_EQ(console->Input(), "first");
    EXPECT_EQ(console->HistoryIndex(), 0);
    console->OnKey(vk::kDown);
    EXPECT_EQ(console->Input(), "second");
    // Going Down past the last command returns to the index after it and clears the input and
    // cursor.
    console->OnKey(vk::kDown);
    EXPECT_EQ(console->Input(), "");
    EXPECT_EQ(console->Cursor(), 0);
}

TEST_F(ConsoleTest, History_UpWithoutCommandsKeepsTheInput)
{
    auto console = MakeOpenConsole();
    Type(*console, "abc");
    console->OnKey(vk::kHome);
    // With no commands, Up keeps the text but still moves the cursor from 0 to the end, 3.
    console->OnKey(vk::kUp);
    EXPECT_EQ(console->Input(), "abc");
    EXPECT_EQ(console->Cursor(), 3);
}

// --- Running commands ---

class ConsoleScriptTest : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        // The script host must exist before Execute or Return can run Lua. CreateScript is
        // expected to return 1 here.
        ASSERT_EQ(vrk::CreateScript(), 1);
        auto owned = MakeOpenConsole();
        console_ = owned.get();
        // Handing the console to the logger lets Lua print output and script errors reach its
        // lines.
        logger_.SetConsole(std::move(owned));
    }
    void TearDown() override
    {
        // The script is destroyed before the base class clears the fonts. logger_ and its console
        // go only after TearDown, when the members are destroyed.
        vrk::DestroyScript();
        ConsoleTest::TearDown();
    }
    bool Logged(const std::string& piece) const
    {
        // Logged checks every console line for the piece as a substring.
        for (const std::string& line : console_->Lines()) {
            if (line.find(piece) != std::string::npos) return true;
        }
        return false;
    }
    void Enter(const std::string& text)
    {
        Type(*console_, text);
        console_->OnKey(vk::kReturn);
    }

    test::TempAppPath app_;
    vrk::Logger logger_;
    Console* console_ = nullptr;
};

TEST_F(ConsoleScriptTest, Execute_ReportsWhetherTheLuaRan)
{
    EXPECT_TRUE(console_->Execute("answer = 42"));
    EXPECT_EQ(test::LuaGlobalNumber("answer"), 42.0);
    // A syntax error and a runtime error both return false, and the runtime error's message is
    // logged. answer stays 42 because neither statement assigned it.
    EXPECT_FALSE(console_->Execute("answer = = 1"));
    EXPECT_FALSE(console_->Execute("error('boom')"));
    EXPECT_TRUE(Logged("boom"));
    EXPECT_EQ(test::LuaGlobalNumber("answer"), 42.0);
}

TEST_F(ConsoleScriptTest, Return_RunsTheInputAndPrintReachesTheConsole)
{
    // Return runs the input, so print output reaches the console, and it leaves the input and
    // cursor empty.
    Enter("print('hello ' .. 6 * 7)");
    EXPECT_TRUE(Logged("hello 42"));
    EXPECT_EQ(console_->Input(), "");
    EXPECT_EQ(console_->Cursor(), 0);
}

TEST_F(ConsoleScriptTest, Return_StoresACommandOnceWhenRepeatedAndKeepsFailedOnes)
{
    Enter("x = 1");
    Enter("x = 1");
    Enter("broken(");
    Enter("x = 1");
    Enter("");
    // An immediate repeat is stored once, a later repeat is stored again, and a command that fails
    // is kept. An empty input stores nothing. The index ends past the last command, at 3.
    EXPECT_EQ(console_->Commands(), (Lines{"x = 1", "broken(", "x = 1"}));
    EXPECT_EQ(console_->HistoryIndex(), 3);
    EXPECT_TRUE(Logged("Invalid buffer: broken("));
}

// --- Scrolling ---

struct ScrollCase {
    const char* name;
    int lines;
    bool control;
    std::vector<int> keys;
    int32_t scroll;
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.name; }
class ConsoleScrollTest : public ConsoleTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ConsoleScrollTest, PageKeys_MoveTheScrollPositionWithinItsBounds)
{
    // Each case adds lines before it sets the control flag, so only the Page keys see it.
    auto console = MakeOpenConsole();  // 40 visible lines
    for (int i = 0; i < GetParam().lines; ++i) AddText(*console, "line\n");
    g_controlHeld = GetParam().control;
    for (const int key : GetParam().keys) console->OnKey(key);
    EXPECT_EQ(console->ScrollPosition(), GetParam().scroll);
}

// From the cases: plain Page keys move one line at a time, the position never goes above the
// total, and with 41 or 100 lines it stops at 39. With 5 lines or none it stays at the total.
INSTANTIATE_TEST_SUITE_P(
    Keys, ConsoleScrollTest,
    ::testing::Values(
        ScrollCase{"UpOneLine", 100, false, {vk::kPageUp, vk::kPageUp}, 98},
        ScrollCase{"UpStopsWhenTheOldestLineShows", 41, false, {vk::kPageUp, vk::kPageUp, vk::kPageUp}, 39},
        ScrollCase{"UpWithFewLinesStaysAtTotal", 5, false, {vk::kPageUp}, 5},
        ScrollCase{"UpWithoutLinesStaysAtZero", 0, false, {vk::kPageUp}, 0},
        ScrollCase{"DownStopsAtTotal", 100, false, {vk::kPageUp, vk::kPageDown, vk::kPageDown}, 100},
        ScrollCase{"ControlUpJumpsToTheOldest", 100, true, {vk::kPageUp}, 39},
        ScrollCase{"ControlUpWithFewLines", 5, true, {vk::kPageUp}, 5},
        ScrollCase{"ControlDownJumpsToTheNewest", 100, true, {vk::kPageUp, vk::kPageDown}, 100}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

// --- Drawing through the recording device ---

class ConsoleDrawTest : public test::NullRenderTest {
protected:
    // The vertices of every recorded draw, in order.
    std::vector<vrk::BatchVertex> DrawnVertices()
    {
        std::vector<vrk::BatchVertex> vertices;
        for (const port::NullDraw& draw : Recorder().draws) {
            // Each draw holds raw bytes. The whole vertices are counted, then copied byte for byte
            // after those of the earlier draws.
            const size_t count = draw.vertices.size() / sizeof(vrk::BatchVertex);
            const size_t first = vertices.size();
            vertices.resize(first + count);
            std::memcpy(vertices.data() + first, draw.vertices.data(), count * sizeof(vrk::BatchVertex));
        }
        return vertices;
    }
    static std::unique_ptr<Console> OpenConsole()
    {
        // No control-key test is set here. The console opens to 640 units as in MakeOpenConsole.
        auto console = std::make_unique<Console>();
        console->OnChar('`');
        console->Draw(0.5f);
        return console;
    }

    TempStaticPath static_;
};

TEST_F(ConsoleDrawTest, Draw_WithoutFontDrawsNothing)
{
    Console console;
    // A line, a backtick and two draws without a font still produce no draw call, and the panel
    // stays closed.
    console.AddLine("text\n", FormatArg::Empty(), FormatArg::Empty());
    console.OnChar('`');
    console.Draw(0.5f);
    console.Draw(0.5f);
    EXPECT_EQ(Recorder().Count("DrawPrimitiveUP"), 0u);
    EXPECT_FALSE(console.IsOpen());
}

TEST_F(ConsoleDrawTest, Draw_ClosedPanelDrawsNothing)
{
    RegisterConsoleFont();
    Console console;
    console.Draw(0.5f);
    // A closed panel records no device calls at all, not only no draws.
    EXPECT_TRUE(Recorder().calls.empty());
}

TEST_F(ConsoleDrawTest, Draw_OpenPanelDrawsBackgroundEdgeInputAndLines)
{
    RegisterConsoleFont();
    auto console = OpenConsole();  // panel from y 128 to 768
    // Clearing the recorder keeps only the calls of the frame under test.
    Recorder().Clear();
    for (int i = 0; i < 3; ++i) console->AddLine("^7cGame^6: %d\n", FormatArg::FromInt(i), FormatArg::Empty());
    console->OnChar('a');
    console->Draw(0.016f);

    const std::vector<vrk::BatchVertex> vertices = DrawnVertices();
    // The first 18 vertices are three quads of six: background, lower edge and scroll bar. The
    // glyph quads follow them.
    ASSERT_GE(vertices.size(), 18u);
    EXPECT_FLOAT_EQ(vertices[0].y, 128.0f);  // background
    EXPECT_EQ(vertices[0].color, 0xDC000000u);
    // The background's far corner is at 768 + 128 = 896.
    EXPECT_FLOAT_EQ(vertices[5].y, 768.0f + 128.0f);
    EXPECT_FLOAT_EQ(vertices[6].y, 127.0f);  // lower edge
    EXPECT_EQ(vertices[6].color, 0xFFFFFF00u);
    EXPECT_FLOAT_EQ(vertices[12].x, 1022.0f);  // scroll bar at the newest line
    EXPECT_FLOAT_EQ(vertices[12].y, 128.0f);
    // ">a", the cursor after one typed cell, and each line's eight glyphs ("cGame: 0", markup skipped).
    const size_t glyphQuads = 2 + 1 + 3 * 8;
    // 2 + 1 + 24 = 27 glyph quads, so the total is 18 + 27 * 6 = 180 vertices.
    EXPECT_EQ(vertices.size(), 18u + glyphQuads * 6u);
    // The cursor quad follows the two prompt quads, at index 18 + 12 = 30.
    const vrk::BatchVertex& cursor = vertices[18 + 2 * 6];
    EXPECT_FLOAT_EQ(cursor.x, 10.0f);
    EXPECT_FLOAT_EQ(cursor.y, 128.0f);
    // The newest line sits just above the input line.
    const vrk::BatchVertex& newest = vertices[18 + 3 * 6];
    // y 144 is the input line's 128 plus the line height of 16.
    EXPECT_FLOAT_EQ(newest.y, 144.0f);
    EXPECT_EQ(newest.color, 0xFFFFFFFFu);  // "^7"
}

TEST_F(ConsoleDrawTest, Draw_PutsTheRenderStateBack)
{
    RegisterConsoleFont();
    auto console = OpenConsole();
    // SetOrtho2D replaces the projection before the draw. The loop below checks that Draw leaves
    // every entry of that projection as it found it.
    render_->SetOrtho2D(false, 800.0f, 600.0f);
    const vrk::Matrix4 projection = render_->projection;
    console->AddLine("line\n", FormatArg::Empty(), FormatArg::Empty());
    console->Draw(0.016f);
    EXPECT_GT(Recorder().Count("DrawPrimitiveUP"), 0u);
    EXPECT_FALSE(render_->blendEnabled);
    EXPECT_FALSE(render_->alphaTestEnabled);
    // The checks expect blending and alpha test off and a viewport width of 0 once Draw is done.
    EXPECT_EQ(render_->viewportRect.width, 0);
    for (int row = 0; row < vrk::Matrix4::kSize; ++row) {
        for (int column = 0; column < vrk::Matrix4::kSize; ++column)
            EXPECT_FLOAT_EQ(render_->projection.At(row, column), projection.At(row, column));
    }
}

TEST_F(ConsoleDrawTest, Draw_LinesLongerThanTheBatchAreDrawnInSeveralFlushes)
{
    RegisterConsoleFont();
    auto console = OpenConsole();
    // Three lines of 20000 glyphs go past what one batch holds, so the test expects more than one
    // DrawPrimitiveUP. Each recorded draw stays under 65536 vertices.
    const std::string longLine(20000, 'x');
    for (int i = 0; i < 3; ++i) console->AddLine("%s\n", FormatArg::FromString(longLine), FormatArg::Empty());
    Recorder().Clear();
    console->Draw(0.016f);
    EXPECT_GT(Recorder().Count("DrawPrimitiveUP"), 1u);
    for (const port::NullDraw& draw : Recorder().draws) EXPECT_LT(draw.vertices.size() / 24, 65536u);
}

TEST_F(ConsoleDrawTest, Draw_FindsAFontRegisteredLater)
{
    Console console;
    console.OnChar('`');
    // Without a font this first Draw neither slides nor opens the panel.
    console.Draw(0.25f);
    EXPECT_FALSE(console.IsOpen());
    RegisterConsoleFont();
    // Once the font is registered, the earlier backtick still applies: this Draw slides the panel
    // 320 units and draws.
    console.Draw(0.25f);
    EXPECT_FLOAT_EQ(console.OpenHeight(), 320.0f);
    EXPECT_GT(Recorder().Count("DrawPrimitiveUP"), 0u);
}

}  // namespace
