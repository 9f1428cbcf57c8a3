#pragma once

#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/mount.h>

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

/// Whether this machine lets a process mount file systems of its own.
inline bool canMountOwnDisks()
{
    const QTemporaryDir folder;
    return runInOwnMounts({"mount", "-t", "tmpfs", "tmpfs", folder.path()}).exitCode == 0;
}

/// Runs the tests of this program that the filter names, the disabled ones too, in a child process that may mount
/// what it needs with mountSmallDisk.
inline Outcome runTestsInOwnMounts(const QString &filter)
{
    return runInOwnMounts(
        {QCoreApplication::applicationFilePath(), "--gtest_filter=" + filter, "--gtest_also_run_disabled_tests"});
}

/// A tmpfs over a folder, with options such as "size=1m,nr_inodes=200", until it ends. Only in a test that
/// runTestsInOwnMounts runs.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, const QString &options)
        : m_folder(QFile::encodeName(folder)),
          m_mounted(::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options.toLatin1().constData()) == 0)
    {}
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount(m_folder.constData());
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted;
};

} // namespace test
