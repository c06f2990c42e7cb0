// The script run in progress and its budget of work. A run's work is its Lua
// instructions, which a count hook sees, the steps of the bounded pattern matcher,
// and the work of the library calls whose one call can do much (bytes made, elements
// moved or compared), which all happen inside one C call where no hook reaches: all
// come out of one budget, so that neither a loop that never ends nor a loop of costly
// calls (each one caught by the script's own pcall) can hold the game. Some single
// instructions cost far more than others (a `<` between two huge strings, a table of
// thousands of values), so a run also has a time limit, and the run alarm
// (port/window/run_alarm.h) stops it at its next instruction once that passes or the
// game is asked to quit.
#pragma once
#include <chrono>
#include <cstdint>

struct lua_State;

namespace vrk {

// The most work one run of a script may take, the runs it starts through native
// functions included: some thousand times what the largest run of the game's own
// data takes (the GUI textures' sprite description, some 10,300). A run that
// reaches it fails like any script error, with a warning naming its script.
constexpr int32_t kScriptInstructionBudget = 10000000;
// The processor time one run of a script may take, its nested runs included (time
// the run waits or is not scheduled does not count): some thousand times what the
// game's own scripts take, and some times what a loop that spends the whole budget on
// the slowest common units of work (a sort's comparisons, a pattern's steps) takes in
// a sanitizer build, so that it ends only runs whose instructions each cost much.
constexpr std::chrono::milliseconds kScriptTimeLimit{10000};
// Lua instructions between two looks at the budget. A quit request or the time limit
// does not wait for it: the run alarm makes the next instruction look.
constexpr int kScriptHookInterval = 100;

// Why the script run in progress was stopped.
enum class RunStop { kNone, kBudget, kTime, kQuit };

// The run in progress. Runs nest when a script's native function runs another
// script; the nested runs share the outermost run's budget, so no run can take more
// by starting others.
struct ScriptRun {
    int depth = 0;
    int64_t used = 0;
    RunStop stop = RunStop::kNone;
    // The most work and time an outermost run may take; they outlive the runs.
    int64_t budget = kScriptInstructionBudget;
    std::chrono::milliseconds timeLimit = kScriptTimeLimit;
};

ScriptRun& CurrentRun();

// Set the budget and the time limit of every later run. The game keeps
// kScriptInstructionBudget and kScriptTimeLimit; the level tool, whose sources lay
// whole grounds, gives its runs more.
void SetScriptRunBudget(int64_t budget);
void SetScriptRunTimeLimit(std::chrono::milliseconds limit);

// A run on the state begins and ends (cScript::Call): the outermost one starts the
// budget and arms the run alarm, and each keeps its state on the list of the states
// running, which the alarm stops at their next instruction.
void BeginScriptRun(lua_State* state);
// The run's stop, for its warning; the outermost run's end disarms the alarm.
RunStop EndScriptRun(lua_State* state);

// A coroutine the run resumes, while it runs (tracked_coroutines.h); each Enter is
// followed by one Leave. A state past the list's room is not kept: a coroutine
// nested that deep is stopped by its own count hook, a hundred instructions later.
void EnterRunningState(lua_State* state);
void LeaveRunningState();

// Puts the count hook on the state, at kScriptHookInterval.
void SetCountHook(lua_State* state);

// Adds `work` to the run in progress (nothing outside every run). At the budget, once
// the game is asked to quit or the time limit has passed, or once the run was stopped, it raises the run's stop as
// a Lua error, and every later instruction of the run raises it again, so that
// neither a script's own pcall nor a coroutine can catch it and go on.
void ChargeScriptRun(lua_State* state, int64_t work);

// The work of one library call, known before the call does it: a call that would
// take more than a whole run's budget fails at once with an error naming `call`,
// which the script may catch (it did nothing); any other is charged to the run.
void ChargeLibraryCall(lua_State* state, const char* call, int64_t work);

}  // namespace vrk
