-- A source asking one call for a gigabyte: more work than a whole run may do, refused
-- before the call makes anything.
level { name = "rep_too_large", version = 100 }
local s = string.rep("x", 2 ^ 30)
