#pragma once

// CI (CI=true) installs everything the tests use, so there a test that finds
// a part of the machine missing fails instead of skipping.

#include <cstdlib>
#include <string_view>

inline bool inCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}
