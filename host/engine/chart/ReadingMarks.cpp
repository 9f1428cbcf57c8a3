#include "host/engine/chart/ReadingMarks.h"

#include "host/framework/Logger.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Removal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace host {

namespace {

constexpr qint64 kLongestMarkBytes = 16 * 1024;
const QString kMarkSuffix = QStringLiteral(".reading");
/// Beside a mark, telling that its reading stopped the program, or stopped a reading apart from it.
const QString kFaultSuffix = QStringLiteral(".stopped");
/// In the folder, telling that a fault outside any reading stopped the program.
const QString kElsewhereName = QStringLiteral("elsewhere.stopped");
/// Beside a mark, telling that its reading was under way when a fault elsewhere stopped the program, and has not ended
/// since.
const QString kExcusedSuffix = QStringLiteral(".excused");

/// The file that a fault in this thread makes, while it reads a cell. Read by the handler straight from the thread's
/// own block, which the library gets as the program starts: the general way to it, a call into the loader, may take
/// locks or memory, as a handler must not.
[[gnu::tls_model("initial-exec")]] thread_local const char *t_faultFile = nullptr;
/// The file that a fault in a thread that reads no cell makes.
std::atomic<const char *> g_elsewhereFile = nullptr;

constexpr std::array kFaultSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
std::array<struct sigaction, NSIG> g_formerActions{};

void onFault(int signal, siginfo_t *info, void *)
{
    // Only what may be done in a signal handler, and never through a link. A fault's signal that another program
    // sends, as a watchdog does to one it takes to hang, is a stop from outside, which tells nothing of the cells.
    const bool isOwn = info->si_code > 0 || info->si_pid == ::getpid();
    if (const char *file = t_faultFile ? t_faultFile : g_elsewhereFile.load(); file && isOwn) {
        if (const int made = ::open(file, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644); made >= 0)
            ::close(made);
    }
    // Then what was there before, a sanitizer's report or the end of the program: at once for a signal that was sent,
    // and as the faulting instruction runs again for one that it raised.
    ::sigaction(signal, &g_formerActions[signal], nullptr);
    if (signal == SIGABRT || info->si_code <= 0)
        ::raise(signal);
}

/// A fault from a stack that ran out is heard only on a stack of its own. A thread that has one already, such as a
/// sanitizer gives, keeps it.
void keepSignalStack()
{
    constexpr size_t kBytes = 64 * 1024;
    thread_local struct SignalStack {
        std::unique_ptr<char[]> memory;
        SignalStack()
        {
            stack_t current = {};
            if (::sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
                return;
            memory = std::make_unique<char[]>(kBytes);
            stack_t own = {};
            own.ss_sp = memory.get();
            own.ss_size = kBytes;
            if (::sigaltstack(&own, nullptr) != 0)
                memory.reset();
        }
        ~SignalStack()
        {
            if (!memory)
                return;
            stack_t off = {};
            off.ss_flags = SS_DISABLE;
            ::sigaltstack(&off, nullptr);
        }
    } stack;
    (void)stack;
}

void hearFaults()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int signal : kFaultSignals) {
            struct sigaction action = {};
            action.sa_sigaction = onFault;
            action.sa_flags = SA_SIGINFO | SA_ONSTACK;
            sigemptyset(&action.sa_mask);
            ::sigaction(signal, &action, &g_formerActions[signal]);
        }
    });
}

} // namespace

ReadingMarks::ReadingMarks(const QString &folder) : m_folder(folder), m_root(QFileInfo(folder).absolutePath())
{
    // Marks are written into the folder, and so never through a link in its place.
    const QFileInfo place(folder);
    m_canBeMade = !place.isSymLink() && !(place.exists() && !place.isDir());
    if (!m_canBeMade || !QDir().mkpath(folder)) {
        HOST_LOG(Warning) << "Chart cells are read without reading marks, as " << folder
                          << " cannot be a folder of their own";
        return;
    }
    hearFaults();
    support::removeUnfinishedWrites(folder);
    const QDir marks(folder);
    const QFileInfoList found = marks.entryInfoList({'*' + kMarkSuffix}, QDir::Files | QDir::NoSymLinks);
    const auto stoppedIt = [](const QFileInfo &mark) {
        const QFileInfo fault(mark.filePath().chopped(kMarkSuffix.size()) + kFaultSuffix);
        return fault.isFile() && !fault.isSymLink();
    };
    // Where a fault tells which reading it stopped, those that other threads had under way then did not.
    const QFileInfo elsewhere(marks.filePath(kElsewhereName));
    const bool isStopped = std::ranges::any_of(found, stoppedIt);
    const bool isElsewhere = !isStopped && elsewhere.isFile() && !elsewhere.isSymLink();
    support::removeTree(elsewhere.filePath());
    for (const QFileInfo &mark : found) {
        if (isStopped && !stoppedIt(mark)) {
            support::removeTree(mark.filePath());
            continue;
        }
        const QString excuse = mark.filePath().chopped(kMarkSuffix.size()) + kExcusedSuffix;
        if (mark.size() > kLongestMarkBytes)
            continue;
        const QJsonObject told = QJsonDocument::fromJson(support::readFile(mark.filePath()).value_or("")).object();
        const QString path = told["path"].toString();
        if (told["name"].toString().isEmpty() || path.isEmpty())
            continue;
        const Unended cell{told["name"].toString(), QDir::cleanPath(m_root.absoluteFilePath(path)),
                           told["origin"].toString()};
        // A fault elsewhere is excused once: a reading that damages what another thread then trips over, and that
        // ends well apart from the program, would otherwise stop every start.
        const bool isExcused = QFileInfo::exists(excuse);
        if (stoppedIt(mark) || (isElsewhere && isExcused)) {
            m_leftOut.emplace_back(cell, mark.filePath());
            HOST_LOG(Error) << "Reading chart " << cell.name << " stopped the program when it was last tried, from "
                            << cell.path << ": it is left out until it is installed again";
            continue;
        }
        // A kill, a loss of power or a fault that no handler hears, such as an end for want of memory: only a reading
        // apart from the program tells which.
        if (isElsewhere && !support::writeFile(excuse, QByteArray()))
            HOST_LOG(Warning) << "Chart " << cell.name << " is not left out should a fault elsewhere stop the program "
                              << "again while it is read";
        m_inDoubt.emplace_back(cell, mark.filePath());
        HOST_LOG(Warning) << "Reading chart " << cell.name << " from " << cell.path
                          << " never ended when the program last stopped, with no fault heard: it is read apart from "
                             "the program before it is read again";
    }
    for (const QFileInfo &fault : marks.entryInfoList({'*' + kFaultSuffix}, QDir::Files | QDir::System)) {
        if (!QFileInfo::exists(fault.filePath().chopped(kFaultSuffix.size()) + kMarkSuffix))
            support::removeTree(fault.filePath());
    }
    for (const QFileInfo &excuse : marks.entryInfoList({'*' + kExcusedSuffix}, QDir::Files | QDir::System)) {
        if (!QFileInfo::exists(excuse.filePath().chopped(kExcusedSuffix.size()) + kMarkSuffix))
            support::removeTree(excuse.filePath());
    }
    m_elsewhereFile = QFile::encodeName(elsewhere.filePath());
    g_elsewhereFile = m_elsewhereFile.constData();
    m_isUsable = true;
}

bool ReadingMarks::makeFolder()
{
    const std::lock_guard lock(m_mutex);
    if (m_isUsable)
        return true;
    // A disk without room may have kept it from being made at the start: it holds no marks then.
    const QFileInfo place(m_folder);
    if (!m_canBeMade || place.isSymLink() || (place.exists() && !place.isDir()) || !QDir().mkpath(m_folder))
        return false;
    hearFaults();
    m_elsewhereFile = QFile::encodeName(QDir(m_folder).filePath(kElsewhereName));
    g_elsewhereFile = m_elsewhereFile.constData();
    m_isUsable = true;
    HOST_LOG(Info) << "Chart cells are read with reading marks from now on, in " << m_folder;
    return true;
}

ReadingMarks::~ReadingMarks()
{
    const char *own = m_elsewhereFile.constData();
    g_elsewhereFile.compare_exchange_strong(own, nullptr);
}

std::vector<ReadingMarks::Unended> ReadingMarks::leftOut() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<Unended> cells;
    for (const auto &[cell, mark] : m_leftOut)
        cells.push_back(cell);
    return cells;
}

bool ReadingMarks::matches(const Unended &cell, const QString &path, const QString &origin) const
{
    return (!path.isEmpty() && cell.path == QDir::cleanPath(m_root.absoluteFilePath(path))) ||
           (!origin.isEmpty() && cell.origin == origin);
}

bool ReadingMarks::isLeftOut(const QString &path, const QString &origin) const
{
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_leftOut, [&](const Marked &entry) { return matches(entry.first, path, origin); });
}

bool ReadingMarks::isInDoubt(const QString &path, const QString &origin) const
{
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_inDoubt, [&](const Marked &entry) { return matches(entry.first, path, origin); });
}

bool ReadingMarks::isLeftOutOrInDoubt(const QString &name, const QString &origin) const
{
    const std::lock_guard lock(m_mutex);
    const auto isOf = [&](const Marked &entry) {
        return entry.first.name.compare(name, Qt::CaseInsensitive) == 0 || matches(entry.first, {}, origin);
    };
    return std::ranges::any_of(m_leftOut, isOf) || std::ranges::any_of(m_inDoubt, isOf);
}

void ReadingMarks::settle(const QString &path, const QString &origin, const QString &fault)
{
    const std::lock_guard lock(m_mutex);
    const auto settled =
        std::ranges::partition(m_inDoubt, [&](const Marked &entry) { return !matches(entry.first, path, origin); });
    for (const Marked &entry : settled) {
        const QString faultFile = entry.second.chopped(kMarkSuffix.size()) + kFaultSuffix;
        if (!fault.isEmpty()) {
            // Said beside the mark, so that a later start leaves it out without reading it apart again.
            if (const support::WriteResult written = support::writeFile(faultFile, QByteArray()); !written)
                HOST_LOG(Warning) << "A later start reads chart " << entry.first.name
                                  << " apart from the program again: " << written.error;
            HOST_LOG(Error) << "Reading chart " << entry.first.name << " from " << entry.first.path
                            << " apart from the program failed: " << fault
                            << ". It is left out until it is installed again";
            m_leftOut.push_back(entry);
            continue;
        }
        HOST_LOG(Info) << "Reading chart " << entry.first.name << " from " << entry.first.path
                       << " apart from the program ended: it is read again";
        // A reading under way keeps the mark, which it made again.
        if (!m_readings.contains(entry.first.path))
            support::removeTree(entry.second);
    }
    m_inDoubt.erase(settled.begin(), settled.end());
}

void ReadingMarks::forget(const QString &name, const QSet<QString> &listed)
{
    const std::lock_guard lock(m_mutex);
    const auto forgets = [&](const Marked &entry) {
        return entry.first.name.compare(name, Qt::CaseInsensitive) == 0 &&
               !listed.contains(QDir::cleanPath(entry.first.path)) && !m_readings.contains(entry.first.path) &&
               support::removeTree(entry.second) &&
               support::removeTree(entry.second.chopped(kMarkSuffix.size()) + kFaultSuffix) &&
               support::removeTree(entry.second.chopped(kMarkSuffix.size()) + kExcusedSuffix);
    };
    std::erase_if(m_leftOut, forgets);
    std::erase_if(m_inDoubt, forgets);
}

QString ReadingMarks::markOf(const QString &path) const
{
    const QByteArray hash =
        QCryptographicHash::hash(m_root.relativeFilePath(path).toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(m_folder).filePath(QString::fromLatin1(hash) + kMarkSuffix);
}

const char *ReadingMarks::enterReading(const QByteArray &fault)
{
    if (!fault.isEmpty())
        keepSignalStack();
    return std::exchange(t_faultFile, fault.isEmpty() ? t_faultFile : fault.constData());
}

void ReadingMarks::leaveReading(const char *outer)
{
    t_faultFile = outer;
}

QByteArray ReadingMarks::begin(const QString &path, const QString &origin)
{
    if (!m_isUsable && !makeFolder())
        return {};
    const QByteArray fault = QFile::encodeName(markOf(path).chopped(kMarkSuffix.size()) + kFaultSuffix);
    const std::lock_guard lock(m_mutex);
    if (m_readings[path]++ > 0)
        return fault;
    // Relative, so that a home that is moved or restored elsewhere still knows its cells.
    const QJsonObject told{
        {"name", QFileInfo(path).completeBaseName()}, {"path", m_root.relativeFilePath(path)}, {"origin", origin}};
    // The rename puts the mark in the place of a link there, and never writes where that leads. It need only outlast
    // the program: one that a power cut takes away leaves the cell to be read as ever, which is right, as a power cut
    // is no fault of the cell's.
    const support::WriteResult written =
        support::writeFile(markOf(path), QJsonDocument(told).toJson(), support::FileAccess::Everyone,
                           support::Durability::SurvivesProgramEnd);
    // Once, as on a full disk every reading would say it.
    if (!written && !std::exchange(m_markFailed, true))
        HOST_LOG(Warning) << "Chart cells are read without their reading marks: " << written.error;
    return fault;
}

void ReadingMarks::end(const QString &path, const char *outer, bool isMarked)
{
    leaveReading(outer);
    if (!isMarked)
        return;
    const std::lock_guard lock(m_mutex);
    if (--m_readings[path] > 0)
        return;
    m_readings.erase(path);
    // A cell that is read again once it was left out keeps the mark from before, which tells why it was; one in doubt
    // keeps it until the doubt is settled.
    const auto isOfPath = [&](const Marked &entry) { return entry.first.path == QDir::cleanPath(path); };
    if (std::ranges::none_of(m_leftOut, isOfPath) && std::ranges::none_of(m_inDoubt, isOfPath)) {
        support::removeTree(markOf(path));
        support::removeTree(markOf(path).chopped(kMarkSuffix.size()) + kExcusedSuffix);
    }
}

} // namespace host
