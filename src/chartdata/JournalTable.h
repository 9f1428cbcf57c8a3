#pragma once

#include "core/Jobs.h"
#include "core/TableModel.h"

namespace qorvanta::ecs::gui {

struct JournalRow {
    quint64 timeMs = 0;
    QString text;
};

/// The lines of the installation journal for a period, newest operation first. GUI thread; it loads and exports on
/// threads of its own.
class JournalTable : public TableModel<JournalRow>
{
    Q_OBJECT
    Q_PROPERTY(bool isBusy READ isBusy WRITE setIsBusy NOTIFY isBusyChanged)

public:
    explicit JournalTable(QObject *parent = nullptr);

    bool isBusy() const { return m_busy; }
    void setIsBusy(bool busy);

    /// The bounds are decimal seconds since 1970. Of overlapping loads the later wins.
    Q_INVOKABLE void refresh(const QString &from_int, const QString &to_int);
    Q_INVOKABLE void exportInstallResults(const QString &dir);
    Q_INVOKABLE bool isJournalEmpty() const { return rows().empty(); }

signals:
    void loadFinished();
    void exportFinished(bool result);
    void isBusyChanged();

private:
    void updateBusy() { setIsBusy(m_loads.busy() || m_exports.busy()); }

    bool m_busy = false;
    Jobs m_loads;
    Jobs m_exports;
};

} // namespace qorvanta::ecs::gui
