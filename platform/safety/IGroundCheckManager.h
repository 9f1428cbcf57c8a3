#pragma once

#include "platform/safety/GroundCheckFilters.h"

#include <QGeoCoordinate>

#include <limits>
#include <list>
#include <memory>

class IChartObject;

struct GroundingCheckParameters {
    std::list<QGeoCoordinate> area;                           ///< the closed outline of the check zone
    double safetyDepth = 0;                                   ///< metres
    double safetyContour = 0;                                 ///< metres
    double safetyHeight = 0;                                  ///< metres
    double course = std::numeric_limits<double>::quiet_NaN(); ///< degrees
    double distance = 0;                                      ///< nautical miles ahead
    double halfWidth = 0;                                     ///< nautical miles
};

/// What lies in a check zone. Any thread.
///
/// The geometry of each object is the part of it inside the zone, as one path: a point, an open line, or a closed ring
/// that is right under the even-odd rule. Each has the attribute AlertPriority. Water that is too shallow has the class
/// DEPARE, and a danger whose own class would raise no alert has the class NavigationalDanger.
class IGroundingCheckResults
{
public:
    virtual ~IGroundingCheckResults() = default;

    virtual bool getObjects(std::list<std::shared_ptr<IChartObject>> &objects) const = 0;
    /// Drops the objects of groups that are switched off.
    virtual void applyFilters(const GroundCheckFilterMap &filters) = 0;
};

/// Answers from the most detailed charts installed, whatever is displayed. Any thread; a call may block while a chart
/// is read.
class IGroundCheckManager
{
public:
    static constexpr int kUnassessedZone = 6;

    virtual ~IGroundCheckManager() = default;

    /// False for a zone that is no area.
    virtual bool checkArea(const std::shared_ptr<GroundingCheckParameters> &parameters,
                           std::shared_ptr<IGroundingCheckResults> &results) const = 0;
    /// The category, from 1 (A1) to 6 (unassessed). Where no chart tells, the result is false and the category 6.
    virtual bool getZoneOfConfidence(const QGeoCoordinate &position, std::shared_ptr<IChartObject> &zone,
                                     int &catzoc) const = 0;
};
