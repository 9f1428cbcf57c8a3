#pragma once

#include "chartdata/install/InstallationJournal.h"
#include "core/Jobs.h"
#include "core/MediaWatch.h"
#include "platform/engine/SencRecords.h"

#include <QModelIndex>
#include <QObject>
#include <QVariantMap>

#include <atomic>

class SACertsModel;
class SencTreeModel;

namespace qorvanta::ecs::gui {

class InstallationMessages;
class JournalTable;
class SencUpdateListModel;

/// The root of chart management: it owns the pages' models, searches media, installs charts, permits and
/// certificates, and keeps the update status report. GUI thread; the long work runs on the pool, one job of each kind.
class SencWidgetModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isReportLoading READ isReportLoading WRITE setIsReportLoading NOTIFY isReportLoadingChanged)
    Q_PROPERTY(bool isSearching READ isSearching WRITE setIsSearching NOTIFY isSearchingChanged)
    Q_PROPERTY(bool isInstalling READ isInstalling WRITE setIsInstalling NOTIFY isInstallingChanged)

public:
    enum SearchType { SEARCH_CHARTS, SEARCH_PERMITS, SEARCH_CERTIFICATES };

    explicit SencWidgetModel(QObject *parent = nullptr);

    void initialize();
    /// Tells the outcome of the installations that the host made of its own accord, such as those of its command line,
    /// and of those that it still makes once they are done.
    void takeHostInstallations();

    SACertsModel *GetSACertsModel() const { return m_certificates; }
    SencTreeModel *GetSencTreeModel() const { return m_tree; }
    JournalTable *GetJournalTable() const { return m_journal; }
    SencUpdateListModel *GetSencUpdateListModel() const { return m_updates; }

    Q_INVOKABLE bool isReportLoading() const { return m_isReportLoading; }
    bool isSearching() const { return m_isSearching; }
    bool isInstalling() const { return m_isInstalling; }
    void setIsReportLoading(bool loading);
    void setIsSearching(bool searching);
    void setIsInstalling(bool installing);

    Q_INVOKABLE void loadDatasets();

    Q_INVOKABLE void btnScanEncsClicked() { startSearch(SEARCH_CHARTS); }
    Q_INVOKABLE void btnScanPermitsClicked() { startSearch(SEARCH_PERMITS); }
    Q_INVOKABLE void btnScanCertsClicked() { startSearch(SEARCH_CERTIFICATES); }
    Q_INVOKABLE void cancelSearch() { m_searchActive = false; }
    /// A page that lists what the media hold follows them while it is open, and hears of each change.
    Q_INVOKABLE void followMedia(bool following) { m_mediaWatch.follow(following); }

    /// False while another installation runs.
    Q_INVOKABLE bool installCharts(const QString &path, const QString &dsName);
    /// On the pool, like a chart installation, and refused while one runs.
    Q_INVOKABLE bool installPermit(const QString &path);
    Q_INVOKABLE bool installCertificate(const QString &path);
    /// Empty for a file that cannot be read and for an entry of an archive.
    Q_INVOKABLE QVariantMap getCertificateInfo(const QString &path) const;

    Q_INVOKABLE void btnReportClicked(bool full);
    Q_INVOKABLE bool isReportFull() const { return m_reportRecord.type == ReportType::Full; }
    Q_INVOKABLE QString getReportHtml() const;

public slots:
    /// Writes the last report as a PDF file into that directory.
    void exportReport(const QString &path);
    void prepareDatasetUpdateHistory(const QModelIndex &index);

signals:
    /// `type` is a SearchType.
    void fileFounded(int type, QString info);
    void reportReceived(bool isValidReport);
    void showInfo(QString info);
    void isReportLoadingChanged();
    void isSearchingChanged();
    void isInstallingChanged();
    /// A removable medium came or went.
    void mediaChanged();

private:
    void startSearch(SearchType type);
    void processChartInstallResult(const QString &dataSet, const ChartInstallationResults &results,
                                   InstallActions action);
    /// Any thread; the date pattern is taken on the GUI thread.
    void processPermitsInstallResult(const PermitInstallationResults &results, InstallActions action,
                                     const QString &dateFormat);
    void processCertificateInstallResult(const SACertInstallationResults &results, InstallActions action);
    /// Reports an installation that the host made itself, in the journal and in the window.
    void processHostInstallation(const HostChartInstallation &installation);

    // These run on the pool, and the last on either side.
    void searchFile(SearchType type, const QStringList &roots, const std::stop_token &stop);
    bool runInstallation(const QString &path, const QString &dataSet);
    void publish(InstallActions action, const InstallationMessages &messages);
    void inform(const QString &info);

    SACertsModel *const m_certificates;
    SencTreeModel *const m_tree;
    JournalTable *const m_journal;
    SencUpdateListModel *const m_updates;

    bool m_isReportLoading = false;
    bool m_isSearching = false;
    bool m_isInstalling = false;
    std::atomic_bool m_searchActive = false;
    UpdateStatusReport m_reportRecord;
    MediaWatch m_mediaWatch;
    Jobs m_jobs;
};

} // namespace qorvanta::ecs::gui
