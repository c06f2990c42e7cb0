-- A source making a string of nothing two billion times a round, each round one call
-- of some ten seconds inside the string library: the level tool must stop it at the
-- script budget.
level { name = "rep_loop", version = 100 }
while true do pcall(string.rep, "", 2147483647) end
