/*
 * Gives tests their waiting, paths, files and isolation from the machine. `waitFor` drives the
 * event loop between checks, and `settle` builds on it. Paths start from the running program's own
 * location, so the working directory does not matter. The scoped types change the environment, the
 * thread's capabilities or a file's permissions when made and put them back or open them up when
 * destroyed, whereas `isolateProcess` changes the environment for good.
 */
#include "support/TestSupport.h"

#include "host/framework/Host.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/BackgroundJobs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QThread>
#include <QUdpSocket>

#include <archive.h>
#include <archive_entry.h>

#include <cstring>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QVariant &value, std::ostream *out)
{
    QString text;
    QDebug(&text) << value;
    *out << text.toStdString();
}

namespace test {
namespace {

/// Sound goes to a device that plays it into nothing, as alerts would sound on a machine with a loudspeaker.
constexpr char kQuietLoudspeaker[] = "tests/support/quiet-loudspeaker.conf";

void processEvents()
{
    QCoreApplication::processEvents();
    // Outside a running event loop, `processEvents` leaves `deleteLater` requests pending, so they
    // are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString programFolder()
{
    // Works before there is a QApplication, which `isolateProcess` relies on.
    return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).absolutePath();
}

} // namespace

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is checked before the deadline, so it is evaluated at least once, even with a
    // timeout of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        processEvents();
        QThread::msleep(1);
    }
    return true;
}

void settle()
{
    // An event may post another or start a job, so one quiet pass proves nothing.
    constexpr int kQuietPasses = 4;
    int quietPasses = 0;
    const bool settled = waitFor([&quietPasses] {
        // A busy pass starts the count again. Idle passes count 1, 2, 3, 4, 5, and only 5 exceeds
        // the limit, so events are processed four times between the first idle check and the last.
        quietPasses = support::BackgroundJobs::anyBusy() ? 0 : quietPasses + 1;
        return quietPasses > kQuietPasses;
    });
    EXPECT_TRUE(settled) << "background work did not end";
}

QString sourcePath(const QString &relativePath)
{
    QDir folder(programFolder());
    // Climbs from the program's folder to the one that holds the presets file; `cdUp` fails at the
    // root, which ends the search.
    while (!folder.exists("CMakePresets.json") && folder.cdUp()) {
    }
    return QDir::cleanPath(folder.filePath(relativePath));
}

QString dataPath(const QString &relativePath)
{
    return qEnvironmentVariable("HALCYRA_TEST_DATA", sourcePath("../shared/data")) + '/' + relativePath;
}

QString programPath(const QString &name)
{
    return programFolder() + '/' + name;
}

quint16 freeUdpPort()
{
    // Binding without a port lets the system choose one. The socket closes on return, which frees
    // the port for the caller.
    QUdpSocket socket;
    socket.bind();
    return socket.localPort();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const support::WriteResult written = support::writeFile(path, content);
    EXPECT_TRUE(written) << qPrintable(written.error);
}

QByteArray readFile(const QString &path)
{
    // A file that cannot be read and an empty one give the same result here.
    return support::readFile(path).value_or(QByteArray());
}

// Only the pointer to the name is kept, so the name must outlive the object, as a literal does.
ScopedVariable::ScopedVariable(const char *name, const QString &value) : m_name(name), m_previous(qgetenv(name))
{
    qputenv(m_name, value.toLocal8Bit());
}

ScopedVariable::~ScopedVariable()
{
    // Null means that the variable was not set; one set to nothing is empty but not null, and is
    // put back as such.
    if (m_previous.isNull())
        qunsetenv(m_name);
    else
        qputenv(m_name, m_previous);
}

void isolateProcess()
{
    qputenv("XDG_CACHE_HOME", QFile::encodeName(QDir::cleanPath(programFolder() + "/../cache")));
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(sourcePath(kQuietLoudspeaker)));
    host::Host::prepareQt();
}

WithoutPermissionOverride::WithoutPermissionOverride()
{
    // Version 3 of the capability interface uses two structures of three 32-bit words, hence the
    // six words of `m_saved`.
    static_assert(sizeof(m_saved) == 2 * sizeof(__user_cap_data_struct));
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    syscall(SYS_capget, &header, data);
    std::memcpy(m_saved, data, sizeof(m_saved));
    // Either capability alone would let root read a locked file, so both go. Only the effective
    // set is reduced: they stay permitted, which lets the destructor raise them again.
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header, data);
}

// Capabilities belong to a thread, so this must run on the thread that ran the constructor.
WithoutPermissionOverride::~WithoutPermissionOverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    std::memcpy(data, m_saved, sizeof(m_saved));
    syscall(SYS_capset, &header, data);
}

// With a limit of 1 MB, the last case appends 2 << 20 = 2097152 spaces, which is over the limit
// whatever `good` holds. For the damaged case, `section` keeps the wording before "%1": "Bad file:
// %1." gives "Bad file: it is damaged: ".
std::vector<UnreadableFile> unreadableFiles(const QByteArray &good, int limitMb, const QString &wording)
{
    return {
        {good, true, wording.arg("Permission denied")},
        {good.left(good.size() / 2), false, wording.section("%1", 0, 0) + "it is damaged: "},
        {good + QByteArray((limitMb + 1) << 20, ' '), false,
         wording.arg(QString("it is larger than %1 MB").arg(limitMb))},
    };
}

UnreadableOnDisk::UnreadableOnDisk(const QString &path, const QByteArray &content, bool isLocked) : m_path(path)
{
    // Written before it is locked, since the lock takes away write permission too.
    writeFile(path, content);
    QFile::setPermissions(path, isLocked ? QFile::Permissions() : QFile::ReadOwner | QFile::WriteOwner);
    if (isLocked)
        m_asAnyone.emplace();
}

UnreadableOnDisk::~UnreadableOnDisk()
{
    m_asAnyone.reset();
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
}

QByteArray zipOf(const Files &files)
{
    QByteArray bytes;
    const auto append = [](archive *, void *target, const void *data, size_t size) {
        static_cast<QByteArray *>(target)->append(static_cast<const char *>(data), int(size));
        return la_ssize_t(size);
    };
    archive *zip = archive_write_new();
    archive_write_set_format_zip(zip);
    // Keeps libarchive from padding the last block, so the bytes end where the archive does.
    archive_write_set_bytes_in_last_block(zip, 1);
    archive_write_open(zip, &bytes, nullptr, append, nullptr);
    for (auto file = files.begin(); file != files.end(); ++file) {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, qPrintable(file.key()));
        archive_entry_set_mode(entry, AE_IFREG | 0644);
        archive_entry_set_size(entry, file->size());
        archive_write_header(zip, entry);
        archive_write_data(zip, file->data(), file->size());
        archive_entry_free(entry);
    }
    // Freeing also closes the archive, which writes the ZIP directory through `append`; `bytes` is
    // complete only after this.
    archive_write_free(zip);
    return bytes;
}

} // namespace test
