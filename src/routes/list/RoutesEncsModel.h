#pragma once

#include "core/Jobs.h"
#include "platform/engine/IChartCell.h"
#include "platform/routes/Route.h"

#include <QAbstractTableModel>
#include <QStringList>

class ICellBoundaryLayer;

namespace qorvanta::ecs::gui {

/// The installed cells that a route crosses, and whether they are up to date on the day of the voyage. GUI thread; the
/// query and the report run in the background, one at a time.
class RoutesEncsModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)

public:
    enum Role {
        nameRole = Qt::UserRole + 1,
        dsNameRole,
        lastUpdateRole,
        infoRole,
        editionRole = infoRole + 2,
        updateRole,
        certRole,
        officialRole,
        coverRole,
        actualRole,
    };
    Q_ENUM(Role)

    explicit RoutesEncsModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex & = {}) const override { return kColumnCount; }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRoute(RouteSP route) { m_route = std::move(route); }
    bool isBusy() const { return m_isBusy; }

    Q_INVOKABLE QString routeName() const;
    Q_INVOKABLE void findCharts(qulonglong startSecs);
    Q_INVOKABLE void centerCell(int row) const;
    Q_INVOKABLE void showCellBorder(int row, bool isShow);
    /// Also takes the outlines off the chart.
    Q_INVOKABLE void clear();
    Q_INVOKABLE QStringList getExportMedia() const;
    /// Writes the list as a CSV file into that directory.
    Q_INVOKABLE void exportEncs(const QString &path);

signals:
    void showInfo(QString info);
    void isBusyChanged();

private:
    static constexpr int kColumnCount = 12;

    void setCells(ChartCells cells);
    void setBusy(bool isBusy);

    RouteSP m_route;
    ICellBoundaryLayer *m_cellBoundaryLayer = nullptr;
    ChartCells m_cells;
    qint64 m_routeDateMs = 0;
    bool m_isBusy = false;
    Jobs m_jobs;
};

} // namespace qorvanta::ecs::gui
