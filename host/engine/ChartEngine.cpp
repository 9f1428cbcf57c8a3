#include "host/engine/ChartEngine.h"

#include "host/alerts/AlertService.h"
#include "host/engine/scene/Scene.h"
#include "host/engine/scene/SceneFBO.h"
#include "host/engine/scene/ScreenTest.h"
#include "host/engine/senc/ChartSource.h"
#include "host/engine/senc/SencManager.h"
#include "host/engine/targets/Traffic.h"
#include "host/framework/Host.h"
#include "host/framework/Logger.h"
#include "platform/support/Clock.h"
#include "platform/support/FileNames.h"

#include <QSet>

namespace host {

namespace {

const QString kHardwareIdSetting = QStringLiteral("s63HardwareId");
/// The dataset of the charts that come with the workstation. The operator cannot change it from the window.
const QString kPreinstalledDataSet = QStringLiteral("OVERVIEW");
const QString kDemoDataSet = QStringLiteral("Demo");

void logFailure(const QString &cell, const QString &error)
{
    HOST_LOG(Error) << "Chart " << cell << ": " << error;
}

/// What a result without a sentence of its own is called: the scheme's number of the message, where it has one.
QString reasonOf(InstallationResult result)
{
    if (result < InstallationResult::ChartInstalled)
        return QStringLiteral("refused with SSE %1").arg(int(result) + 1, 2, 10, QChar('0'));
    return QStringLiteral("refused with result %1").arg(int(result));
}

/// The program is the supplier of the demo's charts, and so knows at every start that there is no later update.
void confirmDemoCharts(ChartLibrary &library)
{
    const QDate today = support::Clock::now().toUTC().date();
    const ChartSnapshot charts = library.snapshot();
    for (const CellRecordPtr &cell : charts.cells()) {
        CellState state = cell->state;
        if (cell->dataSet == kDemoDataSet && std::exchange(state.confirmedOn, today) != today)
            library.setState(cell->id, state);
    }
}

} // namespace

ChartEngine::ChartEngine(Context &context)
    : Service(context),
      m_manager(std::make_shared<SdkManager>(
          context.home().dataDir() + "/charts", [this](Events id, std::any payload) { post(id, std::move(payload)); },
          context.home().setting(kHardwareIdSetting).toString().toLatin1())),
      m_writes(std::make_shared<WriteReport>(DataStore::Charts, [this](Events id, std::any payload) {
          if (const auto *writes = std::any_cast<StoreWrites>(&payload))
              m_manager->addStoreWrites(*writes);
          post(id, std::move(payload));
      }))
{
    // The module asks for what the other stores report.
    on<StoreWrites>(Events::StoreWrites, [this](const StoreWrites &writes) { m_manager->addStoreWrites(writes); });
    m_manager->library().observeWrites(m_writes->observer());
    connect(&m_manager->library(), &ChartLibrary::cellFailed, this, logFailure);
    SceneFBO::setSceneFactory([this] {
        this->context().announceScenes();
        auto scene = Scene::create(m_manager->library());
        m_scenes.emplace_back(scene);
        return scene;
    });
    on<int>(Events::ExitApplication, [this](int code) {
        if (Host::isScreenTest(code) && !m_screenTest)
            m_screenTest = ScreenTest::show(palette(), Host::window());
    });
    // An alert that sounds must also be seen, and the test would hide it.
    on<qorvanta::bam::AlertEventInfo>(Events::AlertChanged, [this](const qorvanta::bam::AlertEventInfo &event) {
        using enum qorvanta::bam::AlertChangedReason;
        const bool sounds = event.alert && event.alert->getPriority() != qorvanta::bam::AlertPriority::Caution;
        if (m_screenTest && sounds && (event.reason == Raised || event.reason == Escalated))
            m_screenTest->end();
    });
}

Palette ChartEngine::palette() const
{
    for (const std::weak_ptr<Scene> &weak : m_scenes) {
        if (const auto scene = weak.lock())
            return scene->settings().palette();
    }
    return Palette::Day;
}

ChartEngine::~ChartEngine()
{
    SceneFBO::setSceneFactory({});
}

void ChartEngine::start()
{
    if (const auto alerts = context().find<AlertService>())
        m_manager->traffic().alertThrough(alerts->getAlertsManager());
    m_manager->library().addDataSet(kPreinstalledDataSet);
    if (context().options().demo) {
        install(Home::shipped("demo/ENC_ROOT"), kDemoDataSet);
        confirmDemoCharts(m_manager->library());
    }
    // Sets of many cells take minutes, and neither the window nor an exit waits for them. The module asks for the
    // outcome.
    const QStringList paths = context().options().charts;
    if (paths.isEmpty())
        return;
    m_manager->senc().beginHostInstallations();
    m_jobs.runNamed("command charts", [this, paths](const std::stop_token &stop) {
        for (const QString &path : paths) {
            if (stop.stop_requested())
                break;
            if (HostChartInstallation installation = install(path, {}, stop);
                installation.ran || !installation.results.log.isEmpty())
                m_manager->senc().addHostInstallation(std::move(installation));
        }
        m_manager->senc().endHostInstallations();
    });
}

void ChartEngine::onScenesReady()
{
    m_writes->repost();
    post(Events::CertificatesChanged);
}

HostChartInstallation ChartEngine::install(const QString &path, const QString &dataSet, const std::stop_token &stop)
{
    const QFileInfo source(path);
    const bool isArchive = source.isFile() && !ChartSource::isChartFile(path);
    HostChartInstallation installation;
    installation.source = path;
    const QString given = isArchive ? source.completeBaseName() : folderNameFor(path);
    installation.dataSet = !dataSet.isEmpty() ? dataSet : plainDataSetName(given);
    // Charts that came this way before names followed the rule of the panel stay in their dataset, so long as its name
    // shows as it reads.
    if (dataSet.isEmpty() && given == support::shownNameOf(given) &&
        m_manager->library().snapshot().dataSets().contains(given))
        installation.dataSet = given;
    SencManager &senc = m_manager->senc();
    if (senc.isInstalledFrom(path, installation.dataSet)) {
        HOST_LOG(Info) << "The charts of " << path << " are installed already";
        return installation;
    }

    installation.ran = senc.installCharts(path, installation.dataSet, installation.results, stop);
    // An archive is unpacked before its cells can be compared, so one given at every start is only known here to
    // have brought nothing new; that is not worth a notice.
    const auto &cells = installation.results.cells;
    const auto isKnown = [](const CellInstallationResult &cell) {
        return cell.result == InstallationResult::CellAlreadyInstalled;
    };
    if (installation.ran && installation.results.log.isEmpty() && !cells.empty() &&
        std::ranges::all_of(cells, isKnown)) {
        HOST_LOG(Info) << "The charts of " << path << " are installed already";
        return {.source = path, .dataSet = installation.dataSet};
    }
    const QString reasons = installation.results.log.join(' ');
    if (!installation.ran)
        HOST_LOG(Error) << "The charts of " << path << " are refused: " << reasons;
    // A cell whose update files are not applied has an entry for each of them.
    QSet<QString> logged;
    for (const CellInstallationResult &cell : installation.results.cells) {
        if (cell.installed || cell.result == InstallationResult::CellAlreadyInstalled || logged.contains(cell.cellName))
            continue;
        logged << cell.cellName;
        logFailure(cell.cellName, reasons.isEmpty() ? reasonOf(cell.result) : reasons);
    }
    return installation;
}

} // namespace host
