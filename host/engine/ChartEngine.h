#pragma once

#include "host/engine/SdkManager.h"
#include "host/engine/portrayal/Palette.h"
#include "host/framework/Service.h"
#include "host/stores/WriteReport.h"
#include "platform/engine/SencRecords.h"
#include "platform/support/BackgroundJobs.h"

#include <QPointer>

namespace host {

class Scene;
class ScreenTest;

/// The chart engine as a service of the host: it installs the charts of the command line, on a thread of its own, and
/// supplies the scene items with their scenes. It shows the screen test that the operator asks for in place of a
/// reboot, and ends it when an alert is raised that sounds.
class ChartEngine : public Service, public ISdkWrapper
{
public:
    explicit ChartEngine(Context &context);
    ~ChartEngine() override;

    SdkManager &manager() const { return *m_manager; }
    std::weak_ptr<ISdkManager> getSdkManager() override { return m_manager; }

    /// Installs a folder, an exchange set, a cell or an archive as the charts panel would, and logs the cells that
    /// fail. A folder or cell installed from the very same files is not read again; an archive always is, and reports
    /// nothing when all its cells are installed already. Blocks.
    /// A stop asked for, as at exit, ends it soon; what it installed by then stays.
    HostChartInstallation install(const QString &path, const QString &dataSet = {}, const std::stop_token &stop = {});

    void start() override;
    void onScenesReady() override;

private:
    /// That of the window's first scene.
    Palette palette() const;

    const std::shared_ptr<SdkManager> m_manager;
    const std::shared_ptr<WriteReport> m_writes;
    /// GUI thread, as the window makes them.
    std::vector<std::weak_ptr<Scene>> m_scenes;
    /// While it is shown.
    QPointer<ScreenTest> m_screenTest;
    /// The installation of the charts of the command line, which an exit waits for.
    support::BackgroundJobs m_jobs;
};

} // namespace host
