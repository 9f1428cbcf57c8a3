#pragma once

#include "host/demo/charts/generator/Shape.h"
#include "host/demo/charts/s57/CellBuilder.h"

namespace host::demo {

struct SheetPlan {
    CellHeader header;
    Place southWest;
    Place northEast;
    double surveyStepM;
    std::vector<double> contoursM;
    bool isDetailed; ///< Shows what only a harbour chart has room for.
};

/// Another object at the same place, such as a buoy's light or topmark.
struct Equipment {
    std::string objectClass;
    Attributes attributes;
};

/// One chart of the demo coast in the making. It leaves out whatever lies beyond its limits.
class Sheet
{
public:
    explicit Sheet(SheetPlan plan);

    void point(const std::string &objectClass, Place place, Attributes attributes = {},
               const std::vector<Equipment> &equipment = {});
    void lines(const std::string &objectClass, const Shape &shape, const Attributes &attributes = {});
    void areas(const std::string &objectClass, const Shape &shape, const Attributes &attributes = {});

    bool covers(Place place) const;
    /// Where the point symbols stand, for the soundings to keep clear of.
    const std::vector<Place> &symbols() const { return m_symbols; }

    const SheetPlan plan;
    const Shape limits;
    const Survey survey;
    const Shape naturalLand;
    CellBuilder cell;

private:
    std::vector<Place> m_symbols;
};

LatLon latLonOf(Place place);

/// The first place on the way from `from` to `to` that is at least `offshoreM` out to sea.
Place offshore(Place from, Place to, double offshoreM);

/// Attributes with a scale minimum added, beyond which the object is not drawn.
Attributes shownTo(int scale, Attributes attributes = {});

/// Quays, piers and breakwaters: land that the survey does not know.
Shape harbourWorks();
Shape pontoons();
Shape dredgedBasin();
Shape dredgedBerths();

void chartLandAndWater(Sheet &sheet);
void chartTown(Sheet &sheet);
void chartAids(Sheet &sheet);
void chartDangers(Sheet &sheet);
void chartAreas(Sheet &sheet);
void chartNames(Sheet &sheet);
void chartSoundings(Sheet &sheet);

} // namespace host::demo
