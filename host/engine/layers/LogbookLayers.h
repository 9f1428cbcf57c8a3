#pragma once

#include "host/engine/layers/CustomLayer.h"
#include "platform/engine/LogbookLayers.h"

namespace host {

/// A track from the logbook, broken where the record has a gap, with its times if asked for.
class LogbookTrackLayer : public CustomLayer, public ILogbookTrackLayer
{
public:
    using CustomLayer::CustomLayer;

    bool setTrack(const std::vector<LogRecordTrack> &points, bool timeMarks) override;
    void paint(OverlayCanvas &canvas) const override;
    /// Offers the nearest point only: dozens may lie under a finger.
    void pick(const PickArea &area, PickedObjects &objects) const override;

private:
    struct Track {
        QPolygonF lonLats;
        std::vector<std::int64_t> times;
        bool timeMarks = false;
    };

    Guarded<std::shared_ptr<const Track>> m_track;
};

/// The places where alerts were logged, in their priority's colour.
class AlertsLayer : public CustomLayer, public IAlertsLayer
{
public:
    using CustomLayer::CustomLayer;

    void setAlarms(const std::vector<LogRecordAlarm> &alarms) override;
    void paint(OverlayCanvas &canvas) const override;
    void pick(const PickArea &area, PickedObjects &objects) const override;

private:
    Guarded<std::vector<LogRecordAlarm>> m_alarms;
};

/// What the layers of event marks and of points of interest share: the list, and each mark's caption.
template <class Interface>
class MarksLayer : public CustomLayer, public Interface
{
public:
    using CustomLayer::CustomLayer;

    void addMark(const LogRecordOperationalMark &mark) override;
    void setMarks(const std::vector<LogRecordOperationalMark> &marks) override;
    void modifyMark(const LogRecordOperationalMark &mark) override;
    void paint(OverlayCanvas &canvas) const override;
    void pick(const PickArea &area, PickedObjects &objects) const override;

private:
    Guarded<std::vector<LogRecordOperationalMark>> m_marks;
};

using EventMarksLayer = MarksLayer<IEventMarksLayer>;
using PointsOfInterestLayer = MarksLayer<IPointsOfInterestsLayer>;

/// Position fixes with their lines of position.
class ObservationLayer : public CustomLayer, public IObservationLayer
{
public:
    using CustomLayer::CustomLayer;

    void setObservations(const std::vector<Observation> &observations) override;
    void paint(OverlayCanvas &canvas) const override;

private:
    Guarded<std::vector<Observation>> m_observations;
};

} // namespace host
