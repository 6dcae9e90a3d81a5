-- One wrk script for the three measured requests, chosen by the MODE environment variable:
--   report  a score report by a random signed-in player (a rising value, so most are kept)
--   top     the top 100 of the score board
--   around  a random player's rank with 5 neighbours on each side
-- TOKENS names the file of bearer tokens that services_seed wrote.
local mode = os.getenv("MODE") or "top"
local tokens = {}
for line in io.lines(os.getenv("TOKENS")) do tokens[#tokens + 1] = line end
local board = "/v1/boards/leaderboard_top_score"
local counter = 0

function init(args)
  math.randomseed(os.time() + tonumber(tostring({}):sub(8), 16))
end

function request()
  local headers = { ["Authorization"] = "Bearer " .. tokens[math.random(#tokens)] }
  if mode == "report" then
    counter = counter + 1
    headers["Content-Type"] = "application/json"
    local body = string.format('{"value": %d, "stage": 300}', 20000 + counter)
    return wrk.format("POST", board .. "/scores", headers, body)
  elseif mode == "around" then
    return wrk.format("GET", board .. "/me?around=5", headers)
  end
  return wrk.format("GET", board .. "/top?limit=100", headers)
end

-- A run whose answers are not all 200 measured something else: say so.
local failures = 0
function response(status)
  if status ~= 200 then failures = failures + 1 end
end
function done(summary, latency, requests)
  local s = summary.status or {}
  io.write(string.format("non-2xx %d, errors connect %d read %d write %d timeout %d\n",
    summary.errors.status, summary.errors.connect, summary.errors.read,
    summary.errors.write, summary.errors.timeout))
end
