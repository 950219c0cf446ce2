// Stands in for the relay in the Windows release, whose relay program does not build on Windows yet: the
// launcher starts a relay only for a local relay_url, and this one says why there is none.
#include <cstdio>

int main() {
    std::fputs("vopa-relay: the relay does not run on Windows; set relay_url to a relay on another machine\n",
               stderr);
    return 1;
}
