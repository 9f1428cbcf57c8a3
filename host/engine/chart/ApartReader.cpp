#include "host/engine/chart/ApartReader.h"

#include "host/framework/Logger.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <csignal>

namespace host {

namespace {

const QString kProgramName = QStringLiteral("halcyra-read-cell");
constexpr QDataStream::Version kPacking = QDataStream::Qt_5_15;

QString programBeside()
{
    // Without an application object there is no telling where the program lies, and none is looked for elsewhere.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() + '/' + kProgramName : QString();
}

} // namespace

ApartReader::ApartReader(QString program, int longestReadingMs)
    : m_program(program.isEmpty() ? programBeside() : std::move(program)), m_longestReadingMs(longestReadingMs)
{}

QString ApartReader::faultOf(const CellSource &source, const FileReader &reader) const
{
    // What cannot be read here the reading there is not given, and refuses as the program would.
    QMap<QString, QByteArray> files;
    QString error;
    for (const QString &path : QStringList(source.path) + updateFilesOf(source.path)) {
        if (path != source.path && QFileInfo(path).suffix().toInt() > source.lastUpdate)
            break;
        const std::optional<QByteArray> bytes = reader(source, path, error);
        if (!bytes)
            break;
        files.insert(path, *bytes);
    }

    // A program that is missing, cannot be started or ends by a fault of its own tells nothing of the cell, which is
    // then read here, as ever: it is no reason to lose it.
    const auto untried = [&](const QString &why) {
        HOST_LOG(Warning) << "Chart " << QFileInfo(source.path).completeBaseName()
                          << " is read without a reading apart from the program first: " << why;
        return QString();
    };
    if (m_program.isEmpty())
        return untried(QStringLiteral("the program that reads a cell apart cannot be found"));
    QElapsedTimer elapsed;
    elapsed.start();
    const auto remainingMs = [&] { return int(std::max<qint64>(0, m_longestReadingMs - elapsed.elapsed())); };
    QProcess child;
    child.setProgram(m_program);
    child.setArguments({source.path, QString::number(source.lastUpdate)});
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QIODevice::WriteOnly);
    if (!child.waitForStarted(remainingMs()))
        return untried(QStringLiteral("%1 cannot be started: %2").arg(m_program, child.errorString()));
    child.write(packCellFiles(files));
    child.closeWriteChannel();
    if (!child.waitForFinished(remainingMs()) && child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("its reading did not end within %1 s").arg(m_longestReadingMs / 1000.0);
    }
    // Only a fault raises these, and the system kills a reading that takes all its memory. Any other signal comes from
    // outside, as at a shutdown, by a keystroke that reaches every program of the terminal or from a stray alarm: it
    // is no fault of the cell's either.
    constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGKILL};
    if (child.exitStatus() == QProcess::CrashExit && std::ranges::count(kFaultSignals, child.exitCode()) == 0)
        return untried(
            QStringLiteral("%1 was ended from outside, with signal %2").arg(m_program).arg(child.exitCode()));
    if (child.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("its reading stopped with signal %1").arg(child.exitCode());
    if (child.exitCode() == kStoppedFromOutside)
        return untried(QStringLiteral("%1 was sent a fault's signal by another program").arg(m_program));
    // A reading that fails ends the program with a signal; an exit code is the program's own, as for a wrong usage.
    if (child.exitCode() != 0)
        return untried(QStringLiteral("%1 ended with exit code %2").arg(m_program).arg(child.exitCode()));
    return {};
}

QByteArray packCellFiles(const QMap<QString, QByteArray> &files)
{
    QByteArray packed;
    QDataStream out(&packed, QIODevice::WriteOnly);
    out.setVersion(kPacking);
    out << files;
    return packed;
}

std::optional<QMap<QString, QByteArray>> unpackCellFiles(const QByteArray &packed)
{
    QDataStream in(packed);
    in.setVersion(kPacking);
    QMap<QString, QByteArray> files;
    in >> files;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return files;
}

} // namespace host
