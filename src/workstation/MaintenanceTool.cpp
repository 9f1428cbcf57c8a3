/*
 * Runs the tool as a child process under sudo and boils every outcome down to one exit code and
 * status. A missing tool, a process that does not start and a finished process all report through
 * the same queued call.
 */
#include "workstation/MaintenanceTool.h"

#include "platform/support/SystemPaths.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qorvanta::ecs::maintenance {
namespace {

constexpr int kSudoFailure = 1;

QString toolPath()
{
    return support::systemPath("/opt/qorvanta/ordane/bin/qrv-maintenance");
}

/// Sudo fails with a code that the tool uses too, so only its words tell the two apart.
bool isRefusal(int exitCode, const QString &errorOutput)
{
    // Sudo only warns when it cannot resolve the host and may still run the tool, so that line is
    // no refusal. Code 1 with "sudo: a password is required" is one.
    static const QRegularExpression complaint(
        "^sudo: (?!unable to resolve host)|^Sorry, user |is not in the sudoers file|is not allowed to ",
        QRegularExpression::MultilineOption);
    return exitCode == kSudoFailure && errorOutput.contains(complaint);
}

} // namespace

bool isInstalled()
{
    return QFileInfo(toolPath()).isFile();
}

void run(const QStringList &arguments, QObject *owner, Finished finished)
{
    // Queued even when the tool is missing, so the callback never runs inside `run`, and a call
    // still pending is dropped with its owner.
    const auto reportLater = [owner, finished](int exitCode, QProcess::ExitStatus status) {
        QMetaObject::invokeMethod(owner, std::bind(finished, exitCode, status), Qt::QueuedConnection);
    };
    if (!isInstalled())
        return reportLater(kSudoFailure, QProcess::CrashExit);

    auto *process = new QProcess(owner);
    const auto end = [process, reportLater](int exitCode, QProcess::ExitStatus status) {
        reportLater(exitCode, status);
        process->deleteLater();
    };
    // Only a failed start is reported here, since `finished` does not follow it. A crash emits
    // both signals and would be reported twice.
    QObject::connect(process, &QProcess::errorOccurred, owner, [end](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end(kSudoFailure, QProcess::CrashExit);
    });
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), owner,
                     [process, end](int exitCode, QProcess::ExitStatus status) {
                         const bool refused = isRefusal(exitCode, process->readAllStandardError());
                         end(exitCode, refused ? QProcess::CrashExit : status);
                     });

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The refusal patterns are English, so sudo must not translate its messages.
    environment.insert("LC_ALL", "C");
    process->setProcessEnvironment(environment);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // With -n sudo fails instead of waiting for a password that nobody can type.
    process->start("sudo", QStringList{"-n", toolPath()} + arguments);
}

} // namespace qorvanta::ecs::maintenance
