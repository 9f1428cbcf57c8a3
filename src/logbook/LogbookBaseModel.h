#pragma once

#include "core/App.h"
#include "core/Jobs.h"
#include "core/Log.h"
#include "core/TableModel.h"
#include "platform/logbook/ILogBook.h"
#include "settings/CommonData.h"

#include <optional>

namespace qorvanta::ecs::gui {

/// The store, if there is one and it is open; otherwise logs why not.
std::shared_ptr<ILogBook> openLogBook();

/// What every logbook table has: a period, a sampling interval, its optional columns, and at most one job that loads
/// records and one that draws them. It lives on the GUI thread; jobs get copies and hand their results back.
class LogbookBaseModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap visibilityColumns READ visibilityColumns NOTIFY visibilityColumnsChanged)

public:
    /// The period starts as today.
    explicit LogbookBaseModel(QObject *parent);

    QVariantMap visibilityColumns() const { return m_columns; }

public slots:
    /// Takes the period in seconds since the epoch and the interval in seconds, and loads it unless a load is running.
    void refresh(const QString &from_int, const QString &to_int, int offset);
    /// Draws the records on the chart or removes them; nothing for a table without chart objects.
    virtual void setObjectsVisibility(bool visible);

    // In milliseconds. The texts are for QML, which has no 64-bit integers.
    QString getFrom() const { return QString::number(m_query.from); }
    QString getTo() const { return QString::number(m_query.to); }
    uint64_t getFromUInt() const { return m_query.from; }
    uint64_t getToUInt() const { return m_query.to; }
    int getOffset() const { return int(m_query.intervalMs); }

    bool isObjectsVisible() const { return m_objectsVisible; }
    bool isBusy() const { return m_runningJobs > 0; }

signals:
    void selectRow(int row);
    void visibilityColumnsChanged();
    void busyChanged(bool busy);

protected:
    struct Query {
        std::uint64_t from = 0;
        std::uint64_t to = 0;
        std::int64_t intervalMs = ILogBook::kEveryRecord;
    };

    /// Starts the load with `select`.
    virtual void asyncRefresh() = 0;
    /// Starts the drawing, or the removal, with `draw`. By default nothing is drawn.
    virtual void asyncShow();

    /// Runs one of the store's selects for the table's period, and gives `take` the records. Without an open store, or
    /// when the select fails, the table stays as it is.
    template <class Record, class Take>
    void select(const char *threadName,
                bool (ILogBook::*get)(std::uint64_t, std::uint64_t, std::int64_t, std::vector<Record> &), Take take)
    {
        const auto read = [get](ILogBook &logbook, const Query &query, std::vector<Record> &records) {
            ECS_REQUIRE((logbook.*get)(query.from, query.to, query.intervalMs, records), "select failed", return false);
            return true;
        };
        load<Record>(threadName, read, take);
    }

    /// The same with a function that reads.
    template <class Record, class Read, class Take>
    void load(const char *threadName, Read read, Take take)
    {
        using Result = std::optional<std::vector<Record>>;
        const auto work = [read, query = m_query] {
            const auto logbook = openLogBook();
            std::vector<Record> records;
            return logbook && read(*logbook, query, records) ? Result(std::move(records)) : Result();
        };
        m_refreshing = runJob(threadName, work, [this, take](Result records) {
            m_refreshing = false;
            if (records)
                take(std::move(*records));
        });
    }

    /// `done` gets what `work` returned. If the operator has changed their mind meanwhile, another job follows.
    template <class Work, class Done>
    void draw(const char *threadName, Work work, Done done)
    {
        m_showing = runJob(threadName, work, [this, done, visible = m_objectsVisible](auto result) {
            m_showing = false;
            if (visible == m_objectsVisible)
                done(std::move(result));
            else
                asyncShow();
        });
    }

    template <class Work>
    void draw(const char *threadName, Work work)
    {
        draw(
            threadName,
            [work] {
                work();
                return true;
            },
            [](bool) {});
    }

    /// The table is busy until `done` has returned.
    template <class Work, class Done>
    bool runJob(const char *threadName, Work work, Done done)
    {
        const bool started = m_jobs.runNamed(threadName, work, [this, done](auto result) {
            done(std::move(result));
            if (--m_runningJobs == 0)
                emit busyChanged(false);
        });
        if (started && ++m_runningJobs == 1)
            emit busyChanged(true);
        return started;
    }

    bool isRefreshing() const { return m_refreshing; }
    void setQuery(const Query &query) { m_query = query; }
    void changeObjectsVisibility(bool visible);
    /// For a drawing that came to nothing.
    void markObjectsHidden() { m_objectsVisible = false; }

    /// With a `key`, the choice is kept in the common data, and a stored one replaces the defaults whole.
    void initColumns(const QVariantMap &defaults, std::optional<settings::CommonData::Key> key = std::nullopt);
    void setColumn(const QString &column, bool visible);

private:
    Query m_query;
    QVariantMap m_columns;
    std::optional<settings::CommonData::Key> m_columnsKey;
    bool m_objectsVisible = false;
    bool m_refreshing = false;
    bool m_showing = false;
    int m_runningJobs = 0;
    Jobs m_jobs;
};

/// A logbook table with one row for each record.
template <class Row>
using LogbookTable = TableModel<Row, LogbookBaseModel>;

} // namespace qorvanta::ecs::gui
