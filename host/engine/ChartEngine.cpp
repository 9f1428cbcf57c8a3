#include "host/engine/ChartEngine.h"

#include "host/alerts/AlertService.h"
#include "host/engine/scene/Scene.h"
#include "host/engine/scene/SceneFBO.h"
#include "host/engine/targets/Traffic.h"
#include "host/framework/Logger.h"

namespace host {

namespace {

const QString kHardwareIdSetting = QStringLiteral("s63HardwareId");
/// The dataset of the charts that come with the workstation. The operator cannot change it from the window.
const QString kPreinstalledDataSet = QStringLiteral("OVERVIEW");

void logFailure(const QString &cell, const QString &error)
{
    HOST_LOG(Error) << "Chart " << cell << ": " << error;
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
        return Scene::create(m_manager->library());
    });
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
    if (context().options().demo)
        install(Home::shipped("demo/ENC_ROOT"), "Demo");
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
