#pragma once

#include <QRandomGenerator>

#include <cstdio>

namespace test {

inline bool isFullTrial()
{
    return qEnvironmentVariableIsSet("HALCYRA_FULL_TRIALS");
}

/// The size of a trial: `full` under scripts/faults, `brief` in the test suite.
inline int trialSize(int brief, int full)
{
    return isFullTrial() ? full : brief;
}

/// The suite always makes the same choices; a full trial makes new ones, and says which.
inline QRandomGenerator trialRandom()
{
    const int fresh = trialSize(1, QRandomGenerator::global()->bounded(1'000'000));
    const int seed = qEnvironmentVariableIsSet("HALCYRA_SEED") ? qEnvironmentVariableIntValue("HALCYRA_SEED") : fresh;
    std::printf("HALCYRA_SEED=%d\n", seed);
    return QRandomGenerator(seed);
}

} // namespace test
