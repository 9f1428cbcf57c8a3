#pragma once

#include <QAbstractTableModel>
#include <QCoreApplication>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace qorvanta::ecs {

/// One column of a table model: its QML role, its heading (untranslated, may be null) and its value for a row.
template <class Row>
struct Column {
    const char *role;
    const char *title;
    std::function<QVariant(const Row &)> value;
};

/// Rows of one type, shown through one table of columns. Column i has the role `firstRole + i`, so list and table
/// views can both read it. Headings are translated in the context of the derived class. `Base` may be a table model
/// that adds signals or slots. `Rows` may be a deque, for a list that grows at its front as well. GUI thread.
template <class Row, class Base = QAbstractTableModel, class Rows = std::vector<Row>>
class TableModel : public Base
{
public:
    /// The columns must outlive the model.
    TableModel(std::span<const Column<Row>> columns, QObject *parent, int firstRole = Qt::UserRole + 1)
        : Base(parent), m_columns(columns), m_firstRole(firstRole)
    {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }

    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_reportedColumns.value_or(static_cast<int>(m_columns.size()));
    }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        const Row *row = rowAt(index.row());
        const Column<Row> *column = columnAt(role == Qt::DisplayRole ? index.column() : role - m_firstRole);
        return row && column ? column->value(*row) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        const Column<Row> *column = columnAt(section);
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !column || !column->title)
            return {};
        return QCoreApplication::translate(this->metaObject()->className(), column->title);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (int role = m_firstRole; const Column<Row> &column : m_columns)
            names.insert(role++, column.role);
        return names;
    }

    const Rows &rows() const { return m_rows; }

    /// Null for a row that does not exist.
    const Row *rowAt(int row) const { return hasRow(row) ? &m_rows[row] : nullptr; }

protected:
    void setRows(Rows rows)
    {
        this->beginResetModel();
        m_rows = std::move(rows);
        this->endResetModel();
    }

    /// A position outside the list is moved to its nearer end. Returns where the row went.
    int insertRowAt(int position, Row row)
    {
        position = qBound(0, position, static_cast<int>(m_rows.size()));
        this->beginInsertRows({}, position, position);
        m_rows.insert(m_rows.begin() + position, std::move(row));
        this->endInsertRows();
        return position;
    }

    int appendRow(Row row) { return insertRowAt(static_cast<int>(m_rows.size()), std::move(row)); }

    bool removeRowAt(int row)
    {
        if (!hasRow(row))
            return false;
        this->beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        this->endRemoveRows();
        return true;
    }

    /// Lets `change` edit the row and tells the views.
    template <class Change>
    bool changeRow(int row, Change change)
    {
        if (!hasRow(row))
            return false;
        change(m_rows[row]);
        notifyRows(row, row);
        return true;
    }

    template <class Change>
    void changeAllRows(Change change)
    {
        for (Row &row : m_rows)
            change(row);
        notifyAllRows();
    }

    void notifyRows(int first, int last)
    {
        emit this->dataChanged(this->index(first, 0), this->index(last, columnCount() - 1));
    }

    void notifyAllRows()
    {
        if (!m_rows.empty())
            notifyRows(0, static_cast<int>(m_rows.size()) - 1);
    }

    std::span<const Column<Row>> columns() const { return m_columns; }

    /// For a table whose column count is part of its interface, while its views read every value by role.
    void reportColumnCount(int count) { m_reportedColumns = count; }

private:
    bool hasRow(int row) const { return row >= 0 && row < static_cast<int>(m_rows.size()); }

    const Column<Row> *columnAt(int column) const
    {
        return column >= 0 && column < static_cast<int>(m_columns.size()) ? &m_columns[column] : nullptr;
    }

    std::span<const Column<Row>> m_columns;
    int m_firstRole;
    std::optional<int> m_reportedColumns;
    Rows m_rows;
};

} // namespace qorvanta::ecs
