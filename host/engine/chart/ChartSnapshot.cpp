/*
 * Picks the installed cells that answer for a position or a zone, and gathers their features
 * there. The constructor sorts the cells once, largest scale first, and the queries walk them in
 * that order. bestScaleFeatures hands this order to featuresTouching, which gets from shares the
 * part of the zone that falls to each cell and then asks the cell for its features in that part.
 * The contents stay unchanged after construction, so copies of a snapshot can share them.
 */
#include "host/engine/chart/ChartSnapshot.h"

#include "host/engine/chart/CellCache.h"
#include "host/engine/chart/Shape.h"

#include <cmath>
#include <unordered_set>

namespace host {

namespace {

constexpr double kFullCircleDeg = 360;

/// The eastward shifts by whole turns of the globe that bring a cell into a box.
std::vector<double> shiftsInto(const CellInfo &info, const GeoBox &box)
{
    std::vector<double> shifts;
    // A cell from -180 to -170 meets a box from 175 to 185 only when shifted by 360, to 180 to
    // 190. A cell that spans all longitudes meets that box twice, with 0 and with 360.
    for (const double shift : {0.0, -kFullCircleDeg, kFullCircleDeg}) {
        if (info.bounds.shifted(shift).intersects(box))
            shifts.push_back(shift);
    }
    return shifts;
}

} // namespace

// Even an empty snapshot owns a Contents, because the accessors dereference the pointer without a
// check. The cache stays null, so load() then gives null for any record.
ChartSnapshot::ChartSnapshot() : m_contents(std::make_shared<Contents>()) {}

ChartSnapshot::ChartSnapshot(Contents contents, std::shared_ptr<CellCache> cache) : m_cache(std::move(cache))
{
    contents.dataSets.sort();
    // Of one cell in two datasets, the newer comes first.
    const auto rank = [](const CellRecordPtr &cell) {
        const CellInfo &info = cell->info;
        // Compared from left to right. Negation puts the higher number first: edition 3 ranks as
        // -3, ahead of -2. The id settles full ties, so the order does not depend on how the cells
        // were passed in.
        return std::tuple(info.compilationScale, info.name, -info.edition, -info.updateNumber, cell->id);
    };
    std::sort(contents.cells.begin(), contents.cells.end(),
              [&rank](const CellRecordPtr &a, const CellRecordPtr &b) { return rank(a) < rank(b); });
    m_contents = std::make_shared<Contents>(std::move(contents));
}

CellRecordPtr ChartSnapshot::find(qint64 id) const
{
    for (const CellRecordPtr &cell : cells()) {
        if (cell->id == id)
            return cell;
    }
    return nullptr;
}

CellRecordPtr ChartSnapshot::find(const QString &dataSet, const QString &name) const
{
    for (const CellRecordPtr &cell : cells()) {
        if (cell->info.name == name && cell->dataSet == dataSet)
            return cell;
    }
    return nullptr;
}

std::vector<CellRecordPtr> ChartSnapshot::cellsAt(QPointF lonLat) const
{
    // Brings the longitude into -180 to 180, where 190 becomes -170, so that callers may pass one
    // that runs past the meridian.
    lonLat.setX(std::remainder(lonLat.x(), kFullCircleDeg));
    std::vector<CellRecordPtr> found;
    for (const CellRecordPtr &cell : cells()) {
        if (cell->state.visible && cell->info.covers(lonLat))
            found.push_back(cell);
    }
    return found;
}

CellPtr ChartSnapshot::load(const CellRecord &record) const
{
    return m_cache ? m_cache->load(record) : nullptr;
}

CellReading ChartSnapshot::read(const CellSource &source) const
{
    return m_cache ? m_cache->read(source) : readCellToLastGoodUpdate(source);
}

FileReader ChartSnapshot::fileReader() const
{
    return m_cache ? m_cache->reader() : readPlainFile;
}

std::vector<FeatureRef> ChartSnapshot::bestScaleFeatures(const Shape &zone) const
{
    return featuresTouching(zone, cells());
}

std::vector<FeatureRef> ChartSnapshot::featuresTouching(const Shape &zone,
                                                        const std::vector<CellRecordPtr> &cells) const
{
    std::vector<FeatureRef> found;
    std::unordered_set<const Feature *> seen; // a cell that spans the 180th meridian has two shares
    for (const auto &[cell, share] : shares(zone, cells)) {
        for (const Feature *feature : cell->featuresTouching(share)) {
            if (seen.insert(feature).second)
                found.push_back({cell, feature});
        }
    }
    return found;
}

std::vector<std::pair<CellPtr, Shape>> ChartSnapshot::shares(const Shape &zone,
                                                             const std::vector<CellRecordPtr> &cells) const
{
    std::vector<std::pair<CellPtr, Shape>> found;
    // The part of the zone that no cell has answered for yet. It only shrinks, so a cell's place
    // in the list decides what is left for it.
    Shape unanswered = zone;
    for (const CellRecordPtr &record : cells) {
        if (unanswered.isEmpty())
            break;
        // Tests visible and not isDrawn(), so a cell that is set aside still answers.
        if (!record->state.visible)
            continue;
        const Shape coverage = coverageNear(record->info, unanswered.bounds());
        // Mostly one cell answers for the whole zone, which spares the dearer difference.
        const bool isCovered = coverage.covers(unanswered);
        if (!isCovered && !coverage.intersects(unanswered))
            continue;
        const CellPtr cell = load(*record);
        if (!cell)
            continue; // The next scale answers in its place.

        // The shift moves the cell to the zone, so its negative moves the zone to the cell: with
        // 360, a rest of 175 to 185 becomes -185 to -175. The share is the whole rest, not cut to
        // the coverage, and must be taken before the rest is reduced below.
        for (const double shift : shiftsInto(cell->info(), unanswered.bounds()))
            found.emplace_back(cell, unanswered.shifted(-shift));
        unanswered = isCovered ? Shape() : unanswered.difference(coverage);
    }
    return found;
}

Shape coverageNear(const CellInfo &info, const GeoBox &box)
{
    // Stays empty when no shift brings the cell's bounds into the box.
    Shape coverage;
    for (const double shift : shiftsInto(info, box))
        coverage = coverage.united(Shape::areas(info.coverage).shifted(shift));
    return coverage;
}

} // namespace host
