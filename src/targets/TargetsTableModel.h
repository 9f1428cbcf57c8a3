#pragma once

#include "targets/TargetRow.h"

#include <QAbstractTableModel>

#include <vector>

class QQmlContext;

namespace qorvanta::ecs::gui {

class TargetsTableProxyModel;

/// Every AIS, radar and radio-station target at the last refresh, and the details of one. The page reads the rows
/// through the sorting proxy. GUI thread.
class TargetsTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool aisMessagesLogicEnabled READ aisMessagesLogicEnabled WRITE setAisMessagesLogicEnabled NOTIFY
                   aisMessagesLogicEnabledChanged)
    Q_PROPERTY(int selectedRow READ selectedRow WRITE setSelectedRow NOTIFY selectedRowChanged FINAL)

public:
    enum Mode { TableMode, DetailsMode };

    explicit TargetsTableModel(QObject *parent = nullptr);

    bool initialize(QQmlContext *context);
    virtual void shutdown();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return TargetRow::roleNames(); }

    TargetsTableProxyModel *proxy() const { return m_proxy; }
    int mode() const { return m_mode; }
    bool aisMessagesLogicEnabled() const { return m_aisMessagesLogicEnabled; }
    /// The row of the proxy that holds the selected target, or -1.
    int selectedRow() const { return m_selectedRow; }
    void setSelectedRow(int row);
    /// `row` is one of the proxy.
    Q_INVOKABLE void selectTargetFromTable(uint row);

public slots:
    bool refresh();
    void centerOnTarget(int rowIndex);
    /// Entries of the form "name;value;unit kind". The value may itself hold semicolons.
    QStringList getTargetDetailedInfo(ITargetSP target);
    void setMode(int mode);
    void openTargetDetailedInfoPageByIndex(int index);
    void openSelectedTargetDetailedInfo();
    void setAisMessagesLogicEnabled(bool aisMessagesLogicEnabled);

signals:
    void modeChanged(int mode);
    void targetDetailedInfoChanged(QStringList info);
    void aisMessagesLogicEnabledChanged(bool aisMessagesLogicEnabled);
    void selectedRowChanged();

private:
    ITargetSP targetAt(int row) const;
    int sourceRow(int proxyRow) const;
    void replaceRows(const std::vector<ITargetSP> &targets);
    void followSelection();

    bool m_isActive = true;
    TargetsTableProxyModel *const m_proxy;
    std::vector<TargetRow> m_rows;
    int m_mode = TableMode;
    bool m_aisMessagesLogicEnabled = false;
    int m_selectedRow = -1;
};

} // namespace qorvanta::ecs::gui
