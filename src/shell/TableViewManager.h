#pragma once

#include <QObject>
#include <QSet>
#include <QVector>

namespace qorvanta::ecs::gui {

/// Keeps the column widths of each table in a file of the current user's directory. GUI thread.
class TableViewManager : public QObject
{
    Q_OBJECT

public:
    static inline const QString kTableViewSettingsFolder = QStringLiteral("TableViewConfig");

    explicit TableViewManager(QObject *parent = nullptr) : QObject(parent) {}

    /// Empty when none are stored, or they cannot be read. A file that cannot be read is named in the window, and
    /// kept as it is: widths changed meanwhile are not saved.
    Q_INVOKABLE QVector<int> getColumnsWidth(const QString &tableIdentifier);
    Q_INVOKABLE void setColumnsWidth(const QString &tableIdentifier, const QVector<int> &vec);

private:
    QSet<QString> m_keptFiles;
};

} // namespace qorvanta::ecs::gui
