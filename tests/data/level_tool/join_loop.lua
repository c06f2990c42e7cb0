-- A source joining two strings of 16 MB a round, with the `..` of the language rather
-- than a library call: the level tool must stop it at its time limit.
level { name = "join_loop", version = 100 }
local s = string.rep("x", 2 ^ 24)
while true do local joined = s .. s end
