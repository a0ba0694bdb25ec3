// The start-up of an executable that makes the children of its path jobs
// itself (the program, and the tests in its place): it serves as its own
// helper when started as one. Linked into those executables alone; one
// without the path jobs has nothing to enter.
extern "C" void quilletEnterPathHelper(int argc, char** argv) __attribute__((weak));

namespace {

// Before anything else of the executable runs.
__attribute__((constructor(101), used)) void enterPathHelper(int argc, char** argv, char**)
{
    if (quilletEnterPathHelper)
        quilletEnterPathHelper(argc, argv);
}

}
