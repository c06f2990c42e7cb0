// The run alarm at work in the script host: a run whose instructions are costly ends
// at its time limit, and the time limit and a quit request stop a running script, or
// a coroutine it resumed, at its very next instruction.
#include "engine/script/script_run.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <csignal>
#include <string>

#include "engine/script/script.h"
#include "port/window/quit_signal.h"
#include "port/window/run_alarm.h"
#include "tests/engine/script/script_host_fixture.h"
#include "tests/support/scenario_time_limit.h"
#include "tests/support/temp_folder.h"

namespace {

using vrk::cScript;

// Short, so that each loop below costs the test little; the loops never end, and
// their budget of work would last minutes.
constexpr std::chrono::milliseconds kShortLimit{300};
constexpr const char* kTimeWarning = "stopped after 0.3 seconds of work, the longest one script may run";

class ScriptRunTest : public test::ScriptHostTest {
protected:
    void SetUp() override
    {
        test::ScriptHostTest::SetUp();
        vrk::SetScriptRunTimeLimit(kShortLimit);
    }
    void TearDown() override
    {
        vrk::SetScriptRunTimeLimit(vrk::kScriptTimeLimit);
        EXPECT_EQ(lua_gettop(vrk::GetLuaState()), 0) << "the host left values on the stack";
        test::ScriptHostTest::TearDown();
    }

    static bool GlobalIsNil(const char* name)
    {
        lua_getglobal(vrk::GetLuaState(), name);
        const bool nil = lua_isnil(vrk::GetLuaState(), -1);
        lua_pop(vrk::GetLuaState(), 1);
        return nil;
    }
};

// Keeps the processor busy inside one native call until the run's time is up (or,
// should the alarm never ring, for a bounded while).
int BurnPastTheLimit(lua_State* /*state*/)
{
    constexpr long kMostRounds = 40000000000L;
    volatile long rounds = 0;
    while (!port::RunAlarmTimeUp() && rounds < kMostRounds) rounds = rounds + 1;
    return 0;
}

// Loops whose every instruction costs far more than most: none reaches the budget
// of work in less than minutes, each ends at the time limit, in the script itself and
// in a coroutine it resumes, and the next script runs as usual.
TEST_F(ScriptRunTest, TimeLimit_EndsLoopsOfCostlyInstructionsAndTheNextRunGoesOn)
{
    const test::ScenarioTimeLimit limit("loops of costly instructions", test::kHangLimit);
    test::TempFolder folder;
    const std::string loops[] = {
        // A `<` between two strings of 16 MB, equal but for their last byte.
        "local s = 'x' for i = 1, 24 do s = s .. s end local t = s .. 'y'\n"
        "while true do local less = s < t end",
        "local s = ('x'):rep(1000000) while true do local joined = s .. s end",
        "local s = ('x'):rep(1000000) while true do pcall(error, s) end",
        // A table of 7,900 values built from a vararg each round.
        "local values = {} for i = 1, 7900 do values[i] = i end\n"
        "local function build(...) while true do local all = {...} end end build(unpack(values))",
        // `next` walks the whole emptied array each round.
        "local t = {} for i = 1, 200000 do t[i] = i end for i = 1, 200000 do t[i] = nil end\n"
        "while true do local key = next(t) end",
    };
    for (const std::string& loop : loops) {
        for (const bool inCoroutine : {false, true}) {
            const std::string body = inCoroutine ? "coroutine.wrap(function()\n" + loop + "\nend)()" : loop;
            SCOPED_TRACE(body);
            lines_.clear();
            const std::string script = folder.Write("conf/cheats.lua", "before = 'set'\n" + body + "\n");
            EXPECT_EQ(cScript::RunFile(script), LUA_ERRRUN);
            EXPECT_TRUE(LoggedContaining(script + ": " + kTimeWarning)) << testing::PrintToString(lines_);
            EXPECT_TRUE(LoggedContaining("script stopped: time limit reached"));
            EXPECT_FALSE(GlobalIsNil("before"));
            lines_.clear();
            EXPECT_EQ(cScript::RunBuffer("after = 'ran'"), 0);
            EXPECT_FALSE(GlobalIsNil("after"));
            EXPECT_TRUE(lines_.empty()) << testing::PrintToString(lines_);
        }
    }
}

// The instruction right after the one in which the time ran out, or the quit request
// came, does not run: not in the script, not in a coroutine it resumed, not in one
// that coroutine resumed.
TEST_F(ScriptRunTest, TimeUpOrQuit_StopsTheRunAtItsVeryNextInstruction)
{
    const test::ScenarioTimeLimit limit("a run stopped at its next instruction", test::kHangLimit);
    port::InstallQuitSignals();
    lua_State* state = vrk::GetLuaState();
    lua_register(state, "burn", BurnPastTheLimit);
    lua_register(state, "raiseTerm", test::RaiseTermCall);
    const std::string places[] = {
        "CALL reached = true",
        "coroutine.wrap(function() CALL reached = true end)()",
        "local co = coroutine.create(function() CALL reached = true end) print(coroutine.resume(co)) after = true",
        "coroutine.wrap(function() coroutine.wrap(function() CALL reached = true end)() end)()",
    };
    for (const std::string& call : {std::string("burn()"), std::string("raiseTerm()")}) {
        for (std::string script : places) {
            script.replace(script.find("CALL"), 4, call);
            SCOPED_TRACE(script);
            lines_.clear();
            const int status = cScript::RunBuffer(script);
            const bool quitRequested = port::QuitRequested();
            port::ClearQuitRequest();
            EXPECT_EQ(status, LUA_ERRRUN);
            EXPECT_EQ(quitRequested, call == "raiseTerm()");
            EXPECT_TRUE(LoggedContaining(call == "burn()" ? kTimeWarning : "stopped, the game is quitting"))
                << testing::PrintToString(lines_);
            EXPECT_TRUE(GlobalIsNil("reached"));
            // The script that resumed the coroutine does not go on either.
            EXPECT_TRUE(GlobalIsNil("after"));
        }
    }
    // A run that begins after the quit request stops at its first instruction.
    std::raise(SIGTERM);
    EXPECT_EQ(cScript::RunBuffer("reached = true"), LUA_ERRRUN);
    port::ClearQuitRequest();
    EXPECT_TRUE(GlobalIsNil("reached"));
}

// The coroutine functions the run keeps track of behave as Lua's own.
TEST_F(ScriptRunTest, TrackedCoroutines_ResumeYieldWrapAndFailAsLuaDoes)
{
    EXPECT_EQ(cScript::RunBuffer(
                  "local co = coroutine.create(function(a, b) local c = coroutine.yield(a + b) return c * 2, 'done' end)\n"
                  "local ok, sum = coroutine.resume(co, 1, 2) assert(ok and sum == 3, 'first resume')\n"
                  "assert(coroutine.status(co) == 'suspended')\n"
                  "local ok2, doubled, word = coroutine.resume(co, 5)\n"
                  "assert(ok2 and doubled == 10 and word == 'done', 'second resume')\n"
                  "local ok3, dead = coroutine.resume(co) assert(not ok3 and dead == 'cannot resume dead coroutine', dead)\n"
                  "local failing = coroutine.create(function() error('inside') end)\n"
                  "local ok4, message = coroutine.resume(failing) assert(not ok4 and message:find('inside'), message)\n"
                  "local self\n"
                  "self = coroutine.create(function() return coroutine.resume(self) end)\n"
                  "local ok5, ok6, running = coroutine.resume(self)\n"
                  "assert(ok5 and not ok6 and running == 'cannot resume running coroutine', running)\n"
                  "local outer\n"
                  "outer = coroutine.create(function() local inner = coroutine.create(function()\n"
                  "  return coroutine.resume(outer) end) return coroutine.resume(inner) end)\n"
                  "local a, b, c, normal = coroutine.resume(outer)\n"
                  "assert(a and b and not c and normal == 'cannot resume normal coroutine', normal)\n"
                  "local counter = coroutine.wrap(function() for i = 1, 3 do coroutine.yield(i) end end)\n"
                  "assert(counter() == 1 and counter() == 2 and counter() == 3)\n"
                  "local wrappedOk, wrappedError = pcall(coroutine.wrap(function() error('wrapped') end))\n"
                  "assert(not wrappedOk and wrappedError:find('wrapped'), wrappedError)\n"
                  "assert(not pcall(coroutine.wrap, print) and not pcall(coroutine.resume, 1))\n"
                  "tracked = true"),
              0)
        << testing::PrintToString(lines_);
    EXPECT_FALSE(GlobalIsNil("tracked"));
}

}  // namespace
