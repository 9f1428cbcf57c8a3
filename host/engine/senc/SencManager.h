#pragma once

#include "host/engine/EventPoster.h"
#include "host/engine/chart/ChartLibrary.h"
#include "platform/engine/ISencManager.h"
#include "platform/support/BackgroundJobs.h"

#include <array>
#include <atomic>
#include <mutex>
#include <stop_token>

namespace host {

class Licences;
class UpdateOverlay;

/// The chart library, the permits and the certificates as the module sees them. Any thread.
class SencManager : public ISencManager
{
public:
    /// Keeps its own files in the library's directory. Without a hardware id encrypted charts are refused.
    SencManager(std::shared_ptr<ChartLibrary> library, const QString &directory, const QByteArray &hardwareId,
                EventPoster post);

    const Licences &licences() const { return *m_licences; }
    /// Takes in the background a catalogue that could not be opened at the start, once it can be, and reads the cells
    /// that it lists; cheap until then. GUI thread.
    void readKeptCatalogue();

    void setScenes(const std::vector<ISDKScene *> &scenes) override;

    bool getDataSets(std::vector<std::shared_ptr<IChartDataSet>> &dataSets) const override;
    bool showCells(const ChartCells &cells) override { return setVisible(cells, true); }
    bool hideCells(const ChartCells &cells) override { return setVisible(cells, false); }
    bool getObjectInspectorInfo(ISDKScene *scene, const QGeoCoordinate &first, const QGeoCoordinate &second,
                                ObjectInspectorInfo &info) const override;

    bool probeChartSource(const QString &folder, ChartSourceInfo &info) const override;
    bool installCharts(const QString &path, const QString &dataSet, ChartInstallationResults &results) override
    {
        return installCharts(path, dataSet, results, {});
    }
    /// A stop asked for ends it between two entries of an archive or two cells; the cells installed by then stay.
    bool installCharts(const QString &path, const QString &dataSet, ChartInstallationResults &results,
                       const std::stop_token &stop);
    /// Whether every cell of a folder or cell file is installed in the dataset from these very files, which are then
    /// not read again. Blocks.
    bool isInstalledFrom(const QString &path, const QString &dataSet) const;
    /// Keeps the outcome for the module to report.
    void addHostInstallation(HostChartInstallation installation);
    std::vector<HostChartInstallation> takeHostInstallations() override;
    /// Between the two, the host installs of its own accord. Any thread.
    void beginHostInstallations() { m_isInstallingOfItsOwnAccord = true; }
    void endHostInstallations() { m_isInstallingOfItsOwnAccord = false; }
    bool isInstallingOfItsOwnAccord() const override { return m_isInstallingOfItsOwnAccord; }
    QStringList takeRefusedCatalogueRows() override;
    QStringList takeLeftOutCells() override;
    bool deleteChart(const std::shared_ptr<IChartDataSet> &dataSet, const std::shared_ptr<IChartCell> &cell,
                     ChartInstallationResults &results) override;
    bool getUpdateStatusReport(ReportType type, const QStringList &omittedDataSets,
                               UpdateStatusReport &report) const override;

    bool rejectUpdate(const std::shared_ptr<IChartCell> &cell, const DatasetUpdateInfo &update) override;
    bool showCellUpdates(const QString &scene, const std::shared_ptr<IChartCell> &cell, quint32 firstUpdate,
                         quint32 lastUpdate) override;
    bool hideCellUpdates(const QString &scene, const std::shared_ptr<IChartCell> &cell) override;

    bool getPermits(std::vector<Permit> &permits) const override;
    bool installPermits(const QString &path, PermitInstallationResults &results) override;
    bool deletePermits(const std::vector<Permit> &permits, PermitInstallationResults &results) override;

    bool getSACertificates(std::vector<SACertificate> &certificates) const override;
    bool readSACertificate(const QString &path, SACertificate &certificate) const override;
    bool installSACertificate(const QString &path, SACertInstallationResults &results) override;
    bool deleteSACertificate(const SACertificate &certificate, SACertInstallationResults &results) override;

private:
    bool setVisible(const ChartCells &cells, bool visible);
    bool installFolder(const QString &folder, const QString &dataSet, ChartInstallationResults &results,
                       const std::stop_token &stop);
    void refreshPermitExpiries();
    UpdateOverlay *overlayOf(const QString &scene) const;
    /// Posts the event after a change that was made, and passes the outcome on.
    bool announce(bool changed, Events event) const;

    const std::shared_ptr<ChartLibrary> m_library;
    const std::shared_ptr<Licences> m_licences;
    const QString m_unpackingDirectory;
    const EventPoster m_post;
    const std::array<std::shared_ptr<UpdateOverlay>, 2> m_updateOverlays;
    std::mutex m_hostInstallationsMutex;
    std::vector<HostChartInstallation> m_hostInstallations;
    std::atomic<bool> m_isInstallingOfItsOwnAccord = false;
    /// What the library cannot tell of a cell that it lists from its folder.
    std::function<void(CellRecord &)> m_complete;
    support::BackgroundJobs m_jobs;
    support::BackgroundJobs m_catalogueJobs;
};

} // namespace host
