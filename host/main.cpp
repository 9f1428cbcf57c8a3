#include "host/framework/Host.h"
#include "host/framework/TerminationSignals.h"
#include "platform/support/FileNames.h"

#include <QApplication>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr int kFailure = 1;
constexpr int kWrongUsage = 2;

/// One line on the terminal. What it echoes of the options, such as a path, reads as the window would show it: a line
/// break in it cannot start a line of its own, nor a control character turn the text round or drive the terminal.
void tell(const QString &text)
{
    std::fprintf(stderr, "halcyra-host: %s\n", support::shownNameOf(text).toUtf8().constData());
}

bool saveScreenshot(const QString &file)
{
    QQuickWindow *window = host::Host::window();
    if (window && window->grabWindow().save(file))
        return true;
    tell(QStringLiteral("cannot save a picture of the window as %1").arg(file));
    return false;
}

/// Qt would abort, with advice that points elsewhere.
void requireDisplay()
{
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty))
        throw host::StartError("there is no display; scripts/with-display provides a virtual one");
}

int run(const host::Options &options, char *programName)
{
    requireDisplay();
    host::Host::prepareQt();
    int argumentCount = 1;
    QApplication application(argumentCount, &programName);
    host::onTerminationSignal(&application, &QCoreApplication::quit);

    host::Host host(options);
    QObject::connect(&host, &host::Host::exitRequested, &application, &QCoreApplication::quit);
    host.startModule();
    if (!host::Host::window())
        throw host::StartError("the module opened no window; the log says why");

    if (options.exitAfterMs)
        QTimer::singleShot(*options.exitAfterMs, &application, &QCoreApplication::quit);
    QApplication::exec();
    return options.screenshot.isEmpty() || saveScreenshot(options.screenshot) ? 0 : kFailure;
}

} // namespace

int main(int argc, char **argv)
{
    try {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromUtf8(argv[i]);

        const auto options = host::Options::parse(arguments);
        if (!options.help && !options.version)
            return run(options, argv[0]);
        std::fputs(options.help ? qPrintable(host::Options::usage()) : "Halcyra " HALCYRA_VERSION "\n", stdout);
        return 0;
    } catch (const host::UsageError &error) {
        tell(QString::fromUtf8(error.what()));
        return kWrongUsage;
    } catch (const std::exception &error) {
        tell(QString::fromUtf8(error.what()));
        return kFailure;
    }
}
