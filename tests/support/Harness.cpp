/*
 * Runs the application inside the test process and drives it as a user would, with clicks, keys
 * and pages of its own. Starting creates the host with folders in a temporary directory and waits
 * until the scenes are ready; stopping takes the shown page down before the host. Items are
 * searched in the tree of visual children, and most searches wait until the item appears. Input
 * methods let the window settle before they return, so a test can check the result straight away.
 * QML warnings are gathered on the side and fail the test when the harness is destroyed.
 */
#include "support/Harness.h"

#include "edition/EventProcessorBrix.h"
#include "platform/alerts/IAlertsManager.h"
#include "platform/support/Clock.h"
#include "platform/support/SystemPaths.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QRegularExpression>
#include <QTest>
#include <private/qquickwindow_p.h>

#include <cmath>
#include <cstdio>

namespace test {
namespace {

using qorvanta::ecs::app;

constexpr int kDragSteps = 8;
// Qt gives wheel angles in eighths of a degree, so one usual notch of 15 degrees is 120.
constexpr int kWheelStep = 120;

// Layer between the chart and a page under test. It starts out covering the window in black and
// taking the mouse everywhere; showPanel sets the panel and then clears coversWindow, which
// narrows the mouse area to the panel.
constexpr const char *kStage = R"(
import QtQuick 2.15
Rectangle {
    objectName: "pageStage"
    anchors.fill: parent
    z: 1 // over the chart and its panels, under the window's dialogs and popups
    property bool coversWindow: true
    // Beside a panel the chart is used; what the panel itself leaves must not reach the chart below it.
    property Item panel: null
    color: coversWindow ? "black" : "transparent"
    MouseArea {
        readonly property bool isWhole: coversWindow || panel === null
        visible: coversWindow || panel !== null
        x: isWhole ? 0 : panel.x
        y: isWhole ? 0 : panel.y
        width: isWhole ? parent.width : panel.width
        height: isWhole ? parent.height : panel.height
        acceptedButtons: Qt.AllButtons
    }
})";

// Qt may call the message handler from several threads, so the list is touched under this lock. It
// is global because the handler is a plain function.
std::mutex warningsMutex;
QStringList qmlWarnings;

void recordQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Both the source file and the text are searched, so a message is recognised by either. What
    // matches is collected and not printed; the rest goes to stderr.
    static const QRegularExpression fromQml(
        R"(qrc:|\.qml|\.js\b|QML|QQml|QQuick|QObject::|QMetaObject::|QMetaProperty)");
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml.match(context.file + text).hasMatch()) {
        const std::lock_guard lock(warningsMutex);
        qmlWarnings << text;
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

/// The items below `root` in painting order. Delegates are children only in this tree, not as QObjects.
void collectItems(QQuickItem *root, bool visibleOnly, QList<QQuickItem *> &items)
{
    QList<QQuickItem *> children = root->childItems();
    // Siblings of equal z are painted in the order of the list, so the sort must be stable to keep
    // it.
    std::stable_sort(children.begin(), children.end(), [](auto *a, auto *b) { return a->z() < b->z(); });
    for (QQuickItem *child : children) {
        if (visibleOnly && !child->isVisible())
            continue;
        items << child;
        collectItems(child, visibleOnly, items);
    }
}

QQuickItem *topmostItem(QQuickItem *root, bool visibleOnly, const std::function<bool(QQuickItem *)> &matches)
{
    QList<QQuickItem *> items;
    collectItems(root, visibleOnly, items);
    // The list is in painting order, so the first match from its end is the one painted last, on
    // top of the others.
    const auto found = std::find_if(items.rbegin(), items.rend(), matches);
    return found == items.rend() ? nullptr : *found;
}

QQuickItem *namedItem(QQuickItem *root, const QString &path, bool visibleOnly)
{
    // Each part is searched below the item found for the part before, so dialog/dialogApply finds
    // the button of that dialog. Once a part is missing the result stays null.
    for (const QString &name : path.split('/')) {
        if (root)
            root = topmostItem(root, visibleOnly, [&name](QQuickItem *item) { return item->objectName() == name; });
    }
    return root;
}

QString shownText(const QQuickItem *item)
{
    // Other items may have a text property as well; they give an empty text here, so just the
    // items that draw text are found by it.
    const bool drawsText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return drawsText ? item->property("text").toString() : QString();
}

QObject *instantiate(QQmlComponent &component, QQmlContext *context, QVariantMap properties, QQuickItem *parent)
{
    // Creation is split in two so that parent and properties are in place before bindings are
    // completed and Component.onCompleted runs. The QObject parent owns the object, while the
    // parent property places it in the visual tree.
    QObject *object = component.beginCreate(context);
    if (!object)
        throw std::runtime_error(component.errorString().toStdString());
    object->setParent(parent);
    object->setProperty("parent", QVariant::fromValue(parent));
    component.setInitialProperties(object, properties);
    component.completeCreate();
    return object;
}

} // namespace

Harness::Harness(const QStringList &options) : Harness(NotStarted{})
{
    start(options);
}

// Takes over Qt's messages from here on and makes the folder for media, but leaves the host out,
// so that a test can prepare files first.
Harness::Harness(NotStarted) : m_previousHandler(qInstallMessageHandler(recordQtMessage))
{
    QDir(m_folder.path()).mkpath("media");
}

Harness::~Harness()
{
    // Stopped before the warnings are taken, so those raised while the window is torn down count
    // too. The clock and the variables are reset for the next test in this process.
    stop();
    qInstallMessageHandler(m_previousHandler);
    support::Clock::reset();
    qunsetenv(support::kSysrootVariable);
    qunsetenv(support::kMediaRootVariable);

    QStringList warnings = takeQmlWarnings();
    warnings.removeDuplicates();
    for (const QString &warning : warnings)
        ADD_FAILURE() << "QML warning: " << qPrintable(warning);
}

void Harness::start(const QStringList &options)
{
    m_options = options;
    // Recorded events start anew with each run, whereas the log goes on across a restart.
    m_events.clear();
    const auto sink = [this](host::Logger::LogSeverity, const std::string &text) {
        // Log lines may come from other threads, so log() copies the list under the same lock.
        const std::lock_guard lock(m_logMutex);
        m_log << QString::fromStdString(text);
        if (qEnvironmentVariableIsSet("HALCYRA_TEST_LOG"))
            std::fprintf(stderr, "%s\n", text.c_str());
    };
    const QStringList folders = {"--home", home(), "--media", m_folder.filePath("media")};
    m_host = std::make_unique<host::Host>(host::Options::parse(folders + options), sink);
    // Listens before the module starts, so the events of the start itself are recorded.
    m_host->context().events().listen(m_host.get(), [this](int id, const auto &, const std::any &payload) {
        m_events.push_back({id, payload});
    });

    m_host->startModule();
    // Without a window there are no scenes to wait for. Methods that search or click need one.
    if (!window())
        return;
    bool started = false;
    // Context object of the connection. It is declared after the flag and so destroyed before it,
    // which ends the connection while the flag still exists.
    const QObject scope;
    QObject::connect(app().GetGui(), &qorvanta::ecs::gui::GuiBase::scenesReady, &scope, [&started] { started = true; });
    if (!waitFor([&] { return started && window()->isActive(); }))
        throw std::runtime_error("the module did not start");
    // The agreement would lie in the way of clicks, so it is hidden unless the test asked to keep
    // it.
    if (QQuickItem *agreement = find("licenseDialog"); agreement && !m_keepsLicenseDialog)
        agreement->setVisible(false);
    settle();
}

void Harness::stop()
{
    // The page lives in the QML engine of the window, so it has to go while the host still exists.
    closePage();
    m_host.reset();
}

// Keeps the temporary folder and the options, so the new run finds the files the last one left.
void Harness::restart()
{
    stop();
    start(m_options);
}

QString Harness::addMedium(const QString &name)
{
    const QString path = m_folder.filePath("media/" + name);
    QDir().mkpath(path);
    return path;
}

void Harness::post(Events id, std::any payload)
{
    m_host->context().events().post(id, std::move(payload));
    settle();
}

void Harness::route(Events id, const std::any &payload, const std::string &sender)
{
    // Hands the event straight to the processor under the sender's name, without the bus, whereas
    // post() goes through the bus.
    EventProcessorBrix().ProcessEvent(static_cast<int>(id), host::EventBus::Identity::from(sender), payload);
    settle();
}

std::vector<std::any> Harness::events(Events id) const
{
    std::vector<std::any> payloads;
    for (const Event &event : m_events) {
        if (event.id == static_cast<int>(id))
            payloads.push_back(event.payload);
    }
    return payloads;
}

void Harness::advance(qint64 durationMs)
{
    support::Clock::advance(durationMs);
    settle();
}

QQuickItem *Harness::find(const QString &name) const
{
    // Prefers a visible item and falls back to a hidden one of the same name. Unlike item(), it
    // does not wait and may return null.
    QQuickItem *visible = namedItem(window()->contentItem(), name, true);
    return visible ? visible : namedItem(window()->contentItem(), name, false);
}

QQuickItem &Harness::item(const QString &name) const
{
    return waitForItem([&] { return namedItem(window()->contentItem(), name, true); }, "named " + name);
}

QQuickItem &Harness::itemWithText(const QString &text) const
{
    const auto matches = [&text](QQuickItem *item) { return shownText(item) == text; };
    return waitForItem([&] { return topmostItem(window()->contentItem(), true, matches); }, "showing " + text);
}

QQuickItem &Harness::itemInRow(const QString &list, int row, const QString &name) const
{
    const auto inRow = [&]() -> QQuickItem * {
        QQuickItem *delegate = nullptr;
        // A view gives null for a row it has not created, which counts as not found yet, so the
        // search is repeated until the wait runs out.
        QMetaObject::invokeMethod(&item(list), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, row));
        return delegate ? namedItem(delegate, name, true) : nullptr;
    };
    return waitForItem(inRow, QStringLiteral("named %1 in row %2 of %3").arg(name).arg(row).arg(list));
}

bool Harness::isShown(const QString &name) const
{
    return namedItem(window()->contentItem(), name, true) != nullptr;
}

QStringList Harness::texts(const QString &name) const
{
    polish();
    QList<QQuickItem *> items;
    QQuickItem *root = name.isEmpty() ? window()->contentItem() : &item(name);
    items << root;
    collectItems(root, true, items);

    QStringList texts;
    for (const QQuickItem *item : items)
        texts << shownText(item);
    // Items that draw no text gave empty strings, which are dropped here.
    texts.removeAll({});
    return texts;
}

bool Harness::shows(const QString &part) const
{
    return !texts().filter(part).isEmpty();
}

QPoint Harness::centerOf(const QQuickItem &item)
{
    return item.mapToScene(item.boundingRect().center()).toPoint();
}

void Harness::click(const QString &name, Qt::MouseButton button)
{
    click(centerOf(item(name)), button);
}

void Harness::click(QPoint point, Qt::MouseButton button)
{
    // Pending layout is done first, so that the items lie where the point expects them.
    polish();
    QTest::mouseClick(window(), button, {}, point);
    settle();
}

void Harness::clickText(const QString &text)
{
    click(centerOf(itemWithText(text)));
}

void Harness::doubleClick(QPoint point)
{
    polish();
    QTest::mouseDClick(window(), Qt::LeftButton, {}, point);
    settle();
}

void Harness::hover(QPoint point)
{
    QTest::mouseMove(window(), point);
    settle();
}

void Harness::drag(QPoint from, QPoint to)
{
    polish();
    QTest::mousePress(window(), Qt::LeftButton, {}, from);
    // The moves in between let the items see a drag instead of a jump. From x 100 to 200 the
    // fourth step is at 150 and the eighth at 200 itself.
    for (int step = 1; step <= kDragSteps; ++step)
        QTest::mouseMove(window(), from + (to - from) * step / kDragSteps);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
    settle();
}

void Harness::wheel(QPoint point, int steps)
{
    // QTest offers no wheel call for this, so the event is built by hand. Two steps give an angle
    // of 240, and a negative count turns the other way.
    QWheelEvent event(point, window()->mapToGlobal(point), {}, {0, steps * kWheelStep}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &event);
    settle();
}

void Harness::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), key, modifiers);
    settle();
}

void Harness::type(const QString &text)
{
    // The key codes of Latin letters are those of their capitals, so an "a" is sent as Key_A with
    // the text "a".
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, window(), static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
    settle();
}

void Harness::enter(const QString &name, const QString &text)
{
    click(name);
    // Selects the old content so that the first character typed replaces it. An empty text types
    // nothing and therefore does not clear the field.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    type(text);
    pressKey(Qt::Key_Return);
}

QVariant Harness::evaluate(const QString &expression, QObject *scope)
{
    scope = scope ? scope : window();
    QQmlExpression script(qmlContext(scope), scope, expression);
    const QVariant result = script.evaluate();
    // A script error fails the test but does not stop it; the caller then gets an invalid value.
    EXPECT_FALSE(script.hasError()) << qPrintable(script.error().toString());
    settle();
    return result;
}

QObject &Harness::showPage(const QString &document, const QVariantMap &properties)
{
    closePage();
    QQmlContext *context = qmlContext(window());
    QQmlComponent stage(context->engine());
    stage.setData(kStage, {});
    m_stage = qobject_cast<QQuickItem *>(instantiate(stage, context, {}, window()->contentItem()));

    QQmlComponent component(context->engine(), QUrl("qrc:/").resolved(document));
    QObject *page = instantiate(component, context, properties, m_stage);
    m_page = page;
    if (auto *item = qobject_cast<QQuickItem *>(page)) {
        // A size equal to the implicit one means the page set none of its own, so it is stretched
        // over the stage. A page with its own size keeps it.
        if (item->width() == item->implicitWidth())
            item->setWidth(m_stage->width());
        if (item->height() == item->implicitHeight())
            item->setHeight(m_stage->height());
        item->setVisible(true);
    } else if (page->inherits("QQuickPopup")) {
        QMetaObject::invokeMethod(page, "open");
    }
    settle();
    return *page;
}

QQuickItem &Harness::showPanel(const QString &document)
{
    // A page that is no item, such as a popup, ends here with std::bad_cast.
    auto &panel = dynamic_cast<QQuickItem &>(showPage(document));
    m_stage->setProperty("panel", QVariant::fromValue(&panel));
    m_stage->setProperty("coversWindow", false);
    polish();
    // A page that fills whatever it is given, as the route pages do, takes the lower part, as in the window.
    constexpr double kLowerPart = 0.45;
    // On a stage 700 high, a page without an implicit height gets 0.45 * 700 = 315 and starts at y
    // 385, flush with the bottom.
    panel.setHeight(panel.implicitHeight() > 0 ? panel.implicitHeight() : std::round(kLowerPart * m_stage->height()));
    panel.setY(m_stage->height() - panel.height());
    // The window ends above the panel, so that its own buttons and side panels stay within reach.
    liftWorkspace(panel.height());
    return panel;
}

void Harness::liftWorkspace(qreal height)
{
    if (!window())
        return;
    QQuickItem *chart = namedItem(window()->contentItem(), "main", false);
    QQuickItem *workspace = chart ? chart->parentItem() : nullptr;
    // The margin belongs to the anchors group, which QObject::setProperty cannot reach, so it is
    // written through QQmlProperty.
    if (workspace)
        QQmlProperty::write(workspace, "anchors.bottomMargin", height);
    polish();
}

void Harness::closePage()
{
    // Has to be read before the stage is deleted. The lifted workspace is let down again
    // afterwards.
    const bool wasPanel = m_stage && !m_stage->property("coversWindow").toBool();
    // The page first: taken down by its stage, its bindings would still run while it falls apart.
    delete m_page;
    delete m_stage;
    if (wasPanel)
        liftWorkspace(0);
}

QImage Harness::grab()
{
    settle();
    return window()->grabWindow();
}

QStringList Harness::log() const
{
    const std::lock_guard lock(m_logMutex);
    return m_log;
}

bool Harness::logContains(const QString &part) const
{
    return !log().filter(part).isEmpty();
}

QStringList Harness::takeQmlWarnings()
{
    const std::lock_guard lock(warningsMutex);
    // Hands the list over and leaves it empty, so a test that expects warnings can take them
    // before the destructor reports them.
    return std::exchange(qmlWarnings, {});
}

QQuickItem &Harness::waitForItem(const std::function<QQuickItem *()> &search, const QString &description) const
{
    QQuickItem *found = nullptr;
    const auto appeared = [&] {
        // Polished on each try, as layout work still pending could keep the item from showing. A
        // search that runs out of time throws, so callers get a valid reference.
        polish();
        found = search();
        return found != nullptr;
    };
    if (!waitFor(appeared, kPatienceMs / 3))
        throw std::runtime_error("no visible item " + description.toStdString());
    return *found;
}

void Harness::polish() const
{
    // Does the pending layout work now instead of with the next frame. Qt has no public call for
    // it, hence the private header.
    QQuickWindowPrivate::get(window())->polishItems();
}

QStringList activeAlertMessages()
{
    QStringList messages;
    for (const auto &alert : app().getAlertsManager()->getAlerts(nullptr)) {
        if (alert->isActive())
            messages << QString::fromStdWString(alert->getMessage());
    }
    return messages;
}

} // namespace test
