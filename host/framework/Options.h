#pragma once

#include "platform/framework/ILogger.h"

#include <QStringList>

#include <optional>
#include <stdexcept>

namespace host {

/// A reason why the host cannot start, in one line for the person who started it.
class StartError : public std::runtime_error
{
public:
    explicit StartError(const QString &reason) : std::runtime_error(reason.toStdString()) {}
};

/// The same when the command line is at fault.
class UsageError : public StartError
{
public:
    using StartError::StartError;
};

/// The command line.
struct Options {
    bool demo = false;
    QString home;
    QStringList charts;
    QStringList nmea;
    /// 0 without a button console.
    int buttonsPort = 0;
    QString media;
    std::optional<int> exitAfterMs;
    QString screenshot;
    qorvanta::logger::LogSeverity logLevel = qorvanta::logger::LogSeverity::Trace;
    QStringList without;
    bool help = false;
    bool version = false;

    /// `arguments` are those after the program's name. Throws UsageError.
    static Options parse(const QStringList &arguments);
    static QString usage();
};

} // namespace host
