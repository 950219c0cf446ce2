// The "game" of the phone page's browser test: runs until it is ended (at most five minutes).
#include <chrono>
#include <thread>

int main() {
    std::this_thread::sleep_for(std::chrono::minutes(5));
    return 0;
}
