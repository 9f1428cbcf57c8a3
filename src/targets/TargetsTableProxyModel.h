#pragma once

#include <QSortFilterProxyModel>

namespace qorvanta::ecs::gui {

class TargetsTableModel;

/// Sorts the targets table by a column of the page, with empty texts and unknown numbers last in both directions.
/// GUI thread.
class TargetsTableProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool isSelectedOnly READ isSelectedOnly WRITE setIsSelectedOnly NOTIFY isSelectedOnlyChanged)
    Q_PROPERTY(int sortColumn READ sortColumn WRITE setSortColumn NOTIFY sortColumnChanged)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void initialize(TargetsTableModel *model);

    /// Only kept for the page: it leaves out no rows.
    bool isSelectedOnly() const { return m_isSelectedOnly; }
    int sortColumn() const { return m_sortColumn; }

public slots:
    void setIsSelectedOnly(bool isSelectedOnly);
    /// Choosing the same column again turns the order round.
    void setSortColumn(int sortColumn);
    bool isSortAsc() { return m_sortAsc; }

signals:
    void isSelectedOnlyChanged(bool isSelectedOnly);
    void sortColumnChanged(int sortColumn);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    bool m_isSelectedOnly = false;
    bool m_sortAsc = true;
    int m_sortColumn = -1;
};

} // namespace qorvanta::ecs::gui
