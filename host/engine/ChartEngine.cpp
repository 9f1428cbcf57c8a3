#include "host/engine/ChartEngine.h"

#include "host/alerts/AlertService.h"
#include "host/engine/scene/Scene.h"
#include "host/engine/scene/SceneFBO.h"
#include "host/engine/scene/ScreenTest.h"
#include "host/engine/targets/Traffic.h"
#include "host/framework/Host.h"
#include "host/framework/Logger.h"
#include "platform/support/Clock.h"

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
          context.home().setting(kHardwareIdSetting).toString().toLatin1()))
{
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
    for (const QString &path : context().options().charts)
        install(path);
}

void ChartEngine::onScenesReady()
{
    post(Events::CertificatesChanged);
}

void ChartEngine::install(const QString &path, const QString &dataSet)
{
    const std::vector<CellInstallation> results = m_manager->library().installFolder(path, dataSet);
    if (results.empty())
        HOST_LOG(Error) << "There are no chart cells in " << path;
    for (const CellInstallation &result : results) {
        if (result.outcome == CellInstallation::Outcome::Failed)
            logFailure(result.name, result.error);
    }
}

} // namespace host
