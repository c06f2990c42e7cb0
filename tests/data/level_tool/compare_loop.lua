-- A source comparing two strings of 16 MB a round: each round is one costly
-- instruction, so the level tool must stop it at its time limit, long before the budget.
level { name = "compare_loop", version = 100 }
local s = "x"
for i = 1, 24 do s = s .. s end
local t = s .. "y"
while true do local less = s < t end
