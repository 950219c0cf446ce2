// Serves the files of one folder over HTTP on 127.0.0.1, so the documentation screenshots can show
// cover pictures without the real picture services. Usage: vopa-static-server <folder> <port>
#include <cstdio>
#include <cstdlib>

#include <httplib.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> <port>\n", argv[0]);
        return 2;
    }
    httplib::Server server;
    if (!server.set_mount_point("/", argv[1])) {
        std::fprintf(stderr, "not a folder: %s\n", argv[1]);
        return 1;
    }
    return server.listen("127.0.0.1", std::atoi(argv[2])) ? 0 : 1;
}
