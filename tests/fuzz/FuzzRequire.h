#pragma once
// The fuzzers' invariants: a broken one is a finding, so it aborts with a
// word on what broke.

#include <cstdio>
#include <cstdlib>

inline void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}
