-- Polls as the phone page does: each connection sends the entity tag of the last state it received
-- and gets 304 while the state is unchanged.
local tag = nil

request = function()
  local headers = {}
  for name, value in pairs(wrk.headers) do headers[name] = value end
  if tag then headers["If-None-Match"] = tag end
  return wrk.format(nil, nil, headers)
end

response = function(status, headers, body)
  if status == 200 and headers["ETag"] then tag = headers["ETag"] end
end

done = function(summary, latency, requests)
  io.write(string.format("answers: %d, errors: connect %d, read %d, status %d, timeout %d\n",
    summary.requests, summary.errors.connect, summary.errors.read, summary.errors.status,
    summary.errors.timeout))
end
