-- A source building a table of 7,900 values from a vararg a round: the level tool
-- must stop it at its time limit.
level { name = "vararg_loop", version = 100 }
local values = {}
for i = 1, 7900 do values[i] = i end
local function build(...) while true do local all = { ... } end end
build(unpack(values))
