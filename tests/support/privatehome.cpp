// Linked into every test program: a test runs only in the private HOME that
// tests/runtest.sh makes, since tests clear and write files in HOME.
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const bool kInPrivateHome = [] {
    const char* home = std::getenv("HOME");
    const char* given = std::getenv("QUILLET_PRIVATE_HOME");
    if (home && given && *given && std::strcmp(home, given) == 0)
        return true;
    std::fputs("This test runs only through tests/runtest.sh, which gives it a private HOME.\n", stderr);
    std::exit(2);
}();

}
