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
            const std::string script = folder.Write("conf/cheats.lua", "before = 1\n" + body + "\n");
            EXPECT_EQ(cScript::RunFile(script), LUA_ERRRUN);
            EXPECT_TRUE(LoggedContaining(script + ": " + kTimeWarning)) << testing::PrintToString(lines_);
            EXPECT_TRUE(LoggedContaining("script stopped: time limit reached"));
            EXPECT_EQ(test::LuaGlobalNumber("before"), 1);
            lines_.clear();
            EXPECT_EQ(cScript::RunBuffer("after = 1"), 0);
            EXPECT_EQ(test::LuaGlobalNumber("after"), 1);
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
        "CALL reached = 1",
        "coroutine.wrap(function() CALL reached = 1 end)()",
        "local co = coroutine.create(function() CALL reached = 1 end) print(coroutine.resume(co)) after = 1",
        "coroutine.wrap(function() coroutine.wrap(function() CALL reached = 1 end)() end)()",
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
            EXPECT_EQ(test::LuaGlobalNumber("reached"), 0);
            // The script that resumed the coroutine does not go on either.
            EXPECT_EQ(test::LuaGlobalNumber("after"), 0);
        }
    }
    // A run that begins after the quit request stops at its first instruction.
    std::raise(SIGTERM);
    EXPECT_EQ(cScript::RunBuffer("reached = 1"), LUA_ERRRUN);
    port::ClearQuitRequest();
    EXPECT_EQ(test::LuaGlobalNumber("reached"), 0);
}

// The coroutine functions the run keeps track of behave as Lua's own.
TEST_F(ScriptRunTest, TrackedCoroutines_ResumeYieldWrapAndFailAsLuaDoes)
{
    EXPECT_EQ(cScript::RunBuffer(
                  "local co = coroutine.create(function(a, b) local c = coroutine.yield(a + b) return c * 2, 'done' end)\n"
                  "local ok, sum = coroutine.resume(co, 1, 2) assert(ok and sum == 3 and coroutine.status(co) == 'suspended')\n"
                  "local ok2, doubled, word = coroutine.resume(co, 5) assert(ok2 and doubled == 10 and word == 'done')\n"
                  "local ok3, dead = coroutine.resume(co) assert(not ok3 and dead == 'cannot resume dead coroutine', dead)\n"
                  "local ok4, message = coroutine.resume(coroutine.create(function() error('inside') end))\n"
                  "assert(not ok4 and message:find('inside'), message)\n"
                  "local self self = coroutine.create(function() return coroutine.resume(self) end)\n"
                  "local _, ok5, running = coroutine.resume(self) assert(not ok5 and running == 'cannot resume running coroutine')\n"
                  "local outer outer = coroutine.create(function()\n"
                  "  return coroutine.resume(coroutine.create(function() return coroutine.resume(outer) end)) end)\n"
                  "local _, _, ok6, normal = coroutine.resume(outer) assert(not ok6 and normal == 'cannot resume normal coroutine')\n"
                  "local counter = coroutine.wrap(function() for i = 1, 3 do coroutine.yield(i) end end)\n"
                  "assert(counter() == 1 and counter() == 2 and counter() == 3)\n"
                  "local wrappedOk, wrappedError = pcall(coroutine.wrap(function() error('wrapped') end))\n"
                  "assert(not wrappedOk and wrappedError:find('wrapped'), wrappedError)\n"
                  "assert(not pcall(coroutine.wrap, print) and not pcall(coroutine.resume, 1))"),
              0)
        << testing::PrintToString(lines_);
}

}  // namespace
