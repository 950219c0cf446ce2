// Two hubs' relay links against the real relay on loopback: presence with games, global and private
// messages, blocking, a relay that stops and comes back, and a refused identity.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hub/foundation/data_folder.h"
#include "hub/foundation/settings.h"
#include "hub/online/relay_link.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/platform/linux/openssl_crypto.h"
#include "tests/integration/relay/relay_process.h"
#include "tests/support/manual_window_queue.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait.h"

namespace vopa::online {
namespace {

using namespace std::chrono_literals;

// One hub's side: its own data folder and identity, its settings and the real relay link.
struct HubSide {
    HubSide(const std::string& relay_url, const std::string& name) {
        folder.ensure_exists();
        settings = store.load();
        settings["online_enabled"] = true;
        settings["relay_url"] = relay_url;
        settings["display_name"] = name;
        link = std::make_unique<RelayLink>(
            window, "http://127.0.0.1:1",
            RelayLinkHooks{[this] { return settings; },
                           [this] { return game; },
                           [this](const RelayConnection& connection) { changes.push_back(connection); },
                           [this] { ++user_redraws; },
                           {}});
    }
    ~HubSide() { window->close(); }

    std::string id() const { return settings["client_id"].get<std::string>(); }

    // One tick, its worker's end and the drain that takes its result in.
    void tick() {
        link->tick();
        ASSERT_TRUE(test::wait_until([&] { return !link->tick_in_flight(); }, 30s));
        link->drain();
    }
    void settle() {
        ASSERT_TRUE(test::wait_until([&] { return link->workers_running() == 0; }, 30s));
        link->drain();
    }
    const Json* user(const std::string& user_id) const {
        for (const Json& entry : link->state().online_users) {
            if (entry.value("id", "") == user_id) return &entry;
        }
        return nullptr;
    }
    std::vector<std::string> texts_in(const std::string& target) const {
        std::vector<std::string> texts;
        for (const Json& message : link->state().chat_messages) {
            if (message_in_chat(message, target, id())) texts.push_back(message.value("text", ""));
        }
        return texts;
    }

    test::TempDir temp;
    platform::FakeSecretProtector secrets;
    platform::OpenSslCrypto crypto;
    DataFolder folder{temp / "VopaGameHub", secrets};
    SettingsDefaults defaults;
    SettingsStore store{folder, defaults, crypto};
    Json settings;
    std::string game;
    std::vector<RelayConnection> changes;
    int user_redraws = 0;
    std::shared_ptr<test::ManualWindowQueue> window = std::make_shared<test::ManualWindowQueue>();
    std::unique_ptr<RelayLink> link;
};

const RelayConnection CONNECTED{RelayConnection::State::CONNECTED};
RelayConnection not_connected(RelayProblem problem, long status = 0) {
    return {RelayConnection::State::NOT_CONNECTED, problem, status};
}

struct OnlineRelay : testing::Test {
    test::TempDir relay_dir;
    std::string database = (relay_dir / "relay.sqlite3").string();
    // The online list is built for every request, so one tick sees the heartbeat before it.
    std::unique_ptr<test::RelayProcess> relay =
        std::make_unique<test::RelayProcess>(database, std::vector<std::string>{"--presence-ms", "0"});
    std::string url() const { return "http://127.0.0.1:" + std::to_string(relay->port()) + "/"; }
};

TEST_F(OnlineRelay, TwoHubsSeeEachOtherChatAndBlock) {
    HubSide anna(url(), "Anna");
    HubSide bert(url(), "Bert");
    ASSERT_NE(anna.id(), bert.id());
    anna.game = "Portal 2";
    anna.settings["join_uri"] = "steam://run/620";
    bert.settings["join_uri"] = "steam://run/1";  // no game: the link is not sent

    anna.tick();
    bert.tick();
    anna.tick();
    ASSERT_NE(anna.user(bert.id()), nullptr);
    ASSERT_NE(bert.user(anna.id()), nullptr);
    EXPECT_EQ((*bert.user(anna.id()))["name"], "Anna");
    EXPECT_EQ((*bert.user(anna.id()))["game"], "Portal 2");
    EXPECT_EQ((*bert.user(anna.id()))["join_uri"], "steam://run/620");
    EXPECT_EQ((*anna.user(bert.id()))["game"], "");
    EXPECT_EQ((*anna.user(bert.id()))["join_uri"], "");
    EXPECT_GT(anna.user_redraws, 0);
    EXPECT_EQ(anna.changes, std::vector<RelayConnection>{CONNECTED});

    anna.link->send_chat("Hallo <b>alle</b>", "*");
    anna.settle();
    anna.link->send_chat("nur für dich", bert.id());
    anna.settle();
    bert.tick();
    EXPECT_EQ(bert.texts_in("*"), std::vector<std::string>{"Hallo <b>alle</b>"});
    EXPECT_EQ(bert.texts_in(anna.id()), std::vector<std::string>{"nur für dich"});
    EXPECT_EQ(anna.texts_in(bert.id()), std::vector<std::string>{"nur für dich"});
    EXPECT_EQ(bert.link->state().chat_messages.front()["from_name"], "Anna");

    // Sharing off: the running game is not reported, nor its link.
    anna.settings["share_game"] = false;
    anna.tick();
    bert.tick();
    EXPECT_EQ((*bert.user(anna.id()))["game"], "");
    EXPECT_EQ((*bert.user(anna.id()))["join_uri"], "");

    std::vector<RelayProblem> outcomes;
    auto record = [&](RelayProblem problem, long) { outcomes.push_back(problem); };
    bert.link->block_user(anna.id(), true, record);
    bert.settle();
    anna.link->send_chat("noch da?", "*");
    anna.settle();
    bert.tick();
    anna.tick();
    EXPECT_EQ(bert.user(anna.id()), nullptr);
    EXPECT_EQ(anna.user(bert.id()), nullptr);
    EXPECT_EQ(bert.texts_in("*"), std::vector<std::string>{"Hallo <b>alle</b>"});

    // And undone: they see each other again.
    bert.link->block_user(anna.id(), false, record);
    bert.settle();
    anna.tick();
    bert.tick();
    EXPECT_NE(bert.user(anna.id()), nullptr);
    EXPECT_EQ(outcomes, (std::vector<RelayProblem>{RelayProblem::NONE, RelayProblem::NONE}));
    EXPECT_EQ(bert.changes, std::vector<RelayConnection>{CONNECTED});
}

// A relay that stops: the connection is told once as lost and once as back; what was shown stays, and a
// message sent meanwhile is answered as not sent.
TEST_F(OnlineRelay, AStoppedRelayIsToldOnceAsLostAndOnceAsBack) {
    HubSide anna(url(), "Anna");
    HubSide bert(url(), "Bert");
    bert.tick();
    bert.link->send_chat("erste", "*");
    bert.settle();
    anna.tick();
    ASSERT_NE(anna.user(bert.id()), nullptr);
    const Json users = anna.link->state().online_users;
    const std::size_t messages = anna.link->state().chat_messages.size();
    const int port = relay->port();

    relay.reset();
    anna.tick();
    anna.tick();
    std::vector<RelayProblem> sent;
    anna.link->send_chat("weg?", "*", [&](RelayProblem problem, long) { sent.push_back(problem); });
    anna.settle();
    EXPECT_EQ(sent, std::vector<RelayProblem>{RelayProblem::UNREACHABLE});
    EXPECT_EQ(anna.changes,
              (std::vector<RelayConnection>{CONNECTED, not_connected(RelayProblem::UNREACHABLE)}));
    EXPECT_EQ(anna.link->state().online_users, users);
    EXPECT_EQ(anna.link->state().chat_messages.size(), messages);

    relay = std::make_unique<test::RelayProcess>(
        database, std::vector<std::string>{"--presence-ms", "0", "--port", std::to_string(port)});
    bert.tick();
    bert.link->send_chat("zweite", "*");
    bert.settle();
    anna.tick();
    EXPECT_EQ(anna.changes.size(), 3U);
    EXPECT_EQ(anna.changes.back(), CONNECTED);
    EXPECT_EQ(anna.texts_in("*"), (std::vector<std::string>{"erste", "zweite"}));
}

TEST_F(OnlineRelay, ACopiedIdentityWithAnotherTokenIsRefused) {
    HubSide anna(url(), "Anna");
    anna.tick();
    HubSide copy(url(), "Kopie");
    copy.settings["client_id"] = anna.id();
    copy.link->rebuild_client();
    copy.tick();
    copy.tick();
    EXPECT_EQ(copy.changes, std::vector<RelayConnection>{not_connected(RelayProblem::DENIED, 403)});
}

TEST_F(OnlineRelay, ThePublicRelaySettingFollowsTheRedirectedOrigin) {
    HubSide anna("https://relay.vopa-gamehub.de/", "Anna");
    anna.link = std::make_unique<RelayLink>(
        anna.window, "http://127.0.0.1:" + std::to_string(relay->port()),
        RelayLinkHooks{[&] { return anna.settings; },
                       [] { return ""; },
                       [&](const RelayConnection& connection) { anna.changes.push_back(connection); },
                       {},
                       {}});
    anna.tick();
    EXPECT_EQ(anna.changes, std::vector<RelayConnection>{CONNECTED});
    ASSERT_NE(anna.user(anna.id()), nullptr);
}

}  // namespace
}  // namespace vopa::online
