-- A source joining a megabyte a round: the level tool must stop it at the script budget.
level { name = "concat_loop", version = 100 }
local parts = {}
for i = 1, 1000 do parts[i] = string.rep("x", 1000) end
while true do pcall(table.concat, parts) end
