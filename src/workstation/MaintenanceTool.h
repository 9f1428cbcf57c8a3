#pragma once

#include <QProcess>
#include <QStringList>

#include <functional>

/// The workstation's privileged tool, which is run through sudo. GUI thread.
namespace qorvanta::ecs::maintenance {

/// The status is CrashExit whenever the code is not the tool's own: it crashed, is missing, or sudo refused it.
using Finished = std::function<void(int exitCode, QProcess::ExitStatus status)>;

bool isInstalled();

/// Returns at once. `finished` is called once, later, unless `owner` is destroyed first.
void run(const QStringList &arguments, QObject *owner, Finished finished);

} // namespace qorvanta::ecs::maintenance
