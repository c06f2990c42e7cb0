-- A source raising and catching an error of a megabyte a round: the level tool must
-- stop it at its time limit.
level { name = "error_loop", version = 100 }
local s = string.rep("x", 2 ^ 20)
while true do pcall(error, s) end
