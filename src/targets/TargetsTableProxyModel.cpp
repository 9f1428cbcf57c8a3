/*
 * Orders the rows of the targets table for the page. setSortColumn turns a column number into the
 * role to sort by, and lessThan compares the values of that role. The base class is left in
 * ascending order throughout, since lessThan applies the direction itself and can so keep missing
 * values at the end.
 */
#include "targets/TargetsTableProxyModel.h"

#include "platform/support/Notify.h"
#include "targets/TargetsTableModel.h"

namespace qorvanta::ecs::gui {

void TargetsTableProxyModel::initialize(TargetsTableModel *model)
{
    setSourceModel(model);
    // A column's number is its role's distance from Qt::UserRole, so NameRole is column 1.
    setSortColumn(int(TargetRow::NameRole) - Qt::UserRole);
    // Every role ignores the column, and the direction is applied in `lessThan`.
    sort(0);
}

void TargetsTableProxyModel::setIsSelectedOnly(bool isSelectedOnly)
{
    support::setAndNotify(this, m_isSelectedOnly, isSelectedOnly, &TargetsTableProxyModel::isSelectedOnlyChanged);
}

void TargetsTableProxyModel::setSortColumn(int sortColumn)
{
    if (sortColumn == m_sortColumn) {
        m_sortAsc = !m_sortAsc;
        // The sort role stays the same here, so the proxy has to be told to sort again.
        invalidate();
        return;
    }
    m_sortColumn = sortColumn;
    m_sortAsc = true;
    setSortRole(Qt::UserRole + sortColumn);
    emit sortColumnChanged(sortColumn);
}

bool TargetsTableProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const auto precedes = [this](const auto &first, const auto &second, auto isMissing) {
        // Two missing values give false both ways round and so count as equal, which sorting
        // requires.
        if (isMissing(first) || isMissing(second))
            return !isMissing(first);
        return m_sortAsc ? first < second : second < first;
    };
    // Anything but names and call signs is compared as a number, so this column is ordered by its
    // numeric role.
    const int role = sortRole() == TargetRow::TcpaRole ? TargetRow::TcpaDoubleRole : sortRole();
    const QVariant first = left.data(role), second = right.data(role);
    if (role == TargetRow::NameRole || role == TargetRow::CallSignRole)
        return precedes(first.toString(), second.toString(), [](const QString &text) { return text.isEmpty(); });
    return precedes(first.toDouble(), second.toDouble(), [](double number) { return qIsNaN(number); });
}

} // namespace qorvanta::ecs::gui
