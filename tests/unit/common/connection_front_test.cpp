// The keys servers count clients under, the connection queue's bound and the accepting front's stop.
#include "common/http/connection_front.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/un.h>

#include <gtest/gtest.h>

namespace vopa::http {
namespace {

std::string key_of(const char* ip) {
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (std::strchr(ip, ':') == nullptr) {
        auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
        v4->sin_family = AF_INET;
        v4->sin_port = htons(40000);
        EXPECT_EQ(::inet_pton(AF_INET, ip, &v4->sin_addr), 1) << ip;
        length = sizeof(sockaddr_in);
    } else {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(40000);
        EXPECT_EQ(::inet_pton(AF_INET6, ip, &v6->sin6_addr), 1) << ip;
        length = sizeof(sockaddr_in6);
    }
    return address_key(reinterpret_cast<const sockaddr*>(&storage), length);
}

TEST(AddressKey, IPv4ByAddressAndIPv6ByItsSlash64) {
    const struct {
        const char* ip;
        const char* key;
    } cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"::ffff:203.0.113.7", "203.0.113.7"},  // from a dual-stack socket
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(key_of(c.ip), c.key) << c.ip;

    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    EXPECT_EQ(address_key(reinterpret_cast<const sockaddr*>(&local), sizeof local), "");
    sockaddr_in cut{};
    cut.sin_family = AF_INET;
    EXPECT_EQ(address_key(reinterpret_cast<const sockaddr*>(&cut), sizeof cut - 1), "");
}

TEST(ConnectionTaskQueue, BeyondItsWorkersAndLineATaskRunsAtOnceAsOverflow) {
    ConnectionTaskQueue::Options options;
    options.max_threads = 2;
    options.max_waiting = 1;
    ConnectionTaskQueue queue(options);
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    int overflowed_on_workers = 0;
    const auto held = [&] {
        std::unique_lock lock(mutex);
        overflowed_on_workers += ConnectionTaskQueue::overflowing() ? 1 : 0;
        changed.wait(lock, [&] { return released; });
    };
    for (int i = 0; i < 3; ++i)
        queue.enqueue(held);  // two run, one waits in line

    bool overflowed = false;
    std::thread::id ran_on;
    queue.enqueue([&] {
        overflowed = ConnectionTaskQueue::overflowing();
        ran_on = std::this_thread::get_id();
    });
    EXPECT_TRUE(overflowed);
    EXPECT_EQ(ran_on, std::this_thread::get_id());
    EXPECT_FALSE(ConnectionTaskQueue::overflowing());

    {
        std::lock_guard lock(mutex);
        released = true;
    }
    changed.notify_all();
    queue.shutdown();  // runs the one in line too
    EXPECT_EQ(overflowed_on_workers, 0);
}

}  // namespace
}  // namespace vopa::http
