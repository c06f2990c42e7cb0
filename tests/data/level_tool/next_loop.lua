-- A source asking `next` of a long emptied array a round, each call walking the whole
-- array: the level tool must stop it at its time limit.
level { name = "next_loop", version = 100 }
local t = {}
for i = 1, 200000 do t[i] = i end
for i = 1, 200000 do t[i] = nil end
while true do local key = next(t) end
