// The charged library functions: each reckons the work of its call from its arguments
// (or counts it as it goes, where only the call itself finds out) and hands the call
// on to Lua's own function, kept as upvalue 1. Lua errors leave these frames by a long
// jump, so nothing here has a destructor.
#include "engine/script/charged_library.h"

#include <lua.hpp>

#include <cstdint>
#include <cstring>

#include "engine/script/script_memory.h"
#include "engine/script/script_run.h"

namespace vrk {
namespace {

// Lua's own function (upvalue 1) called with the arguments as given; its results.
int CallLibraryFunction(lua_State* state)
{
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

int64_t LengthOf(lua_State* state, int index) { return static_cast<int64_t>(lua_objlen(state, index)); }

// Lua 5.1's reading of a string position: negative counts from the end.
int64_t StringPosition(lua_Integer position, int64_t length)
{
    return position < 0 ? length + position + 1 : position;
}

// Lua's own loops `count` times even over an empty string, some ten seconds for the
// largest count; that call makes nothing, so it is answered at once.
int Rep(lua_State* state)
{
    size_t length = 0;
    luaL_checklstring(state, 1, &length);
    const int count = luaL_checkint(state, 2);
    if (length == 0 || count <= 0) {
        lua_pushliteral(state, "");
        return 1;
    }
    ChargeLibraryCall(state, "string.rep", static_cast<int64_t>(length) * count);
    return CallLibraryFunction(state);
}

// upper, lower, reverse: a copy of the whole string.
int ChargeStringLength(lua_State* state, const char* call)
{
    size_t length = 0;
    luaL_checklstring(state, 1, &length);
    ChargeLibraryCall(state, call, static_cast<int64_t>(length));
    return CallLibraryFunction(state);
}
int Upper(lua_State* state) { return ChargeStringLength(state, "string.upper"); }
int Lower(lua_State* state) { return ChargeStringLength(state, "string.lower"); }
int Reverse(lua_State* state) { return ChargeStringLength(state, "string.reverse"); }

// sub, format, dump: the bytes of the result, which only the call works out. One such call
// copies at most what the memory limit lets exist.
int ChargeStringResult(lua_State* state)
{
    const int results = CallLibraryFunction(state);
    if (results > 0 && lua_type(state, -results) == LUA_TSTRING) ChargeScriptRun(state, LengthOf(state, -results));
    return results;
}

// Lua's own refuses more values than a C function may push (LUAI_MAXCSTACK).
void ChargeValuesPushed(lua_State* state, const char* call, int64_t first, int64_t last)
{
    const int64_t count = last - first + 1;
    if (count > 0 && count <= LUAI_MAXCSTACK) ChargeLibraryCall(state, call, count);
}

int Byte(lua_State* state)
{
    size_t length = 0;
    luaL_checklstring(state, 1, &length);
    const auto size = static_cast<int64_t>(length);
    int64_t first = StringPosition(luaL_optinteger(state, 2, 1), size);
    int64_t last = StringPosition(luaL_optinteger(state, 3, static_cast<lua_Integer>(first)), size);
    if (first <= 0) first = 1;
    if (last > size) last = size;
    ChargeValuesPushed(state, "string.byte", first, last);
    return CallLibraryFunction(state);
}

int Unpack(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    const int first = luaL_optint(state, 2, 1);
    const int last = lua_isnoneornil(state, 3) ? static_cast<int>(lua_objlen(state, 1)) : luaL_checkint(state, 3);
    ChargeValuesPushed(state, "unpack", first, last);
    return CallLibraryFunction(state);
}

// A number's text is read to its end.
int ToNumber(lua_State* state)
{
    if (lua_type(state, 1) == LUA_TSTRING) ChargeLibraryCall(state, "tonumber", LengthOf(state, 1));
    return CallLibraryFunction(state);
}

// Lua's own print (where the host keeps it, as the level tool does) writes out every
// string it is given.
int Print(lua_State* state)
{
    int64_t bytes = 0;
    for (int index = 1; index <= lua_gettop(state); ++index) {
        if (lua_type(state, index) == LUA_TSTRING) bytes += LengthOf(state, index);
    }
    ChargeLibraryCall(state, "print", bytes);
    return CallLibraryFunction(state);
}

// A full collection visits every object the state holds. The tuning options are
// closed: a pause of 0 with a large step would make every allocation a full
// collection, work no instruction count sees.
int CollectGarbage(lua_State* state)
{
    const char* option = luaL_optstring(state, 1, "collect");
    if (std::strcmp(option, "setpause") == 0 || std::strcmp(option, "setstepmul") == 0) {
        return luaL_error(state, "collectgarbage: option '%s' is not open to scripts", option);
    }
    if (std::strcmp(option, "collect") == 0 || std::strcmp(option, "step") == 0) {
        ChargeLibraryCall(state, "collectgarbage",
                          static_cast<int64_t>(ScriptMemoryUsed(state) / kHeldBytesPerCollectionUnit));
    }
    return CallLibraryFunction(state);
}

// Every element joined, and the bytes of the result: the elements are read first, up
// to the first that Lua's own concat refuses, where it fails.
int Concat(lua_State* state)
{
    size_t separatorLength = 0;
    luaL_optlstring(state, 2, "", &separatorLength);
    luaL_checktype(state, 1, LUA_TTABLE);
    const int first = luaL_optint(state, 3, 1);
    const int last = luaL_opt(state, luaL_checkint, 4, static_cast<int>(lua_objlen(state, 1)));
    int64_t work = 0;
    for (int64_t index = first; index <= last; ++index) {
        lua_rawgeti(state, 1, static_cast<int>(index));
        const bool joinable = lua_isstring(state, -1) != 0;
        if (joinable) work += 1 + LengthOf(state, -1) + static_cast<int64_t>(separatorLength);
        lua_pop(state, 1);
        if (!joinable) break;
    }
    ChargeLibraryCall(state, "table.concat", work);
    return CallLibraryFunction(state);
}

// insert at a position moves every element from there to the end up by one; Lua's own
// takes a position past the end as the new end, and one far below 1 as a start of
// billions of moves.
int Insert(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    if (lua_gettop(state) == 3) {
        const int64_t end = static_cast<int64_t>(lua_objlen(state, 1)) + 1;
        const int64_t position = luaL_checkint(state, 2);
        if (position < end) ChargeLibraryCall(state, "table.insert", end - position);
    }
    return CallLibraryFunction(state);
}

// remove moves every element after the position down by one.
int Remove(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    const int64_t end = static_cast<int64_t>(lua_objlen(state, 1));
    if (end > 0) {
        const int64_t position = luaL_optint(state, 2, static_cast<int>(end));
        if (position >= 1 && position <= end) ChargeLibraryCall(state, "table.remove", end - position);
    }
    return CallLibraryFunction(state);
}

// One comparison or callback of a library call: charged, then the script's own
// function (upvalue 1) called, or Lua's `<` where there is none (a sort without a
// comparator).
int CountedCall(lua_State* state)
{
    ChargeScriptRun(state, 1);
    if (lua_isnil(state, lua_upvalueindex(1))) {
        lua_pushboolean(state, lua_lessthan(state, 1, 2));
        return 1;
    }
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

// Lua's own function (upvalue 1) called on the table with the function at index 2
// (or none) counted call by call.
int CallCounting(lua_State* state)
{
    lua_settop(state, 2);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_pushvalue(state, 1);
    lua_pushvalue(state, 2);
    lua_pushcclosure(state, CountedCall, 1);
    lua_call(state, 2, LUA_MULTRET);
    return lua_gettop(state) - 2;
}

// Every element once, and every comparison, whoever compares.
int Sort(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    if (!lua_isnoneornil(state, 2)) luaL_checktype(state, 2, LUA_TFUNCTION);
    ChargeLibraryCall(state, "table.sort", static_cast<int64_t>(lua_objlen(state, 1)));
    return CallCounting(state);
}

int Foreach(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    luaL_checktype(state, 2, LUA_TFUNCTION);
    return CallCounting(state);
}

int Foreachi(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    luaL_checktype(state, 2, LUA_TFUNCTION);
    ChargeLibraryCall(state, "table.foreachi", static_cast<int64_t>(lua_objlen(state, 1)));
    return CallLibraryFunction(state);
}

// Every entry of the table visited, as Lua's own does.
int Maxn(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    lua_Number most = 0;
    lua_pushnil(state);
    while (lua_next(state, 1) != 0) {
        ChargeScriptRun(state, 1);
        lua_pop(state, 1);
        if (lua_type(state, -1) == LUA_TNUMBER && lua_tonumber(state, -1) > most) most = lua_tonumber(state, -1);
    }
    lua_pushnumber(state, most);
    return 1;
}

struct ChargedFunction {
    const char* library;  // null for the base library's globals
    const char* name;
    lua_CFunction function;
};

constexpr ChargedFunction kChargedFunctions[] = {
    {nullptr, "print", Print},
    {nullptr, "unpack", Unpack},
    {nullptr, "tonumber", ToNumber},
    {nullptr, "collectgarbage", CollectGarbage},
    {LUA_STRLIBNAME, "rep", Rep},
    {LUA_STRLIBNAME, "upper", Upper},
    {LUA_STRLIBNAME, "lower", Lower},
    {LUA_STRLIBNAME, "reverse", Reverse},
    {LUA_STRLIBNAME, "sub", ChargeStringResult},
    {LUA_STRLIBNAME, "format", ChargeStringResult},
    {LUA_STRLIBNAME, "dump", ChargeStringResult},
    {LUA_STRLIBNAME, "byte", Byte},
    {LUA_TABLIBNAME, "concat", Concat},
    {LUA_TABLIBNAME, "insert", Insert},
    {LUA_TABLIBNAME, "remove", Remove},
    {LUA_TABLIBNAME, "sort", Sort},
    {LUA_TABLIBNAME, "foreach", Foreach},
    {LUA_TABLIBNAME, "foreachi", Foreachi},
    {LUA_TABLIBNAME, "maxn", Maxn},
};

}  // namespace

void ChargeCostlyLibraryFunctions(lua_State* state)
{
    for (const ChargedFunction& charged : kChargedFunctions) {
        if (charged.library == nullptr) {
            lua_pushvalue(state, LUA_GLOBALSINDEX);
        } else {
            lua_pushstring(state, charged.library);
            lua_rawget(state, LUA_GLOBALSINDEX);
        }
        lua_pushstring(state, charged.name);
        lua_rawget(state, -2);
        lua_pushcclosure(state, charged.function, 1);
        lua_pushstring(state, charged.name);
        lua_insert(state, -2);
        lua_rawset(state, -3);
        lua_pop(state, 1);
    }
}

}  // namespace vrk
