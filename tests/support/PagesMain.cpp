// Shows one QML document over the running main window, also those that the main window does not place.

#include "host/framework/TerminationSignals.h"
#include "routes/exchange/RouteTransferModel.h"
#include "support/ChartView.h"
#include "support/Harness.h"
#include "support/RouteExchange.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

constexpr const char *kUsage =
    "Usage: halcyra-pages PAGE [--palette 0|1|2] [--panel] [HOST OPTION...]\n"
    "PAGE is a path in the resources, such as common/qml/Help/HelpWidget.qml. A dialog is opened.\n"
    "--panel shows it along the bottom edge, with the chart above it.\n"
    "--receiver 'NAME;SFI' names a station that the route pages can send to.\n"
    "The PAGE two-scenes is a window with an overview and the tools that work with it.\n";

/// Takes an option and its value out of the list.
QString takeOption(QStringList &arguments, const QString &name)
{
    const int position = arguments.indexOf(name);
    // An option that stands last has no value: it gives an empty result and stays in the list.
    if (position < 0 || position + 1 >= arguments.size())
        return {};
    // Removing the name moves the value into its position: {"--palette", "2", "--demo"} becomes
    // {"2", "--demo"}, and taking that position again returns "2".
    arguments.removeAt(position);
    return arguments.takeAt(position);
}

int show(QStringList arguments)
{
    // The program's own options must be out of the list before the harness is made, because what
    // remains goes to the host. `main` has made sure that there is a first argument.
    const QString page = arguments.takeFirst();
    const QString palette = takeOption(arguments, "--palette");
    const QString receiver = takeOption(arguments, "--receiver");
    const bool isPanel = arguments.removeOne("--panel");
    // Declared before the harness, so it is built first and destroyed last.
    std::optional<test::TwoSceneWindow> twoScenes;
    if (page == "two-scenes")
        twoScenes.emplace();
    test::Harness harness(arguments);
    // `toInt` turns text that is no number into 0, so the script is only ever given a number.
    if (!palette.isEmpty())
        harness.evaluate(
            QStringLiteral("Settings.ECS.setSetting(EcsSettings.SYSTEM_DISPLAY_PALETTE, %1)").arg(palette.toInt()));
    if (page.startsWith("common/qml/Routes/")) {
        test::enableRouteExchange(harness);
        if (!receiver.isEmpty())
            harness.model<qorvanta::ecs::gui::RouteTransferModel>().setReceiversNames({receiver});
    }
    if (isPanel) {
        harness.showPanel(page);
    } else if (!twoScenes) {
        // A dialog shows nothing until it is opened.
        QObject &shown = harness.showPage(page);
        // The index is -1 for a document that has no `open` without parameters; such a page stays
        // as it is.
        if (shown.metaObject()->indexOfMethod("open()") >= 0)
            QMetaObject::invokeMethod(&shown, "open");
    }

    const host::Options &options = harness.host().context().options();
    // The timer only fires inside `exec` below. Without this option the window stays until
    // something quits the application.
    if (options.exitAfterMs)
        QTimer::singleShot(*options.exitAfterMs, qApp, &QCoreApplication::quit);
    QApplication::exec();

    // Without a screenshot path nothing is grabbed and this counts as saved. The warnings are
    // taken afterwards, so those that come up during the grab are included.
    const bool saved = options.screenshot.isEmpty() || harness.grab().save(options.screenshot);
    const QStringList warnings = test::Harness::takeQmlWarnings();
    for (const QString &warning : warnings)
        std::fprintf(stderr, "QML warning: %s\n", qPrintable(warning));
    return saved && warnings.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Wrong usage ends with 2, before any Qt object exists; a failure while showing the page ends
    // with 1.
    if (argc < 2 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    test::isolateProcess();
    QApplication application(argc, argv);
    host::onTerminationSignal(&application, &QCoreApplication::quit);
    try {
        return show(QCoreApplication::arguments().mid(1));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "halcyra-pages: %s\n", error.what());
        return 1;
    }
}
