// What every HTTP client backend shares: the hub's User-Agent and the one-call download.
#include <algorithm>

#include "hub/foundation/constants.h"
#include "hub/net/http_client.h"

namespace vopa::net {

std::string user_agent() {
    std::string name(APP_NAME);
    std::erase(name, ' ');
    return name + "/" + std::string(APP_VERSION);
}

std::pair<std::string, std::string> download_bytes(const std::string& url, const HttpHeaders& headers,
                                                   std::chrono::milliseconds time_limit,
                                                   std::stop_token stop) {
    HttpResponse response =
        http_get({.url = url, .headers = headers, .time_limit = time_limit, .stop = std::move(stop)});
    return {std::move(response.body), std::move(response.content_type)};
}

}  // namespace vopa::net
