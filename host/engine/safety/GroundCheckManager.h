#pragma once

#include "host/engine/chart/ChartLibrary.h"
#include "host/engine/layers/Guarded.h"
#include "host/engine/safety/HazardSearch.h"
#include "platform/safety/IGroundCheckManager.h"

namespace host {

/// A check zone and the hazards in it. Any thread.
class GroundingCheckResults : public IGroundingCheckResults
{
public:
    GroundingCheckResults(QPolygonF zone, std::vector<Finding> findings);

    const QPolygonF &zone() const { return m_zone; }
    HazardObjects hazards() const;

    bool getObjects(std::list<std::shared_ptr<IChartObject>> &objects) const override;
    void applyFilters(const GroundCheckFilterMap &filters) override;

private:
    struct Contents {
        std::vector<Finding> uncut; ///< until they are first asked for
        HazardObjects pieces;
    };

    const QPolygonF m_zone;
    mutable Guarded<Contents> m_contents;
};

/// Answers the look-ahead from the installed charts. Any thread.
class GroundCheckManager : public IGroundCheckManager
{
public:
    explicit GroundCheckManager(std::shared_ptr<const CurrentCharts> charts);

    bool checkArea(const std::shared_ptr<GroundingCheckParameters> &parameters,
                   std::shared_ptr<IGroundingCheckResults> &results) const override;
    bool getZoneOfConfidence(const QGeoCoordinate &position, std::shared_ptr<IChartObject> &zone,
                             int &catzoc) const override;

private:
    const std::shared_ptr<const CurrentCharts> m_charts;
};

} // namespace host
