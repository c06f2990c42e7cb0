-- A source moving a hundred thousand elements a round, inserting and removing at the
-- front: the level tool must stop it at the script budget.
level { name = "insert_loop", version = 100 }
local items = {}
for i = 1, 100000 do items[i] = i end
while true do
  pcall(table.insert, items, 1, 0)
  pcall(table.remove, items, 1)
end
