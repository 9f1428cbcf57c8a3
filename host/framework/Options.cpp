#include "host/framework/Options.h"

#include "host/framework/Service.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace host {
namespace {

using qorvanta::logger::LogSeverity;

constexpr double kLongestRunS = 2'000'000;

QList<QCommandLineOption> knownOptions()
{
    return {
        {"demo", "Sail the demo voyage with a simulated vessel."},
        {"home", "Keep all settings, charts and records in DIR.", "DIR"},
        {"charts", "Install the S-57 cells of a folder, exchange set, cell or archive (repeatable).", "PATH"},
        {"nmea", "Read udp:PORT, tcp:HOST:PORT, serial:DEVICE:BAUD or file:PATH (repeatable).", "SOURCE"},
        {"buttons", "Take the console's button presses from udp:PORT, one text per datagram.", "SOURCE"},
        {"media", "Treat each sub-folder of DIR as a removable medium.", "DIR"},
        {"exit-after", "End after that time.", "SECONDS"},
        {"screenshot", "Save a picture of the window at exit.", "FILE"},
        {"log-level", "Log from level N up, 0 (trace) to 5 (fatal).", "N"},
        {"without", "Start without one of: " + serviceNames().join(", ") + " (repeatable).", "SERVICE"},
        {"help", "Show this text."},
        {"version", "Show the version."},
    };
}

void require(bool valid, const QString &option, const QString &value, const QString &expected)
{
    if (!valid)
        throw UsageError(QStringLiteral("--%1 %2: expected %3").arg(option, value, expected));
}

double number(const QCommandLineParser &parser, const QString &option, double highest, const QString &expected)
{
    bool isNumber = false;
    const double value = parser.value(option).toDouble(&isNumber);
    require(isNumber && value >= 0 && value <= highest, option, parser.value(option), expected);
    return value;
}

bool isSentenceSource(const QString &text)
{
    static const QRegularExpression form(R"(^(?:(?:udp|tcp:.+):(?<port>\d+)|serial:.+:\d+|file:.+)$)");
    const QRegularExpressionMatch match = form.match(text);
    const QString port = match.captured("port");
    return match.hasMatch() && (port.isEmpty() || port.toUShort() > 0);
}

QString absolutePath(const QString &path)
{
    return path.isEmpty() ? path : QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString defaultHome(bool demo)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           (demo ? "/halcyra-demo" : "/halcyra");
}

} // namespace

Options Options::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions(knownOptions());
    if (!parser.parse(QStringList("halcyra-host") + arguments))
        throw UsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    Options options;
    options.demo = parser.isSet("demo");
    options.help = parser.isSet("help");
    options.version = parser.isSet("version");
    options.home = parser.isSet("home") ? absolutePath(parser.value("home")) : defaultHome(options.demo);
    require(!options.home.isEmpty(), "home", options.home, "a folder");
    options.media = absolutePath(parser.value("media"));
    options.screenshot = absolutePath(parser.value("screenshot"));

    for (const QString &path : parser.values("charts")) {
        require(QFileInfo::exists(path), "charts", path, "an existing folder, cell or archive");
        options.charts << absolutePath(path);
    }

    options.nmea = parser.values("nmea");
    for (const QString &text : options.nmea)
        require(isSentenceSource(text), "nmea", text, "udp:PORT, tcp:HOST:PORT, serial:DEVICE:BAUD or file:PATH");

    if (parser.isSet("buttons")) {
        static const QRegularExpression form(R"(^udp:(\d+)$)");
        const QString text = parser.value("buttons");
        options.buttonsPort = form.match(text).captured(1).toUShort();
        require(options.buttonsPort > 0, "buttons", text, "udp:PORT");
    }

    options.without = parser.values("without");
    for (const QString &name : options.without)
        require(serviceNames().contains(name), "without", name, "one of " + serviceNames().join(", "));

    if (parser.isSet("exit-after"))
        options.exitAfterMs = qRound(number(parser, "exit-after", kLongestRunS, "a number of seconds") * 1000);
    if (parser.isSet("log-level")) {
        const double level = number(parser, "log-level", static_cast<int>(LogSeverity::Fatal), "0 to 5");
        options.logLevel = static_cast<LogSeverity>(static_cast<int>(level));
    }
    return options;
}

QString Options::usage()
{
    QString text = "Usage: halcyra-host [OPTION...]\n\n";
    for (const QCommandLineOption &option : knownOptions())
        text += QStringLiteral("  --%1%2\n")
                    .arg(option.names().first() + ' ' + option.valueName(), -20)
                    .arg(option.description());
    return text;
}

} // namespace host
