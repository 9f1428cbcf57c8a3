#pragma once

#include "platform/engine/ILayer.h"
#include "platform/logbook/LogRecords.h"

#include <QGeoCoordinate>
#include <QString>

// The layers that show logbook records. A list replaces what the layer draws; records without a position are skipped.

/// A picked point carries its place among the points that have a position.
class ILogbookTrackLayer : public virtual ILayer
{
public:
    virtual bool setTrack(const std::vector<LogRecordTrack> &points, bool timeMarks) = 0;
};

/// A picked alarm carries its place in the list.
class IAlertsLayer : public virtual ILayer
{
public:
    virtual void setAlarms(const std::vector<LogRecordAlarm> &alarms) = 0;
};

/// A picked mark carries its number, name and description.
class IOperationalMarksLayer : public virtual ILayer
{
public:
    virtual void addMark(const LogRecordOperationalMark &mark) = 0;
    virtual void setMarks(const std::vector<LogRecordOperationalMark> &marks) = 0;
    /// Replaces the drawn mark of the same number, if there is one.
    virtual void modifyMark(const LogRecordOperationalMark &mark) = 0;
};

class IEventMarksLayer : public IOperationalMarksLayer
{
};

class IPointsOfInterestsLayer : public IOperationalMarksLayer
{
};

/// A line of position, drawn from its reference point.
struct LopPoint {
    QGeoCoordinate position;
    QString name;
    float distance = 0;    ///< nautical miles
    float bearing = 0;     ///< from the ship to the point
    std::int64_t time = 0; ///< seconds since the epoch
};

struct Observation {
    double lat = LogRecordManualObservation::kNotAvailable;
    double lon = LogRecordManualObservation::kNotAvailable;
    std::vector<LopPoint> points;
};

class IObservationLayer : public virtual ILayer
{
public:
    virtual void setObservations(const std::vector<Observation> &observations) = 0;
};
