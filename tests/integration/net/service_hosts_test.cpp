// Origins of the outside services and their overrides from the environment.
#include "hub/net/service_hosts.h"

#include <gtest/gtest.h>

#include "hub/net/percent_encoding.h"
#include "hub/platform/fake/fake_environment.h"

namespace vopa::net {
namespace {

TEST(ServiceHosts, NormalizedOrigin) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"https://cdn.example.com/", "https://cdn.example.com"},
        {"HTTP://Example.com", "HTTP://Example.com"},
        {"http://[::1]:9000", "http://[::1]:9000"},
        {"http://host/path", ""},
        {"ftp://host", ""},
        {"host:80", ""},
        {"http://", ""},
        {"http://host:", ""},
        {"http://host:80a", ""},
        {"http://a:1:2", ""},
        {"http://host?x=1", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(normalized_origin(text), expected) << text;
}

TEST(ServiceHosts, EnvironmentRedirectsEachServiceAndExplainsBadValues) {
    platform::FakeEnvironment env({{"VOPA_STEAM_CDN1_URL", "http://127.0.0.1:5001/"},
                                   {"VOPA_STEAM_CDN2_URL", "not a url"},
                                   {"VOPA_STEAMGRIDDB_URL", "http://127.0.0.1:5003"},
                                   {"VOPA_RELAY_URL", "http://127.0.0.1:5004/"},
                                   {"VOPA_STEAM_API_URL", "http://127.0.0.1:5005"},
                                   {"VOPA_CLOUD_RELEASES_URL", "http://127.0.0.1:5006/"}});
    std::vector<std::string> problems;
    const ServiceHosts hosts = ServiceHosts::from_environment(env, problems);
    EXPECT_EQ(hosts.steam_cdn1, "http://127.0.0.1:5001");
    EXPECT_EQ(hosts.steam_cdn2, ServiceHosts{}.steam_cdn2);
    EXPECT_EQ(hosts.steamgriddb, "http://127.0.0.1:5003");
    EXPECT_EQ(hosts.relay, "http://127.0.0.1:5004");
    EXPECT_EQ(hosts.steam_api, "http://127.0.0.1:5005");
    EXPECT_EQ(hosts.cloud_releases, "http://127.0.0.1:5006");
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_NE(problems[0].find("VOPA_STEAM_CDN2_URL"), std::string::npos);
}

TEST(PercentEncoding, KeepsUnreservedAndChosenCharacters) {
    EXPECT_EQ(percent_encode("Half-Life: Opposing Force/2 ~_."), "Half-Life%3A%20Opposing%20Force%2F2%20~_.");
    EXPECT_EQ(percent_encode("AC/DC Rock", "/"), "AC/DC%20Rock");
    EXPECT_EQ(percent_encode("Pokémon?&#", "/"), "Pok%C3%A9mon%3F%26%23");
}

}  // namespace
}  // namespace vopa::net
