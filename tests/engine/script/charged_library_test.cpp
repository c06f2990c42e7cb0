// The library calls whose one call can do much work are charged to the run's budget:
// a loop of them ends at the budget, a single call past it fails as an error the
// script may catch, and every call gives what Lua 5.1's own gives.
#include "engine/script/charged_library.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <csignal>
#include <string>

#include "engine/script/script.h"
#include "engine/script/script_run.h"
#include "port/window/quit_signal.h"
#include "tests/engine/script/script_host_fixture.h"
#include "tests/support/scenario_time_limit.h"
#include "tests/support/temp_folder.h"

namespace {

using vrk::cScript;

using ChargedLibraryTest = test::ScriptHostTest;

struct CostlyLoop {
    const char* setup;
    const char* call;
    // The work one round is charged at the least: the budget holds no more rounds.
    double workPerRound;
};

// Each loop did its rounds in C, where the instruction count saw one call a round:
// a string of nothing made two billion times (some ten seconds a call), a megabyte
// joined, four hundred thousand elements sorted or moved. Each now ends at the
// budget, after no more rounds than the budget holds its work, with the warning
// naming the script; the script's own pcall does not outlast it.
TEST_F(ChargedLibraryTest, LoopsOfCostlyCallsEndAtTheBudgetWithAWarningNamingTheScript)
{
    const test::ScenarioTimeLimit limit("loops of costly library calls", test::kHangLimit);
    const test::ScopedScriptTimeLimit budgetAlone(test::kBudgetTestTimeLimit);
    test::TempFolder folder;
    const std::string big = "local t = {} for i = 1, 400000 do t[i] = 400000 - i end\n";
    const CostlyLoop loops[] = {
        // Made nothing: the round's own instructions (a closure, two calls, a sum) end it.
        {"", "string.rep('', 2147483647)", 5},
        {"", "string.rep('x', 1000000)", 1000000},
        {"local t = {} for i = 1, 1000 do t[i] = ('x'):rep(1000) end\n", "table.concat(t)", 1000000},
        {big.c_str(), "table.sort(t)", 400000},
        {big.c_str(), "table.sort(t, rawequal)", 400000},
        {big.c_str(), "table.insert(t, 1, 0)", 400000},
        {big.c_str(), "table.remove(t, 1) t[#t + 1] = 0", 399999},
        {"local t = {}\n", "table.insert(t, -1000000, 0)", 1000000},
        {big.c_str(), "table.maxn(t)", 400000},
        {big.c_str(), "table.foreachi(t, math.randomseed)", 400000},
        {big.c_str(), "table.foreach(t, math.randomseed)", 400000},
        {"local t = {} for i = 1, 8000 do t[i] = i end\n", "unpack(t)", 8000},
        {"local s = ('1'):rep(1000000)\n", "tonumber(s)", 1000000},
        {"local s = ('x'):rep(1000000)\n", "s:upper() s:sub(2) string.format('%s', s)", 2999999},
        {"local s = ('x'):rep(1000)\n", "s:gsub('x', s)", 1000000},
        {big.c_str(), "collectgarbage()", 1000000 / vrk::kHeldBytesPerCollectionUnit},
    };
    for (const CostlyLoop& loop : loops) {
        SCOPED_TRACE(loop.call);
        lines_.clear();
        const std::string script = folder.Write(
            "conf/cheats.lua", std::string(loop.setup) + "rounds = 0\nwhile true do pcall(function() " + loop.call +
                                   " end) rounds = rounds + 1 end\n");
        EXPECT_EQ(cScript::RunFile(script), LUA_ERRRUN);
        EXPECT_TRUE(LoggedContaining("^5" + script + ": stopped after 10000000 units of work"))
            << testing::PrintToString(lines_);
        EXPECT_TRUE(LoggedContaining("script stopped: work limit reached"));
        EXPECT_LE(test::LuaGlobalNumber("rounds"), vrk::kScriptInstructionBudget / loop.workPerRound);
    }
}

// A call whose work is known to exceed the whole budget does nothing and fails with a
// message that names it; the script catches it and goes on.
TEST_F(ChargedLibraryTest, SingleCallPastTheBudgetFailsWithAMessageTheScriptCatches)
{
    const test::ScenarioTimeLimit limit("single calls past the budget", test::kHangLimit);
    const struct {
        const char* call;
        const char* message;
    } calls[] = {
        {"string.rep('ab', 2147483647)", "string.rep: too much work for one call (4294967294 bytes or elements, "
                                         "more than the 10000000 a script may do in all)"},
        {"('x'):rep(2 ^ 30)", "string.rep: too much work for one call"},
        {"table.insert({}, -2147483647, 1)", "table.insert: too much work for one call"},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(call.call);
        lines_.clear();
        const std::string script = std::string("local ok, message = pcall(function() return ") + call.call +
                                   " end)\ncaught = not ok and message or 'not refused'\nafter = 1\n";
        ASSERT_EQ(cScript::RunBuffer(script), 0) << testing::PrintToString(lines_);
        lua_State* state = vrk::GetLuaState();
        lua_getglobal(state, "caught");
        EXPECT_NE(std::string(lua_tostring(state, -1)).find(call.message), std::string::npos) << lua_tostring(state, -1);
        lua_pop(state, 1);
        EXPECT_EQ(test::LuaGlobalNumber("after"), 1);
    }
}

// What each charged call gives is what Lua 5.1's own gives, errors included; the
// collector's tuning, which would turn every allocation into a full collection, is
// closed, and the old name of gmatch is the bounded matcher too.
TEST_F(ChargedLibraryTest, ChargedCallsGiveWhatLuasOwnGive)
{
    const test::ScenarioTimeLimit limit("charged calls", test::kHangLimit);
    const char* checks[] = {
        "assert(string.rep('ab', 3) == 'ababab' and ('x'):rep(0) == '' and ('x'):rep(-1) == '' and ('').rep('', 5) == '')",
        "assert(('aBc'):upper() == 'ABC' and ('aBc'):lower() == 'abc' and ('abc'):reverse() == 'cba')",
        "assert(('hello'):sub(2, -2) == 'ell' and string.format('%03d|%s', 7, 'x') == '007|x')",
        "local a, b, c = ('abc'):byte(1, -1) assert(a == 97 and c == 99 and ('abc'):byte() == 97)",
        "assert(table.concat({1, 'a', 2}, '-') == '1-a-2' and table.concat({'a', 'b', 'c'}, '', 2, 3) == 'bc')",
        "assert(not pcall(table.concat, {'a', {}, 'b'}))",
        "local t = {3, 1, 2} table.sort(t) assert(t[1] == 1 and t[2] == 2 and t[3] == 3)",
        "local t = {3, 1, 2} table.sort(t, function(a, b) return a > b end) assert(t[1] == 3 and t[3] == 1)",
        "local ok, message = pcall(table.sort, {1, 'x', 2}) assert(not ok and message:find('attempt to compare'))",
        "local t = {'b'} table.insert(t, 'c') table.insert(t, 1, 'a') assert(table.concat(t) == 'abc')",
        "local t = {'a', 'b', 'c'} assert(table.remove(t, 1) == 'a' and table.remove(t) == 'c' and #t == 1)",
        "assert(table.remove({}) == nil and select('#', unpack({1, 2, 3})) == 3 and select('#', unpack({}, 1, 0)) == 0)",
        "assert(table.maxn({1, 2, [10] = 1, [2.5] = 1}) == 10 and table.maxn({}) == 0)",
        "assert(table.foreachi({'a', 'b'}, function(i, v) if v == 'b' then return i end end) == 2)",
        "assert(table.foreach({x = 1}, function(k, v) return k .. v end) == 'x1')",
        "assert(tonumber('0x10') == 16 and tonumber('z', 36) == 35 and tonumber({}) == nil)",
        "assert(type(collectgarbage('count')) == 'number' and collectgarbage() == 0)",
        "assert(not pcall(collectgarbage, 'setpause', 0) and not pcall(collectgarbage, 'setstepmul', 1000000))",
        "assert(not pcall(string.gfind(('a'):rep(30), ('a*'):rep(30) .. 'b')))",
    };
    for (const char* check : checks) {
        SCOPED_TRACE(check);
        lines_.clear();
        EXPECT_EQ(cScript::RunBuffer(check), 0) << testing::PrintToString(lines_);
    }
}

// A quit request stops a loop of costly calls that make nothing (and so ask for no
// memory) at the next call.
TEST_F(ChargedLibraryTest, QuitRequestStopsALoopOfCostlyCallsAtTheNextCall)
{
    const test::ScenarioTimeLimit limit("costly calls after SIGTERM", test::kHangLimit);
    port::InstallQuitSignals();
    lua_register(vrk::GetLuaState(), "raiseTerm", test::RaiseTermCall);
    const int status = cScript::RunBuffer(
        "local t = {} for i = 1, 1000 do t[i] = i end\n"
        "rounds = 0 raiseTerm() while true do table.sort(t, rawequal) rounds = rounds + 1 end");
    port::ClearQuitRequest();
    EXPECT_EQ(status, LUA_ERRRUN);
    EXPECT_TRUE(LoggedContaining("stopped, the game is quitting")) << testing::PrintToString(lines_);
    EXPECT_EQ(test::LuaGlobalNumber("rounds"), 0);
}

}  // namespace
