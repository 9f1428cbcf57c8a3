#pragma once

#include "core/Jobs.h"
#include "platform/routes/IRoutesDatabase.h"
#include "platform/routes/Route.h"
#include "routes/list/RoutesEncsModel.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace qorvanta::ecs::gui {

struct RouteTranserStruct;

/// The table of stored routes, oldest first, and what the operator does with them: show, activate, edit, check, import
/// and export. It also knows which page the routes widget shows. GUI thread.
class RoutesListModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(
        QStringList importRoutePathes READ importRoutePathes WRITE setImportRoutePathes NOTIFY importRoutePathesChanged)
    Q_PROPERTY(QStringList mediaDirs READ mediaDirs WRITE setMediaDirs NOTIFY mediaDirsChanged)
    Q_PROPERTY(int widgetMode READ widgetMode WRITE setWidgetMode NOTIFY widgetModeChanged)
    Q_PROPERTY(int exportRouteId READ exportRouteId WRITE setExportRouteId NOTIFY exportRouteIdChanged)
    Q_PROPERTY(bool isRoute450TransferLogicEnabled READ isRoute450TransferLogicEnabled WRITE
                   setIsRoute450TransferLogicEnabled NOTIFY isRoute450TransferLogicEnabledChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        DistanceRole,
        TimeRole,
        FromRole,
        ToRole,
        UidRole,
        ShowRole,
        DangerRole,
        EtaRole,
        EtdRole,
        VersionRole,
        TimeChangedRole,
    };
    Q_ENUM(Role)

    /// The widget modes that are set from here; RouteMode.js has them all.
    enum WidgetMode { TablePage = 0, PlanningPage = 1, ChartsPage = 4, EventMarksPage = 7 };
    /// What `getRouteCheckStatus` answers.
    enum Verdict { NoSuchRoute = -1, Safe = 0, NotChecked = 1, Dangerous = 2 };

    explicit RoutesListModel(QObject *parent = nullptr);

    void initialize();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex & = {}) const override { return kColumnCount; }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    RoutesEncsModel *getEncsModel() { return m_encsModel; }
    bool getRouteByIndex(int index, RouteSP &route) const;
    /// The uid of a route with the same name, version and time of change; empty when there is none.
    QString checkIfRouteExist(const RouteTranserStruct &transfer) const;

    QStringList importRoutePathes() const { return m_importRoutePathes; }
    QStringList mediaDirs() const { return m_mediaDirs; }
    int widgetMode() const { return m_widgetMode; }
    int exportRouteId() const { return m_exportRouteId; }
    bool isRoute450TransferLogicEnabled() const { return m_isRoute450TransferLogicEnabled; }

public slots:
    void onRouteAdded(const QString &uid);
    void onRouteDeleted(const QString &uid);

    bool btnActivateRouteClicked(int row);
    bool btnDeactivateRouteClicked();
    void btnShowRouteClicked(int row);
    void btnHideRouteClicked(int row);
    void btnCreateRouteClicked();
    void btnEditRouteClicked(int row);
    void btnDeleteRouteClicked(int row);
    void btnCheckRouteClicked(int row);
    void btnChartsByRouteClicked(int row);
    /// Seconds since the epoch.
    void setRouteEtd(int index, const QVariant &time);

    int getRouteCheckStatus(int index) const;
    QStringList getOffCheckSettings(int index) const;
    /// Whether other stations accept the name.
    bool isValidRouteNameByIndex(int index) const;
    QString getRouteNameByIndex(int index) const;
    /// "New route", with a number when that is taken.
    QString newRouteName() const;

    // Removable media.
    void btnScanRoutesClicked();
    void btnCancelScanRoutesClicked();
    void btnImportRouteClicked(int index);
    /// What the operator reads once the routes of a file are imported, of how many that it holds, with those of them
    /// that could not be stored, and why.
    static QString importResultText(int imported, int found, const std::vector<RefusedRoute> &refused = {});
    void btnScanMedia();
    void btnExportRouteClicked(int row, int routeIndex);

    void setWidgetMode(int mode);
    int getPrevWidgetMode() const { return m_prevWidgetMode; }
    void setPrevWidgetMode(int mode) { m_prevWidgetMode = mode; }
    void setImportRoutePathes(const QStringList &paths);
    void setMediaDirs(const QStringList &directories);
    void setExportRouteId(int row);
    void setIsRoute450TransferLogicEnabled(bool enabled);

signals:
    void showInfo(QString info);
    /// Stays until the operator closes it.
    void showStandingInfo(QString info);
    void startCheckRoute();
    void stopCheckRoute();
    void startImportRoutesSearching();
    void stopImportRoutesSearching();
    void importRoutePathesChanged(QStringList importRoutePathes);
    void mediaDirsChanged();
    void widgetModeChanged(int widgetMode);
    void exportRouteIdChanged(int exportRouteId);
    void isRoute450TransferLogicEnabledChanged(bool isRoute450TransferLogicEnabled);

private:
    static constexpr int kColumnCount = 10;

    struct WidgetRoute {
        RouteSP route; ///< the store's own object; never null
        bool isShown = false;
        double distanceNm = 0;
        std::int64_t etaSecs = 0;
    };

    void followDateFormat();
    /// Null, with that log line, for a row that does not exist.
    RouteSP requireRoute(int row, const char *complaint) const;
    /// The route of the voyage under way.
    static bool isMonitored(const Route &route);
    /// -1 for a route that is not listed.
    int rowOf(const std::wstring &uid) const;
    bool setShown(int row, bool isShown);
    void calculateRouteDistanceEta(int row);
    void notifyRows(int first, int last, const QVector<int> &roles);

    std::vector<WidgetRoute> m_routeRows;
    RoutesEncsModel *m_encsModel;
    QString m_dateFormat = QStringLiteral("dd.MM.yyyy");
    int m_widgetMode = TablePage;
    int m_prevWidgetMode = TablePage;
    int m_exportRouteId = -1;
    bool m_isRoute450TransferLogicEnabled = false;
    QStringList m_importRoutePathes;
    QStringList m_mediaDirs;
    bool m_isSearching = false;
    Jobs m_search;
    Jobs m_jobs;
};

} // namespace qorvanta::ecs::gui
