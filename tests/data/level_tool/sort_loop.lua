-- A source sorting a hundred thousand numbers a round in C, with no comparator and
-- with a C one: the level tool must stop it at the script budget.
level { name = "sort_loop", version = 100 }
local numbers = {}
for i = 1, 100000 do numbers[i] = 100000 - i end
while true do
  pcall(table.sort, numbers)
  pcall(table.sort, numbers, rawequal)
end
