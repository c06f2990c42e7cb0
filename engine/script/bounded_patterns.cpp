// A pattern matcher with Lua 5.1's pattern language and results, and a count of its
// steps that ends a call before it can hold the game. Lua errors leave these frames
// by a long jump, so nothing here has a destructor.
#include "engine/script/bounded_patterns.h"

#include <lua.hpp>

#include <cctype>
#include <cstddef>
#include <cstring>

#include "engine/script/script_run.h"

namespace vrk {
namespace {

// The pattern language's escape byte, which brings in classes, %b, %f and back-references.
constexpr char kEscape = '%';
// A find whose pattern holds none of these bytes is done as a plain search (FindOrMatch), with the
// same result as matching but without recursion.
constexpr const char* kSpecials = "^$*+?.([%-";
// A capture opened by '(' whose ')' has not been reached yet. Both markers are negative, so no
// real byte length can be taken for either.
constexpr ptrdiff_t kCaptureUnfinished = -1;
// A "()" capture: it pushes its place in the subject as a 1-based number instead of text.
constexpr ptrdiff_t kCapturePosition = -2;
constexpr const char* kTooComplex = "pattern too complex";

// One capture: where it starts in the subject, and either its length in bytes or one of the two
// markers above.
struct Capture {
    const char* init;
    ptrdiff_t length;
};

// The state of one library call. level counts the captures opened so far, open or closed. depth
// counts the nested Match calls. steps is set only by StartState, so it adds up over every start
// position the call tries, while level and depth are reset at each one.
struct MatchState {
    const char* sourceInit;
    const char* sourceEnd;
    lua_State* state;
    int level;
    int depth;
    int64_t steps;
    Capture capture[LUA_MAXCAPTURES];
};

// Lets the ctype functions and the byte comparisons see 0..255 rather than negative values for
// bytes above 127.
unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// The steps count against the call's own limit, whose error a script may catch, and
// against its run's budget, which no pcall outlasts: a loop of searches that each stop
// just short of the limit ends with the run.
void CountSteps(MatchState* ms, int64_t steps)
{
    ms->steps += steps;
    ChargeScriptRun(ms->state, steps);
    // luaL_error never returns: it jumps out through every matcher frame at once.
    if (ms->steps > kPatternStepLimit) {
        luaL_error(ms->state, "%s: more than %d matching steps", kTooComplex, static_cast<int>(kPatternStepLimit));
    }
}

int CheckCapture(MatchState* ms, int index)
{
    // index arrives as the character code of the digit: "%2" gives 1, which is valid only once two
    // captures exist and the second is closed. "%0" gives -1 and fails.
    index -= '1';
    if (index < 0 || index >= ms->level || ms->capture[index].length == kCaptureUnfinished) {
        return luaL_error(ms->state, "invalid capture index");
    }
    return index;
}

// The innermost capture still open, searched from the last opened; a ')' with none open is an
// error.
int CaptureToClose(MatchState* ms)
{
    for (int level = ms->level - 1; level >= 0; --level) {
        if (ms->capture[level].length == kCaptureUnfinished) return level;
    }
    return luaL_error(ms->state, "invalid pattern capture");
}

// The end of one single-byte class: past the letter for "%a", past the ']' for a set, otherwise
// one byte on. Because the loop tests for ']' only after taking a byte, the first byte of a set
// (after any '^') is a member even if it is ']': "[]]" matches ']'.
const char* ClassEnd(MatchState* ms, const char* p)
{
    switch (*p++) {
    case kEscape:
        if (*p == '\0') luaL_error(ms->state, "malformed pattern (ends with '%%')");
        return p + 1;
    case '[':
        if (*p == '^') p++;
        do {
            if (*p == '\0') luaL_error(ms->state, "malformed pattern (missing ']')");
            if (*(p++) == kEscape && *p != '\0') p++;
        } while (*p != ']');
        return p + 1;
    default:
        return p;
    }
}

// A lowercase class letter tests its class and the uppercase one the complement ("%D" is any
// non-digit). A byte that is no class letter, such as '.' in "%.", matches only itself.
bool MatchClass(int c, int classLetter)
{
    bool result = false;
    switch (std::tolower(classLetter)) {
    case 'a': result = std::isalpha(c) != 0; break;
    case 'c': result = std::iscntrl(c) != 0; break;
    case 'd': result = std::isdigit(c) != 0; break;
    case 'l': result = std::islower(c) != 0; break;
    case 'p': result = std::ispunct(c) != 0; break;
    case 's': result = std::isspace(c) != 0; break;
    case 'u': result = std::isupper(c) != 0; break;
    case 'w': result = std::isalnum(c) != 0; break;
    case 'x': result = std::isxdigit(c) != 0; break;
    case 'z': result = c == 0; break;
    default: return classLetter == c;
    }
    return std::islower(classLetter) ? result : !result;
}

// `p` at the '[' of a set, `ec` at its ']'.
bool MatchBracketClass(int c, const char* p, const char* ec)
{
    // found is the answer for a member, and is flipped for a "[^...]" set.
    bool found = true;
    if (*(p + 1) == '^') {
        found = false;
        p++;
    }
    while (++p < ec) {
        if (*p == kEscape) {
            p++;
            if (MatchClass(c, Byte(*p))) return found;
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            p += 2;
            if (Byte(*(p - 2)) <= c && c <= Byte(*p)) return found;
        } else if (Byte(*p) == c) {
            return found;
        }
    }
    return !found;
}

// ep is just past the class, so for a set ep - 1 is its ']'. Callers test that s is before the
// subject's end first.
bool SingleMatch(int c, const char* p, const char* ep)
{
    switch (*p) {
    case '.': return true;
    case kEscape: return MatchClass(c, Byte(*(p + 1)));
    case '[': return MatchBracketClass(c, p, ep - 1);
    default: return Byte(*p) == c;
    }
}

// Declared ahead because the quantifier and capture helpers below call back into it.
const char* Match(MatchState* ms, const char* s, const char* p);

// %bxy with p at x: the subject must begin with x. The result is just past the y that brings the
// nesting back to zero: for %b() on "(a(b))c" it points at 'c'. Close is tested before open, so
// with x equal to y the second one closes. The bytes scanned are charged whether or not a match is
// found.
const char* MatchBalance(MatchState* ms, const char* s, const char* p)
{
    if (*p == '\0' || *(p + 1) == '\0') luaL_error(ms->state, "unbalanced pattern");
    if (s >= ms->sourceEnd || *s != *p) return nullptr;
    const char open = *p;
    const char close = *(p + 1);
    int depth = 1;
    const char* start = s;
    while (++s < ms->sourceEnd) {
        if (*s == close) {
            if (--depth == 0) {
                CountSteps(ms, s - start);
                return s + 1;
            }
        } else if (*s == open) {
            depth++;
        }
    }
    CountSteps(ms, s - start);
    return nullptr;
}

// Greedy repetition: it counts how many bytes in a row match the class, charges that many steps,
// then tries the rest of the pattern after the longest run first, down to none. For '+' the caller
// has already taken one byte.
const char* MaxExpand(MatchState* ms, const char* s, const char* p, const char* ep)
{
    ptrdiff_t count = 0;
    while (s + count < ms->sourceEnd && SingleMatch(Byte(*(s + count)), p, ep)) count++;
    CountSteps(ms, count);
    for (; count >= 0; --count) {
        if (const char* result = Match(ms, s + count, ep + 1)) return result;
    }
    return nullptr;
}

// Lazy repetition: it tries the rest of the pattern first and takes one more byte only when that
// fails. Each try is charged through MatchItems.
const char* MinExpand(MatchState* ms, const char* s, const char* p, const char* ep)
{
    for (;;) {
        if (const char* result = Match(ms, s, ep + 1)) return result;
        if (s < ms->sourceEnd && SingleMatch(Byte(*s), p, ep)) {
            s++;
        } else {
            return nullptr;
        }
    }
}

// On failure the level is put back, so the alternative that is tried next sees the same captures
// as before.
const char* StartCapture(MatchState* ms, const char* s, const char* p, ptrdiff_t what)
{
    const int level = ms->level;
    if (level >= LUA_MAXCAPTURES) luaL_error(ms->state, "too many captures");
    ms->capture[level].init = s;
    ms->capture[level].length = what;
    ms->level = level + 1;
    const char* result = Match(ms, s, p);
    if (result == nullptr) ms->level--;
    return result;
}

// On failure the capture is marked open again, so that a later ')' can still close it.
const char* EndCapture(MatchState* ms, const char* s, const char* p)
{
    const int level = CaptureToClose(ms);
    ms->capture[level].length = s - ms->capture[level].init;
    const char* result = Match(ms, s, p);
    if (result == nullptr) ms->capture[level].length = kCaptureUnfinished;
    return result;
}

const char* MatchCapture(MatchState* ms, const char* s, int index)
{
    index = CheckCapture(ms, index);
    const size_t length = static_cast<size_t>(ms->capture[index].length);
    // The capture's length is charged before comparing, matched or not.
    CountSteps(ms, static_cast<int64_t>(length));
    // The length test keeps memcmp from reading past the end of the subject.
    if (static_cast<size_t>(ms->sourceEnd - s) >= length && std::memcmp(ms->capture[index].init, s, length) == 0) {
        return s + length;
    }
    return nullptr;
}

// One step of the pattern at `p` against the subject at `s`: the end of the match, or
// null. Items that need no backtracking loop here; the others recurse.
const char* MatchItems(MatchState* ms, const char* s, const char* p)
{
    for (;;) {
        // One step for each pattern item tried at a place of the subject, including each retry of
        // the rest of the pattern from the repetition loops.
        CountSteps(ms, 1);
        switch (*p) {
        case '(':
            // "()" takes no subject bytes and records only the place.
            if (*(p + 1) == ')') return StartCapture(ms, s, p + 2, kCapturePosition);
            return StartCapture(ms, s, p + 1, kCaptureUnfinished);
        case ')':
            return EndCapture(ms, s, p + 1);
        case '\0':
            return s;
        case '$':
            // '$' anchors only as the last byte of the pattern; anywhere else it falls through and
            // is matched as a plain byte.
            if (*(p + 1) == '\0') return s == ms->sourceEnd ? s : nullptr;
            break;
        case kEscape:
            // %bxy takes up four pattern bytes.
            if (*(p + 1) == 'b') {
                s = MatchBalance(ms, s, p + 2);
                if (s == nullptr) return nullptr;
                p += 4;
                continue;
            }
            // %f[set] matches the empty string where the byte before is not in the set and the
            // byte at s is. The subject's start and end count as '\0', so %f[%w] matches at the
            // start of "ab".
            if (*(p + 1) == 'f') {
                p += 2;
                if (*p != '[') luaL_error(ms->state, "missing '[' after '%%f' in pattern");
                const char* ep = ClassEnd(ms, p);
                const char previous = s == ms->sourceInit ? '\0' : *(s - 1);
                const char current = s < ms->sourceEnd ? *s : '\0';
                if (MatchBracketClass(Byte(previous), p, ep - 1) || !MatchBracketClass(Byte(current), p, ep - 1)) {
                    return nullptr;
                }
                p = ep;
                continue;
            }
            // A back-reference "%1".."%9"; "%0" also comes here and fails in CheckCapture.
            if (std::isdigit(Byte(*(p + 1)))) {
                s = MatchCapture(ms, s, Byte(*(p + 1)));
                if (s == nullptr) return nullptr;
                p += 2;
                continue;
            }
            // Any other escape, such as %a, is matched below as a single class.
            break;
        default:
            break;
        }
        // A single class with an optional quantifier after it; *ep is that quantifier or the next
        // item.
        const char* ep = ClassEnd(ms, p);
        const bool matched = s < ms->sourceEnd && SingleMatch(Byte(*s), p, ep);
        switch (*ep) {
        // '?' tries the rest of the pattern with one byte taken. Without it, the loop simply goes
        // on, with no recursion.
        case '?':
            if (matched) {
                if (const char* result = Match(ms, s + 1, ep + 1)) return result;
            }
            p = ep + 1;
            continue;
        case '*':
            return MaxExpand(ms, s, p, ep);
        case '+':
            return matched ? MaxExpand(ms, s + 1, p, ep) : nullptr;
        case '-':
            return MinExpand(ms, s, p, ep);
        // No quantifier: exactly one byte must match.
        default:
            if (!matched) return nullptr;
            s++;
            p = ep;
            continue;
        }
    }
}

const char* Match(MatchState* ms, const char* s, const char* p)
{
    // depth bounds the C stack. A long jump out leaves it raised, which is why every caller resets
    // it before each new start.
    if (++ms->depth > kPatternDepthLimit) {
        luaL_error(ms->state, "%s: nested more than %d deep", kTooComplex, kPatternDepthLimit);
    }
    const char* result = MatchItems(ms, s, p);
    ms->depth--;
    return result;
}

// The step count starts at zero once per library call and is never reset after that.
void StartState(MatchState* ms, lua_State* state, const char* source, size_t length)
{
    ms->state = state;
    ms->sourceInit = source;
    ms->sourceEnd = source + length;
    ms->level = 0;
    ms->depth = 0;
    ms->steps = 0;
}

void PushOneCapture(MatchState* ms, int index, const char* s, const char* e)
{
    // An index past the captures taken is allowed only as 0, meaning the whole match s..e when the
    // pattern has no captures.
    if (index >= ms->level) {
        if (index != 0) luaL_error(ms->state, "invalid capture index");
        lua_pushlstring(ms->state, s, static_cast<size_t>(e - s));
        return;
    }
    const ptrdiff_t length = ms->capture[index].length;
    if (length == kCaptureUnfinished) luaL_error(ms->state, "unfinished capture");
    if (length == kCapturePosition) {
        // A position is pushed 1-based, as Lua gives it.
        lua_pushinteger(ms->state, ms->capture[index].init - ms->sourceInit + 1);
    } else {
        lua_pushlstring(ms->state, ms->capture[index].init, static_cast<size_t>(length));
    }
}

int PushCaptures(MatchState* ms, const char* s, const char* e)
{
    // With no captures, a whole match counts as one value. find passes null to push none:
    // find("abc", "b") gives only 2, 2.
    const int levels = (ms->level == 0 && s != nullptr) ? 1 : ms->level;
    luaL_checkstack(ms->state, levels, "too many captures");
    for (int i = 0; i < levels; ++i) PushOneCapture(ms, i, s, e);
    return levels;
}

// Negative positions count from the end: -1 on a length of 5 gives 5, and -10 is clamped to 0.
ptrdiff_t RelativePosition(ptrdiff_t position, size_t length)
{
    if (position < 0) position += static_cast<ptrdiff_t>(length) + 1;
    return position >= 0 ? position : 0;
}

// A plain search, its byte comparisons counted like matching steps, the bytes passed
// over in search of the first one too: else a loop of searches through a long text
// for a byte it lacks would take no step at all.
const char* FindPlain(MatchState* ms, const char* s, size_t length, const char* needle, size_t needleLength)
{
    // An empty needle is found at once, where the search starts.
    if (needleLength == 0) return s;
    if (needleLength > length) return nullptr;
    // The last place where the whole needle still fits.
    const char* last = s + (length - needleLength);
    while (s <= last) {
        const void* first = std::memchr(s, needle[0], static_cast<size_t>(last - s) + 1);
        if (first == nullptr) {
            // The bytes passed over are charged even though the needle's first byte is not among
            // them.
            CountSteps(ms, last - s + 1);
            return nullptr;
        }
        // The bytes skipped plus the needle's length are charged, whether or not the rest of the
        // needle matches.
        CountSteps(ms, static_cast<const char*>(first) - s + static_cast<int64_t>(needleLength));
        s = static_cast<const char*>(first);
        if (std::memcmp(s + 1, needle + 1, needleLength - 1) == 0) return s;
        s++;
    }
    return nullptr;
}

int FindOrMatch(lua_State* state, bool find)
{
    size_t sourceLength = 0;
    size_t patternLength = 0;
    const char* source = luaL_checklstring(state, 1, &sourceLength);
    const char* pattern = luaL_checklstring(state, 2, &patternLength);
    // init becomes 0-based and is clamped to 0..length: 0 gives 0, and 10 on a length of 5 gives
    // 5, where only an empty match can be found.
    ptrdiff_t init = RelativePosition(luaL_optinteger(state, 3, 1), sourceLength) - 1;
    if (init < 0) {
        init = 0;
    } else if (static_cast<size_t>(init) > sourceLength) {
        init = static_cast<ptrdiff_t>(sourceLength);
    }
    MatchState ms;
    StartState(&ms, state, source, sourceLength);
    // The fourth argument asks for a plain search; so does a pattern without special bytes.
    if (find && (lua_toboolean(state, 4) || std::strpbrk(pattern, kSpecials) == nullptr)) {
        const char* found = FindPlain(&ms, source + init, sourceLength - static_cast<size_t>(init), pattern, patternLength);
        if (found != nullptr) {
            lua_pushinteger(state, found - source + 1);
            lua_pushinteger(state, found - source + static_cast<ptrdiff_t>(patternLength));
            return 2;
        }
    } else {
        // Only a leading '^' anchors: the loop then tries the start position alone.
        const bool anchor = *pattern == '^';
        if (anchor) pattern++;
        const char* start = source + init;
        // The start positions run from init up to and including the end, so an empty match at the
        // very end can still be found.
        do {
            ms.level = 0;
            ms.depth = 0;
            if (const char* end = Match(&ms, start, pattern)) {
                if (find) {
                    lua_pushinteger(state, start - source + 1);
                    lua_pushinteger(state, end - source);
                    // find gives the 1-based first and last byte of the match, then any captures.
                    return PushCaptures(&ms, nullptr, nullptr) + 2;
                }
                return PushCaptures(&ms, start, end);
            }
        } while (start++ < ms.sourceEnd && !anchor);
    }
    lua_pushnil(state);
    return 1;
}

int Find(lua_State* state) { return FindOrMatch(state, true); }
int MatchFunction(lua_State* state) { return FindOrMatch(state, false); }

int GmatchNext(lua_State* state)
{
    size_t length = 0;
    // Upvalue 1 is the subject, 2 the pattern, and 3 the 0-based offset where the next search
    // starts.
    const char* source = lua_tolstring(state, lua_upvalueindex(1), &length);
    const char* pattern = lua_tostring(state, lua_upvalueindex(2));
    MatchState ms;
    StartState(&ms, state, source, length);
    for (const char* start = source + static_cast<size_t>(lua_tointeger(state, lua_upvalueindex(3)));
         start <= ms.sourceEnd; start++) {
        ms.level = 0;
        ms.depth = 0;
        if (const char* end = Match(&ms, start, pattern)) {
            // The next search starts where this match ended.
            lua_Integer next = end - source;
            // An empty match moves on by one, or the loop would never end.
            if (end == start) next++;
            lua_pushinteger(state, next);
            lua_replace(state, lua_upvalueindex(3));
            return PushCaptures(&ms, start, end);
        }
    }
    // No results end the generic for loop.
    return 0;
}

int Gmatch(lua_State* state)
{
    luaL_checkstring(state, 1);
    luaL_checkstring(state, 2);
    // The settop drops any extra arguments, so the closure's three upvalues are the subject, the
    // pattern and a starting offset of 0.
    lua_settop(state, 2);
    lua_pushinteger(state, 0);
    lua_pushcclosure(state, GmatchNext, 3);
    return 1;
}

void AddReplacementText(MatchState* ms, luaL_Buffer* buffer, const char* s, const char* e)
{
    size_t length = 0;
    // Index 3 is a string or a number, which lua_tolstring turns into text.
    const char* replacement = lua_tolstring(ms->state, 3, &length);
    for (size_t i = 0; i < length; ++i) {
        if (replacement[i] != kEscape) {
            luaL_addchar(buffer, replacement[i]);
            continue;
        }
        i++;
        // '%' before a byte that is not a digit adds that byte as it is: "%%" gives "%".
        if (!std::isdigit(Byte(replacement[i]))) {
            luaL_addchar(buffer, replacement[i]);
        } else if (replacement[i] == '0') {
            luaL_addlstring(buffer, s, static_cast<size_t>(e - s));
        } else {
            // "%1" with no captures gives the whole match, through PushOneCapture's index 0.
            PushOneCapture(ms, replacement[i] - '1', s, e);
            luaL_addvalue(buffer);
        }
    }
}

void AddReplacement(MatchState* ms, luaL_Buffer* buffer, const char* s, const char* e)
{
    lua_State* state = ms->state;
    // A function gets the captures (or the whole match). A table is indexed by the first capture,
    // or by the whole match when there is none.
    switch (lua_type(state, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING:
        AddReplacementText(ms, buffer, s, e);
        return;
    case LUA_TFUNCTION: {
        lua_pushvalue(state, 3);
        const int count = PushCaptures(ms, s, e);
        lua_call(state, count, 1);
        break;
    }
    case LUA_TTABLE:
        PushOneCapture(ms, 0, s, e);
        lua_gettable(state, 3);
        break;
    default:
        break;
    }
    // nil or false keeps the matched text unchanged; any other value that is not a string or
    // number is an error.
    if (!lua_toboolean(state, -1)) {
        lua_pop(state, 1);
        lua_pushlstring(state, s, static_cast<size_t>(e - s));
    } else if (!lua_isstring(state, -1)) {
        luaL_error(state, "invalid replacement value (a %s)", luaL_typename(state, -1));
    }
    luaL_addvalue(buffer);
}

int Gsub(lua_State* state)
{
    size_t length = 0;
    const char* source = luaL_checklstring(state, 1, &length);
    const char* pattern = luaL_checkstring(state, 2);
    const int replacementType = lua_type(state, 3);
    // length + 1 is enough for a replacement at every position, the empty match at the end
    // included.
    const int most = luaL_optint(state, 4, static_cast<int>(length + 1));
    const bool anchor = *pattern == '^';
    if (anchor) pattern++;
    luaL_argcheck(state,
                  replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING ||
                      replacementType == LUA_TFUNCTION || replacementType == LUA_TTABLE,
                  3, "string/function/table expected");
    luaL_Buffer buffer;
    luaL_buffinit(state, &buffer);
    MatchState ms;
    StartState(&ms, state, source, length);
    int count = 0;
    while (count < most) {
        ms.level = 0;
        ms.depth = 0;
        const char* end = Match(&ms, source, pattern);
        if (end != nullptr) {
            count++;
            AddReplacement(&ms, &buffer, source, end);
        }
        // A non-empty match moves past itself. Otherwise one subject byte is copied through, so
        // empty matches cannot loop: gsub("ab", "x*", "-") gives "-a-b-" and 3.
        if (end != nullptr && end > source) {
            source = end;
        } else if (source < ms.sourceEnd) {
            luaL_addchar(&buffer, *source++);
        } else {
            break;
        }
        // An anchored pattern is tried only at the start.
        if (anchor) break;
    }
    luaL_addlstring(&buffer, source, static_cast<size_t>(ms.sourceEnd - source));
    luaL_pushresult(&buffer);
    // The replacements may make far more bytes than the matching took steps.
    ChargeScriptRun(state, static_cast<int64_t>(lua_objlen(state, -1)));
    lua_pushinteger(state, count);
    return 2;
}

constexpr luaL_Reg kBoundedFunctions[] = {
    {"find", Find},
    {"match", MatchFunction},
    {"gmatch", Gmatch},
    // Lua 5.1's old name of gmatch, still in its string library.
    {"gfind", Gmatch},
    {"gsub", Gsub},
};

}  // namespace

void ReplacePatternFunctions(lua_State* state)
{
    // Each function is set as a field of the table at -2 once it is pushed, so the string table
    // must be on top of the stack, and the stack is left as it was.
    for (const luaL_Reg& function : kBoundedFunctions) {
        lua_pushcfunction(state, function.func);
        lua_setfield(state, -2, function.name);
    }
}

}  // namespace vrk
