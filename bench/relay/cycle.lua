-- wrk script: the hub's online cycle against the relay (heartbeat, presence, messages since) for USERS
-- registered clients, optionally paced to RATE requests per second over all connections.
-- Environment: USERS (default 1000), SINCE (message id the clients already have), RATE (0 = as fast as
-- possible), CONNECTIONS (wrk's -c, for pacing), MODE=register (heartbeats only, to register users),
-- GZIP (default 1: ask for gzip answers as the hub's libcurl client does; 0: plain answers).

local users = tonumber(os.getenv("USERS") or "1000")
local since = os.getenv("SINCE") or "0"
local rate = tonumber(os.getenv("RATE") or "0")
local connections = tonumber(os.getenv("CONNECTIONS") or "16")
local register_only = os.getenv("MODE") == "register"
local gzip = (os.getenv("GZIP") or "1") ~= "0"

local threads = {}
local thread_count = 0

function setup(thread)
  thread:set("tid", thread_count)
  thread_count = thread_count + 1
  table.insert(threads, thread)
end

function init(args)
  counter = 0
  threads_total = tonumber(os.getenv("WRK_THREADS") or "1")
end

local function auth(user)
  local headers = { ["X-Client-ID"] = "bench-" .. user, ["X-Client-Token"] = "token-" .. user,
                    ["Content-Type"] = "application/json" }
  if gzip then headers["Accept-Encoding"] = "deflate, gzip" end
  return headers
end

function request()
  local step, user
  if register_only then
    step = 0
    user = (tid + threads_total * counter) % users
  else
    step = counter % 3
    user = (tid + threads_total * math.floor(counter / 3)) % users
  end
  counter = counter + 1
  local headers = auth(user)
  if step == 0 then
    local body = '{"name": "Spieler ' .. user .. '", "game": "Bench Game", "join_uri": "", "version": "1.0.0"}'
    return wrk.format("POST", "/heartbeat", headers, body)
  elseif step == 1 then
    return wrk.format("GET", "/presence", headers)
  else
    return wrk.format("GET", "/messages?since=" .. since, headers)
  end
end

function delay()
  if rate <= 0 then return 0 end
  -- Each connection waits its share of the target rate between requests, with jitter, because hubs do
  -- not tick in step with each other.
  return math.random(0, math.floor(2000 * connections / rate))
end

function done(summary, latency, requests)
  local seconds = summary.duration / 1e6
  local errors = summary.errors.connect + summary.errors.read + summary.errors.write +
                 summary.errors.status + summary.errors.timeout
  io.write(string.format("requests/s=%.1f p50=%.2fms p99=%.2fms max=%.2fms requests=%d errors=%d\n",
    summary.requests / seconds, latency:percentile(50) / 1000, latency:percentile(99) / 1000,
    latency.max / 1000, summary.requests, errors))
end
