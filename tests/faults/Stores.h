#pragma once

#include "support/Harness.h"

#include <span>

namespace test {

/// Tells a trial's child process where its home is.
inline constexpr const char *kHomeVariable = "HALCYRA_TRIAL_HOME";

/// One kind of stored data, which holds a rising count.
struct Store {
    const char *name;
    /// True when the write was reported as done.
    bool (*write)(Harness &, int count);
    int (*read)(Harness &);
};

/// Settings first.
std::span<const Store> stores();

} // namespace test
