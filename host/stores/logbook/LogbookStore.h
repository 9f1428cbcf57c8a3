#pragma once

#include "host/stores/Sqlite.h"
#include "platform/logbook/ILogBook.h"

#include <mutex>

namespace host {

/// The logbook, in one SQLite file. Any thread: writes take turns, and every select reads through a connection of its
/// own, so a long one holds nobody up. A file that cannot be opened for writing, or given its tables, is tried again.
class LogbookStore : public ILogBook
{
public:
    /// What the host records by itself, written in one transaction.
    struct Batch {
        std::vector<LogRecordTrack> track;
        std::vector<LogRecordAlarm> alarms;
        std::vector<LogRecordRawSensorData> sentences;

        bool empty() const { return track.empty() && alarms.empty() && sentences.empty(); }
    };

    /// Raw sentences are dropped at this age; all other records are kept.
    static constexpr std::int64_t kSentenceRetentionMs = 24 * 60 * 60 * 1000;

    explicit LogbookStore(const QString &path, Sqlite::WriteObserver observer = {});

    /// Virtual, so that a test can hold it up as a stalled disk would.
    virtual bool addBatch(const Batch &batch);

    bool isOpen() const override { return m_writer.isOpen(); }
    bool addOperationalMark(LogRecordOperationalMark &record) override;
    bool addEncRecord(const LogRecordEnc &record) override;
    bool addInstallationResult(const LogRecordEncInstall &record) override;
    bool addManualObservation(const LogRecordManualObservation &record) override;
    bool addSettingsRecord(const LogRecordSettings &record) override;

    bool getTrackRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                         std::vector<LogRecordTrack> &records) override;
    bool getAlarmRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                         std::vector<LogRecordAlarm> &records) override;
    bool getSettingsRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                            std::vector<LogRecordSettingsAll> &records) override;
    bool getEncRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                       std::vector<LogRecordEnc> &records) override;
    bool getManualObservations(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                               std::vector<LogRecordManualObservation> &records) override;
    bool getRawSensorData(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                          std::vector<LogRecordRawSensorData> &records) override;
    bool getInstallationResults(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                std::vector<LogRecordEncInstall> &records) override;
    bool getOperationalMarks(std::uint64_t from, std::uint64_t to,
                             std::vector<LogRecordOperationalMark> &records) override;
    bool getOperationalMark(std::uint32_t number, LogRecordOperationalMark &record) override;

    bool updateOperationalMarkText(std::uint32_t number, const std::optional<std::string> &name,
                                   const std::optional<std::string> &description) override;
    bool updateOperationalMarkPosition(std::uint32_t number, double lat, double lon) override;
    bool deleteOperationalMark(std::uint32_t number) override;

    bool eraseRecords(const std::vector<ExportCriteria> &criteria, std::uint64_t beforeMs) override;
    bool exportLogbook(const ExportHeader &header, const std::vector<ExportCriteria> &criteria,
                       const std::vector<ExportFormat> &formats, const std::string &directory,
                       ExportError *error) override;

private:
    template <class Record>
    bool add(const Record &record);
    template <class Record>
    bool select(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs, std::vector<Record> &records);
    template <class Work>
    bool read(const Work &work);
    bool changeOneRow(const char *sql, const QVariantList &values);
    bool dropOldSentences(std::size_t addedCount);
    /// With the write lock held.
    Sqlite *writer();

    const QString m_path;
    std::mutex m_writeMutex;
    Sqlite m_writer;
};

} // namespace host
