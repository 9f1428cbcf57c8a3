#pragma once

#include <QObject>

#include <atomic>

namespace qorvanta::ecs::gui {

/// Finds user-chart files on removable media. `search` blocks and is meant for a worker thread; call `stopSearch`
/// directly from any other. A stopped searcher stays stopped.
class UserChartImportSearcher : public QObject
{
    Q_OBJECT

public:
    explicit UserChartImportSearcher(QObject *parent = nullptr) : QObject(parent) {}

public slots:
    void search();
    void stopSearch() { m_running = false; }

signals:
    void resultFound(QString result);
    void searchFinished();

private:
    std::atomic_bool m_running = true;
};

} // namespace qorvanta::ecs::gui
