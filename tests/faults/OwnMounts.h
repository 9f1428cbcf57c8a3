#pragma once

#include "support/TestSupport.h"

#include <QProcess>

namespace test {

struct Outcome {
    int exitCode;
    QByteArray output;
};

/// Runs a command as root of its own user namespace, with mounts of its own that vanish with it. -1 when it did not
/// end in time.
inline Outcome runInOwnMounts(const QStringList &command, int timeoutMs = 4 * kPatienceMs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("unshare", QStringList{"--map-root-user", "--mount"} + command);
    const bool ended = child.waitForFinished(timeoutMs) && child.exitStatus() == QProcess::NormalExit;
    return {ended ? child.exitCode() : -1, child.readAll()};
}

} // namespace test
