#pragma once

#include "platform/engine/IChartCell.h"
#include "platform/engine/ISceneClient.h"
#include "platform/engine/SencRecords.h"

struct ObjectInspectorInfo;

/// The installed charts, permits and certificates. Any thread. Lists are replaced, and a results record is filled
/// whatever the answer. Its scenes are the main one and then the overview.
class ISencManager : public ISceneClient
{
public:
    virtual bool getDataSets(std::vector<std::shared_ptr<IChartDataSet>> &dataSets) const = 0;
    virtual bool showCells(const ChartCells &cells) = 0;
    virtual bool hideCells(const ChartCells &cells) = 0;
    /// What a scene's charts hold in the geographic rectangle of two opposite corners.
    virtual bool getObjectInspectorInfo(ISDKScene *scene, const QGeoCoordinate &first, const QGeoCoordinate &second,
                                        ObjectInspectorInfo &info) const = 0;

    /// True when the folder is something to install from.
    virtual bool probeChartSource(const QString &folder, ChartSourceInfo &info) const = 0;
    /// The installations that the host made of its own accord since this was last asked, oldest first.
    virtual std::vector<HostChartInstallation> takeHostInstallations() { return {}; }
    /// While the host installs charts of its own accord, such as those of its command line, which may take minutes.
    virtual bool isInstallingOfItsOwnAccord() const { return false; }
    /// The cells that the stored list of installed charts named with a path leading out of the chart folder, each told
    /// by that path, its cell and its dataset. They were left out and none of their files was touched. Each once.
    virtual QStringList takeRefusedCatalogueRows() { return {}; }
    /// The cells whose reading stopped the program when it was last tried, by name, but those still installed, which
    /// are named with the cells that cannot be read. They are left out, and neither drawn nor checked, until they are
    /// installed again. Each once.
    virtual QStringList takeLeftOutCells() { return {}; }
    /// Installs a folder or an archive. True when it got as far as the cells, each of which has its own result. Blocks.
    virtual bool installCharts(const QString &path, const QString &dataSet, ChartInstallationResults &results) = 0;
    /// A null cell stands for the whole dataset.
    virtual bool deleteChart(const std::shared_ptr<IChartDataSet> &dataSet, const std::shared_ptr<IChartCell> &cell,
                             ChartInstallationResults &results) = 0;
    virtual bool getUpdateStatusReport(ReportType type, const QStringList &omittedDataSets,
                                       UpdateStatusReport &report) const = 0;

    /// Takes the cell back to what it was before that update.
    virtual bool rejectUpdate(const std::shared_ptr<IChartCell> &cell, const DatasetUpdateInfo &update) = 0;
    /// Marks on a scene what a run of updates changed, in place of what was marked there before.
    virtual bool showCellUpdates(const QString &scene, const std::shared_ptr<IChartCell> &cell, quint32 firstUpdate,
                                 quint32 lastUpdate) = 0;
    virtual bool hideCellUpdates(const QString &scene, const std::shared_ptr<IChartCell> &cell) = 0;

    // The path of a permit or certificate file may lead into an archive: "charts.zip/PERMIT.TXT".
    virtual bool getPermits(std::vector<Permit> &permits) const = 0;
    /// True when at least one was installed.
    virtual bool installPermits(const QString &path, PermitInstallationResults &results) = 0;
    virtual bool deletePermits(const std::vector<Permit> &permits, PermitInstallationResults &results) = 0;

    virtual bool getSACertificates(std::vector<SACertificate> &certificates) const = 0;
    virtual bool readSACertificate(const QString &path, SACertificate &certificate) const = 0;
    virtual bool installSACertificate(const QString &path, SACertInstallationResults &results) = 0;
    virtual bool deleteSACertificate(const SACertificate &certificate, SACertInstallationResults &results) = 0;
};
