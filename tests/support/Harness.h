#pragma once

#include "core/App.h"
#include "core/GuiBase.h"
#include "host/framework/Host.h"
#include "host/framework/Service.h"
#include "support/TestSupport.h"

#include <QGeoCoordinate>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <mutex>

namespace host::demo {
class Simulator;
}

namespace test {

/// Runs the real host and the real module in this process, in a temporary home, and works the window as an operator
/// would. Any QML warning fails the test. One at a time, on the GUI thread.
class Harness
{
public:
    /// For a test that must prepare the home before `start`.
    struct NotStarted {
    };

    struct Event {
        int id;
        std::any payload;
    };

    /// `options` are the host's, e.g. {"--demo"}; --home and --media are supplied.
    explicit Harness(const QStringList &options = {});
    explicit Harness(NotStarted);
    ~Harness();

    /// Returns when the module has started its components, or has opened no window.
    void start(const QStringList &options = {});
    /// A start gets past the user agreement, unless this was called before it.
    void keepLicenseDialog() { m_keepsLicenseDialog = true; }
    void stop();
    /// With the same home and options.
    void restart();

    QString home() const { return m_folder.filePath("home"); }
    /// The folder of the module's settings files, with a trailing separator.
    QString settingsDir() const { return home() + "/config/application-ecs/current_config/"; }
    /// Plugs in an empty removable medium and gives its path.
    QString addMedium(const QString &name = "stick");

    host::Host &host() const { return *m_host; }
    template <class T>
    std::shared_ptr<T> service() const
    {
        return m_host->context().find<T>();
    }
    /// A GUI model of the module; the managers are reached through qorvanta::ecs::app().
    template <class Model>
    Model &model() const
    {
        return *qorvanta::ecs::guiModel<Model>();
    }
    QQuickWindow *window() const { return host::Host::window(); }

    /// Posts an event as the host would, and settles. The module gets it only if it accepts that id.
    void post(Events id, std::any payload = {});
    /// Hands an event straight to the module's router, accepted or not, and settles.
    void route(Events id, const std::any &payload = {}, const std::string &sender = {});
    /// The payloads of all such events since the start, from host or module.
    std::vector<std::any> events(Events id) const;
    /// Lets that time pass at once (see support::Clock), and settles.
    void advance(qint64 durationMs);

    /// Fed sensors are lost only after this long, so that a slow machine does not lose them in mid-test.
    static constexpr qint64 kFeedTimeoutMs = 300'000;
    /// Sends lines of sentences in as a port would, adding a checksum where there is none, and settles. The sensors
    /// are "GPS1", "HDG1", "ECHO1"... and rank before the simulator's; those of source 2 are "GPS2"... and rank next.
    void feed(const QString &sentences, int source = 1);
    /// Feeds heading, position, course and speed.
    void feedFix(const QGeoCoordinate &position, double course = 0, double speedKn = 0);
    /// With --demo; include "host/demo/voyage/Simulator.h". It takes one step for each second of `advance`.
    host::demo::Simulator &simulator() const;

    /// The item of that object name, a visible one if there is one; null when there is none. "a/b" is b inside a.
    QQuickItem *find(const QString &name) const;
    /// Waits for a visible item of that name. Throws, which fails the test, when none appears.
    QQuickItem &item(const QString &name) const;
    /// The same for the topmost visible item that shows exactly that text.
    QQuickItem &itemWithText(const QString &text) const;
    /// The same for an item inside a row of a list, the row where the list has it now.
    QQuickItem &itemInRow(const QString &list, int row, const QString &name) const;
    bool isShown(const QString &name) const;
    /// The texts that are visible in the window, or inside the named item.
    QStringList texts(const QString &name = {}) const;
    /// Whether a visible text contains `part`.
    bool shows(const QString &part) const;

    // Input, each followed by `settle`. Points are in window coordinates.
    static QPoint centerOf(const QQuickItem &item);
    void click(const QString &name, Qt::MouseButton button = Qt::LeftButton);
    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void clickText(const QString &text);
    void doubleClick(QPoint point);
    void hover(QPoint point);
    void drag(QPoint from, QPoint to);
    void wheel(QPoint point, int steps);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString &text);
    /// Clicks the field, replaces its content and presses Return.
    void enter(const QString &name, const QString &text);

    /// Evaluates JavaScript in the main window's document, or in that of `scope`.
    QVariant evaluate(const QString &expression, QObject *scope = nullptr);
    /// Shows a document, e.g. "common/qml/Help/HelpWidget.qml" or any URL, over the window, in place of the last one.
    /// It sees the main window's ids, and fills the window unless it sets its own size. A popup is opened.
    QObject &showPage(const QString &document, const QVariantMap &properties = {});
    /// The same along the bottom edge, at its implicit height, leaving the window above it in sight and in reach.
    QQuickItem &showPanel(const QString &document);
    void closePage();
    QImage grab();

    /// Everything that host and module have logged.
    QStringList log() const;
    bool logContains(const QString &part) const;
    /// For a test that provokes warnings: hands them over, so that they do not fail it.
    static QStringList takeQmlWarnings();

private:
    QQuickItem &waitForItem(const std::function<QQuickItem *()> &search, const QString &description) const;
    /// Brings layouts up to date, so that items are where the operator would see them.
    void polish() const;
    /// Ends the window's own items `height` above the bottom edge.
    void liftWorkspace(qreal height);

    QTemporaryDir m_folder;
    QStringList m_options;
    bool m_keepsLicenseDialog = false;
    QtMessageHandler m_previousHandler;
    mutable std::mutex m_logMutex;
    QStringList m_log;
    std::vector<Event> m_events;
    QPointer<QQuickItem> m_stage;
    QPointer<QObject> m_page;
    std::unique_ptr<host::Host> m_host;
};

/// The messages of the alerts whose condition holds.
QStringList activeAlertMessages();

} // namespace test
