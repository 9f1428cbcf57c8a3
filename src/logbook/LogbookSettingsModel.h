#pragma once

#include "logbook/LogbookBaseModel.h"

namespace qorvanta::ecs::gui {

/// The logbook's settings history, turned on its side: a row for each setting and a column for each snapshot, a page of
/// snapshots at a time. The role "value0" holds the settings' names, "value1" the page's first snapshot, and so on.
class LogbookSettingsModel : public LogbookBaseModel
{
    Q_OBJECT
    Q_PROPERTY(int currPageNumb READ currPageNumb WRITE setCurrPageNumb NOTIFY currPageNumbChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY totalPagesChanged)

public:
    explicit LogbookSettingsModel(QObject *parent = nullptr) : LogbookBaseModel(parent) {}

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int currPageNumb() const { return m_page; }
    int totalPages() const { return m_totalPages; }

public slots:
    QString getColumnTitle(int index) const;
    QString getTooltip(int index) const;
    void setCurrPageNumb(int currPageNumb);

signals:
    /// The set of columns has changed.
    void resetTable();
    void currPageNumbChanged(int currPageNumb);
    void totalPagesChanged(int totalPages);

private:
    void asyncRefresh() override;
    void showPage(int page);
    /// Null for the column of names, and for one that the page does not have.
    const LogRecordSettings *snapshotAt(int column) const;

    std::vector<LogRecordSettingsAll> m_snapshots;
    int m_page = 0;
    int m_totalPages = 0;
};

} // namespace qorvanta::ecs::gui
