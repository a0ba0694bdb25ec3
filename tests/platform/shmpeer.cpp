// Test helper: the other process of the shared-memory tests.
//   shmpeer hold <name>          lock, print "locked", then wait to be killed
//   shmpeer lockonce <name>      lock, print "got", unlock, exit
//   shmpeer increment <name> <n> n times: lock, read the counter at offset 0,
//                                pause, write it back plus one, unlock
//   shmpeer read <name>          attach, print "<size> <first 8 bytes as text>"
#include "peerio.h"
#include "zcsharedmemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

static std::wstring wide(const char* s)
{
    std::wstring w;
    for (; *s; ++s)
        w += wchar_t(static_cast<unsigned char>(*s));
    return w;
}

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const std::string command = argv[1];
    ZcSharedMemory memory(wide(argv[2]).c_str());

    if (command == "hold") {
        if (!memory.lock())
            return 1;
        PeerIo::printLine("locked");
        for (;;)
            ::pause();
    }
    if (command == "lockonce") {
        if (!memory.lock())
            return 1;
        PeerIo::printLine("got");
        return memory.unlock() ? 0 : 1;
    }
    if (command == "increment" && argc == 4) {
        if (!memory.attach())
            return 1;
        const int rounds = std::atoi(argv[3]);
        for (int i = 0; i < rounds; ++i) {
            if (!memory.lock())
                return 1;
            volatile int* counter = static_cast<volatile int*>(memory.data());
            const int value = *counter;
            ::usleep(200);
            *counter = value + 1;
            if (!memory.unlock())
                return 1;
        }
        return 0;
    }
    if (command == "read") {
        if (!memory.attach())
            return 1;
        char text[9] = {};
        std::memcpy(text, memory.data(), 8);
        std::printf("%u %s\n", memory.size(), text);
        return 0;
    }
    return 2;
}
