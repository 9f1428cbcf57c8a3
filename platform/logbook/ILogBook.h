#pragma once

#include "platform/logbook/LogRecordSettings.h"
#include "platform/logbook/LogRecords.h"
#include "platform/logbook/LogbookExport.h"

/// The host's logbook store. Every operation may be called from any thread; true means done, and for a write, on disk.
class ILogBook
{
public:
    /// As the interval of a select: no thinning.
    static constexpr std::int64_t kEveryRecord = 0;
    /// As the interval of a select: a millisecond, which thins nothing either.
    static constexpr std::int64_t kEveryMillisecond = 1;

    virtual ~ILogBook() = default;

    virtual bool isOpen() const = 0;

    /// Stores the mark and writes its new number and id into it.
    virtual bool addOperationalMark(LogRecordOperationalMark &record) = 0;
    virtual bool addEncRecord(const LogRecordEnc &record) = 0;
    virtual bool addInstallationResult(const LogRecordEncInstall &record) = 0;
    virtual bool addManualObservation(const LogRecordManualObservation &record) = 0;
    /// Takes a LogRecordSettingsActual or a LogRecordSettingsChanged.
    virtual bool addSettingsRecord(const LogRecordSettings &record) = 0;

    // The selects replace the content of `records` by the period's records, newest first. The bounds are inclusive
    // milliseconds since the epoch. With an interval above 1, delivered records lie at least that far apart.
    virtual bool getTrackRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                 std::vector<LogRecordTrack> &records) = 0;
    virtual bool getAlarmRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                 std::vector<LogRecordAlarm> &records) = 0;
    virtual bool getSettingsRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                    std::vector<LogRecordSettingsAll> &records) = 0;
    virtual bool getEncRecords(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                               std::vector<LogRecordEnc> &records) = 0;
    virtual bool getManualObservations(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                       std::vector<LogRecordManualObservation> &records) = 0;
    virtual bool getRawSensorData(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                  std::vector<LogRecordRawSensorData> &records) = 0;
    virtual bool getInstallationResults(std::uint64_t from, std::uint64_t to, std::int64_t intervalMs,
                                        std::vector<LogRecordEncInstall> &records) = 0;
    virtual bool getOperationalMarks(std::uint64_t from, std::uint64_t to,
                                     std::vector<LogRecordOperationalMark> &records) = 0;
    virtual bool getOperationalMark(std::uint32_t number, LogRecordOperationalMark &record) = 0;

    // An edit leaves the mark's own time as it is; the store notes when the edit was made.
    virtual bool updateOperationalMarkText(std::uint32_t number, const std::optional<std::string> &name,
                                           const std::optional<std::string> &description) = 0;
    virtual bool updateOperationalMarkPosition(std::uint32_t number, double lat, double lon) = 0;
    virtual bool deleteOperationalMark(std::uint32_t number) = 0;

    /// Deletes, in one transaction, the records of each criterion's table that lie in its period and before
    /// `beforeMs`: all of them, or none when one table cannot be.
    virtual bool eraseRecords(const std::vector<ExportCriteria> &criteria, std::uint64_t beforeMs) = 0;

    /// Writes the chosen tables into `directory`, which is created if need be. `error` may be null.
    virtual bool exportLogbook(const ExportHeader &header, const std::vector<ExportCriteria> &criteria,
                               const std::vector<ExportFormat> &formats, const std::string &directory,
                               ExportError *error) = 0;
};
