// Counts the disk syncs of the benchmark's process: fsync and fdatasync are defined here, counted
// and handed on to the C library's. The dynamic linker finds the program's own definition before
// the library's, so the calls of SQLite's shared library and of Qt land here too. Include it in
// one source file of a benchmark, and export both names from its executable
// (bench/CMakeLists.txt).
#pragma once
#include <dlfcn.h>

#include <atomic>

namespace benchfig {

inline std::atomic<long> Syncs{0};

template <class F>
F Echt(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace benchfig

extern "C" int fdatasync(int fd)
{
    static const auto echt = benchfig::Echt<int (*)(int)>("fdatasync");
    ++benchfig::Syncs;
    return echt(fd);
}

extern "C" int fsync(int fd)
{
    static const auto echt = benchfig::Echt<int (*)(int)>("fsync");
    ++benchfig::Syncs;
    return echt(fd);
}
