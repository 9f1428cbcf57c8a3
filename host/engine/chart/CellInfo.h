#pragma once

#include "host/engine/chart/Feature.h"

#include <QDate>

namespace host {

/// What is known of a cell without its features: the part that the catalogue keeps.
struct CellInfo {
    QString name; ///< without suffix: "US5CA72M"
    int edition = 0;
    int baseUpdateNumber = 0; ///< above 0 for a re-issue
    int updateNumber = 0;     ///< the last one applied
    QDate editionDate;        ///< issue date of the base cell
    QDate updateDate;         ///< issue date of the last update applied, else of the base cell
    int compilationScale = 0;
    int usage = 0;  ///< navigational purpose: 1 overview to 6 berthing
    int agency = 0; ///< code of the producer
    QString comment;
    std::vector<Rings> coverage; ///< where the cell has data, in (longitude, latitude)
    GeoBox bounds;               ///< of the coverage

    bool covers(QPointF lonLat) const;
};

} // namespace host
