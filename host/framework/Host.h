#pragma once

#include "host/framework/Context.h"
#include "host/framework/Logger.h"
#include "host/framework/ModuleLibrary.h"

#include "platform/support/BackgroundJobs.h"

#include <QObject>

class QQuickWindow;

namespace host {

/// Runs the services and the module, from construction to destruction. GUI thread.
class Host : public QObject
{
    Q_OBJECT

public:
    /// Must be called before the QApplication is created.
    static void prepareQt();

    /// Opens the home and starts the services. Throws StartError.
    explicit Host(Options options, Logger::Sink logSink = {});
    ~Host() override;

    /// Starts the module, which opens its window. Throws StartError.
    void startModule();

    Context &context() { return m_context; }
    /// The module's window; null when it has none.
    static QQuickWindow *window();
    /// A request to reboot for a screen test, which the chart engine shows instead and which leaves the program
    /// running.
    static bool isScreenTest(int exitCode);

signals:
    /// The operator has asked to end the program. The host never reboots or powers off its machine, so a reboot or a
    /// power-off ends the program; a reboot for a screen test does not.
    void exitRequested(int code);

private:
    class InterfaceManager;

    void describeApplication();
    void createServices();
    void reportHome();
    static void shareEmbeddedTypefaces();

    std::shared_ptr<Logger> m_logger;
    ModuleLibrary m_module;
    Context m_context;
    std::shared_ptr<InterfaceManager> m_interfaces;
    /// Opens again the stores' databases that could not be opened, off the GUI thread.
    support::BackgroundJobs m_reopening;
};

} // namespace host
