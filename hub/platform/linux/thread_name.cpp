// Thread names through pthread_setname_np.
#include "hub/platform/thread_name.h"

#include <string>

#include <pthread.h>

namespace vopa::platform {

void name_this_thread(std::string_view name) {
    const std::string cut(name.substr(0, 15));
    pthread_setname_np(pthread_self(), cut.c_str());
}

}  // namespace vopa::platform
