// The tracked coroutine.resume and coroutine.wrap: Lua 5.1's, with the resumed
// coroutine entered on the run's list of running states around lua_resume.
#include "engine/script/tracked_coroutines.h"

#include <lua.hpp>

#include "engine/script/script_run.h"

namespace vrk {
namespace {

enum class CoroutineStatus { kRunning, kSuspended, kNormal, kDead };

const char* StatusName(CoroutineStatus status)
{
    switch (status) {
    case CoroutineStatus::kRunning: return "running";
    case CoroutineStatus::kSuspended: return "suspended";
    case CoroutineStatus::kNormal: return "normal";
    case CoroutineStatus::kDead: break;
    }
    return "dead";
}

CoroutineStatus StatusOf(lua_State* state, lua_State* coroutine)
{
    if (state == coroutine) return CoroutineStatus::kRunning;
    switch (lua_status(coroutine)) {
    case LUA_YIELD: return CoroutineStatus::kSuspended;
    case 0: {
        lua_Debug record;
        // Calls under way: it resumed the one that runs now.
        if (lua_getstack(coroutine, 0, &record) > 0) return CoroutineStatus::kNormal;
        return lua_gettop(coroutine) == 0 ? CoroutineStatus::kDead : CoroutineStatus::kSuspended;
    }
    default: return CoroutineStatus::kDead;
    }
}

// Resumes with the top `argumentCount` values of the state: the number of values the
// coroutine gave, moved onto the state, or -1 with its error on the state.
int Resume(lua_State* state, lua_State* coroutine, int argumentCount)
{
    const CoroutineStatus status = StatusOf(state, coroutine);
    if (!lua_checkstack(coroutine, argumentCount)) luaL_error(state, "too many arguments to resume");
    if (status != CoroutineStatus::kSuspended) {
        lua_pushfstring(state, "cannot resume %s coroutine", StatusName(status));
        return -1;
    }
    lua_xmove(state, coroutine, argumentCount);
    lua_setlevel(state, coroutine);
    // lua_resume raises nothing: the coroutine leaves the list whatever it did.
    EnterRunningState(coroutine);
    const int result = lua_resume(coroutine, argumentCount);
    LeaveRunningState();
    if (result == 0 || result == LUA_YIELD) {
        const int valueCount = lua_gettop(coroutine);
        if (!lua_checkstack(state, valueCount + 1)) luaL_error(state, "too many results to resume");
        lua_xmove(coroutine, state, valueCount);
        return valueCount;
    }
    lua_xmove(coroutine, state, 1);
    return -1;
}

int ResumeCall(lua_State* state)
{
    lua_State* coroutine = lua_tothread(state, 1);
    luaL_argcheck(state, coroutine != nullptr, 1, "coroutine expected");
    const int valueCount = Resume(state, coroutine, lua_gettop(state) - 1);
    if (valueCount < 0) {
        lua_pushboolean(state, 0);
        lua_insert(state, -2);
        return 2;
    }
    lua_pushboolean(state, 1);
    lua_insert(state, -(valueCount + 1));
    return valueCount + 1;
}

int WrappedCall(lua_State* state)
{
    lua_State* coroutine = lua_tothread(state, lua_upvalueindex(1));
    const int valueCount = Resume(state, coroutine, lua_gettop(state));
    if (valueCount < 0) {
        if (lua_isstring(state, -1)) {
            luaL_where(state, 1);
            lua_insert(state, -2);
            lua_concat(state, 2);
        }
        return lua_error(state);
    }
    return valueCount;
}

int WrapCall(lua_State* state)
{
    luaL_argcheck(state, lua_isfunction(state, 1) && !lua_iscfunction(state, 1), 1, "Lua function expected");
    lua_State* coroutine = lua_newthread(state);
    lua_pushvalue(state, 1);
    lua_xmove(state, coroutine, 1);
    lua_pushcclosure(state, WrappedCall, 1);
    return 1;
}

}  // namespace

void TrackCoroutines(lua_State* state)
{
    lua_getglobal(state, "coroutine");
    if (lua_istable(state, -1)) {
        lua_pushcfunction(state, ResumeCall);
        lua_setfield(state, -2, "resume");
        lua_pushcfunction(state, WrapCall);
        lua_setfield(state, -2, "wrap");
    }
    lua_pop(state, 1);
}

}  // namespace vrk
