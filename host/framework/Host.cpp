#include "host/framework/Host.h"

#include "host/framework/Service.h"
#include "host/stores/Sqlite.h"
#include "platform/framework/IInterfaceManager.h"
#include "platform/support/SystemPaths.h"
#include "platform/support/Timer.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QResource>
#include <QThreadPool>

#include <clocale>
#include <malloc.h>

namespace host {

namespace ids = qorvanta::interface_manager::ids;

constexpr int kOwnMappingBytes = 1 << 20;
constexpr int kKeptFreeBytes = 1 << 20;
constexpr int kAllocatorArenas = 2;
constexpr int kHomeRetryMs = 5000;
constexpr int kReopenStoresMs = 2000;
/// The chart is painted in as many strips at most, and the machines the program is made for have as many cores. Each
/// further worker would keep its own stack, glyphs and typeface state, for little more speed.
constexpr int kMostWorkers = 8;

namespace {

/// Before the home is opened, which may have to say what is wrong with it.
std::shared_ptr<Logger> madeCurrent(std::shared_ptr<Logger> logger)
{
    Logger::current = logger;
    return logger;
}

} // namespace

class Host::InterfaceManager : public qorvanta::interface_manager::IInterfaceManager
{
public:
    explicit InterfaceManager(EventBus &events) : m_events(events) {}

    std::weak_ptr<IBaseInterface> requestInterface(const std::string &id, const std::string &requesterId) override
    {
        if (id == ids::kEventDispatcher)
            return m_events.dispatcherFor(requesterId);
        const auto found = interfaces.find(id);
        return found == interfaces.end() ? std::weak_ptr<IBaseInterface>() : found->second;
    }

    std::map<std::string, std::weak_ptr<IBaseInterface>> interfaces;

private:
    EventBus &m_events;
};

void Host::prepareQt()
{
    // The module sets up its scenes from the window's OpenGL signals, which must therefore come on the GUI thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The icons fit in a far smaller atlas than Qt's default, which is as large as the screen.
    qputenv("QSG_ATLAS_WIDTH", "512");
    qputenv("QSG_ATLAS_HEIGHT", "1024");
    qputenv("QSG_ATLAS_SIZE_LIMIT", "128");
    // Pictures and chart cells come and go on many threads. Left to itself the allocator would keep them all.
    ::mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    ::mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    ::mallopt(M_ARENA_MAX, kAllocatorArenas);
    // The module scales its interface itself.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
}

Host::Host(Options options, Logger::Sink logSink)
    : m_logger(madeCurrent(std::make_shared<Logger>(options.logLevel, std::move(logSink)))),
      m_module(ModuleLibrary::load()),
      m_context(std::move(options)),
      m_interfaces(std::make_shared<InterfaceManager>(m_context.events()))
{
    QThreadPool *workers = QThreadPool::globalInstance();
    workers->setMaxThreadCount(std::min(workers->maxThreadCount(), kMostWorkers));
    describeApplication();
    createServices();
    reportHome();
    // A database that a disk without room kept from being made, or from having its tables, is made once there is room,
    // whether or not anything is written to it meanwhile. Opening may wait on the disk, or on another program that
    // holds the file, and so is never done on the GUI thread.
    auto *reopening = new support::Timer(this);
    connect(reopening, &support::Timer::timeout, this, [this] {
        if (!m_reopening.busy())
            m_reopening.run([](std::stop_token stop) { Sqlite::reopenWaiting(stop); });
    });
    reopening->start(kReopenStoresMs);

    m_context.events().listen(this, [this](int id, const EventBus::Identity &, const std::any &payload) {
        int code = 0;
        if (id != static_cast<int>(Events::ExitApplication) || !qorvanta::event_dispatch::can_any_cast(payload, code) ||
            isScreenTest(code))
            return;
        HOST_LOG(Info) << "exit requested with code " << code;
        emit exitRequested(code);
    });
}

Host::~Host()
{
    m_reopening.stop();
    m_context.events().stop();
    m_module.finiInterface();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (auto service = m_context.m_services.rbegin(); service != m_context.m_services.rend(); ++service)
        (*service)->stop();
}

void Host::startModule()
{
    m_module.initInterface();
    std::weak_ptr<IBaseInterface> weakPlugin;
    const auto plugin = m_module.getInterface(weakPlugin) ? weakPlugin.lock() : nullptr;
    if (!plugin)
        throw StartError("the module offers no interface");

    InterfaceInfo info;
    m_module.getInterfaceInfo(info);
    HOST_LOG(Info) << "starting " << info.name << ' ' << info.version << ", priority "
                   << m_module.getInterfacePriority() << ", in " << m_context.home().root();

    plugin->acceptInterfaceManager(m_interfaces);
    for (const auto &[id, interface] : m_interfaces->interfaces)
        plugin->interfaceIsRegistered(id);
    plugin->allInterfacesIsRegistered();
    shareEmbeddedTypefaces();
}

void Host::shareEmbeddedTypefaces()
{
    // Qt reads a typeface that lies in the resources into memory again for every thread that draws with it, and the
    // window and the chart's workers all draw text. Registered once more from the resource's own bytes, the same faces
    // are used in place by every thread, as of two registrations of one face the later one counts. The bytes stay:
    // the module's library is never unloaded.
    static const bool registered = [] {
        QDirIterator files(":/", {"*.ttf", "*.otf"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QResource resource(files.next());
            const QByteArray bytes =
                resource.compressionAlgorithm() == QResource::NoCompression
                    ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size()))
                    : resource.uncompressedData();
            if (QFontDatabase::addApplicationFontFromData(bytes) < 0)
                HOST_LOG(Warning) << "cannot use the typeface " << resource.fileName();
        }
        return true;
    }();
    Q_UNUSED(registered)
}

QQuickWindow *Host::window()
{
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quickWindow = qobject_cast<QQuickWindow *>(window); quickWindow && quickWindow->isVisible())
            return quickWindow;
    }
    return nullptr;
}

bool Host::isScreenTest(int exitCode)
{
    return exitCode == int(ExitCode::ScreenTest) || exitCode == int(ExitCode::PrivilegedScreenTest);
}

void Host::describeApplication()
{
    // Qt has adopted the user's locale, under which C libraries would read and write decimal commas.
    std::setlocale(LC_NUMERIC, "C");

    QCoreApplication::setApplicationName("halcyra");
    QCoreApplication::setApplicationVersion(HALCYRA_VERSION);
    QGuiApplication::setApplicationDisplayName("Halcyra");
    qApp->setProperty("supportedLanguages", QStringList{"English", "Russian"});
    qApp->setProperty("defaultOperatorPassword", m_context.home().setting("defaultOperatorPassword").toString());

    qputenv(support::kSysrootVariable, QFile::encodeName(m_context.home().sysrootDir()));
    if (!m_context.options().media.isEmpty())
        qputenv(support::kMediaRootVariable, QFile::encodeName(m_context.options().media));
}

/// What could not be written waits for room; the module tells the operator until it has been.
void Host::reportHome()
{
    const auto post = [this](std::vector<StoreWrites> reports) {
        for (StoreWrites &report : reports)
            m_context.events().post(Events::StoreWrites, std::move(report));
    };
    post(m_context.m_home->takeReports());
    if (!m_context.m_home->isWaiting())
        return;
    auto *timer = new support::Timer(this);
    connect(timer, &support::Timer::timeout, this, [this, timer, post] {
        post(m_context.m_home->retry());
        if (!m_context.m_home->isWaiting())
            timer->deleteLater();
    });
    timer->start(kHomeRetryMs);
}

void Host::createServices()
{
    m_interfaces->interfaces = {{ids::kLogger, m_logger}, {ids::kApplicationSettings, m_context.m_home}};

    for (const ServiceEntry &entry : serviceTable()) {
        const auto service = m_context.options().without.contains(entry.name) ? nullptr : entry.create(m_context);
        if (!service)
            continue;
        m_context.m_services.push_back(service);
        if (entry.interfaceId)
            m_interfaces->interfaces[entry.interfaceId] = std::dynamic_pointer_cast<IBaseInterface>(service);
    }
    for (const std::shared_ptr<Service> &service : m_context.m_services)
        service->start();
}

} // namespace host
