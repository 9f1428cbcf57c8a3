#pragma once

#include "host/engine/chart/CellReader.h"
#include "host/engine/chart/Shape.h"

namespace host {

class CellCache;

/// What the operator or the installer decides about an installed cell.
struct CellState {
    bool visible = true;
    bool official = true;
    bool withdrawn = false;
    qint64 permitExpiryMs = 0; ///< since 1970; 0 without a permit
    QDate confirmedOn = {};    ///< when its supplier last stated that there is no later update
    int latestUpdate = 0;      ///< the highest update number known to exist
    /// Off the picture while one of its updates is looked at, but still searched for dangers. Never stored.
    bool setAside = false;

    bool isDrawn() const { return visible && !setAside; }
};

/// The catalogue's entry of an installed cell.
struct CellRecord {
    qint64 id = 0; ///< stays when the cell is updated or replaced by a new edition
    QString dataSet;
    CellSource source; ///< the cell's text and picture files lie in the same folder
    QString origin;    ///< fingerprint of the files it was installed from
    CellState state;
    CellInfo info;

    /// True when an update is known to exist that the cell lacks.
    bool isBehind() const { return state.latestUpdate > info.updateNumber; }
};

using CellRecordPtr = std::shared_ptr<const CellRecord>;

/// The installed charts at one moment. Cheap to copy, and usable on any thread even after the library has changed or
/// gone. Whatever returns features blocks while it reads cells that are not in the cache.
class ChartSnapshot
{
public:
    struct Contents {
        QStringList dataSets;             ///< sorted; a dataset may be empty
        std::vector<CellRecordPtr> cells; ///< the largest scale first
    };

    ChartSnapshot();
    ChartSnapshot(Contents contents, std::shared_ptr<CellCache> cache);

    /// True for copies of one snapshot.
    bool operator==(const ChartSnapshot &) const = default;

    const QStringList &dataSets() const { return m_contents->dataSets; }
    /// All of them, hidden ones too, the largest scale first.
    const std::vector<CellRecordPtr> &cells() const { return m_contents->cells; }
    CellRecordPtr find(qint64 id) const;
    CellRecordPtr find(const QString &dataSet, const QString &name) const;
    /// The visible cells that cover a position, the largest scale first.
    std::vector<CellRecordPtr> cellsAt(QPointF lonLat) const;

    /// Null when the cell cannot be read; the library has then reported why.
    CellPtr load(const CellRecord &record) const;
    /// What gives the plain bytes of the cells' files.
    FileReader fileReader() const;
    /// Reads a cell past the cache, as the library reads its cells.
    CellReading read(const CellSource &source) const;

    /// The features that meet a zone, each part of the zone being answered by the visible cell of the largest scale
    /// that covers it. A zone across the 180th meridian has longitudes that run on past it.
    std::vector<FeatureRef> bestScaleFeatures(const Shape &zone) const;
    /// The same with the cells in a given order of precedence.
    std::vector<FeatureRef> featuresTouching(const Shape &zone, const std::vector<CellRecordPtr> &cells) const;
    /// The cells that answer for a zone, each with what those before it have left of the zone, in its own longitudes.
    std::vector<std::pair<CellPtr, Shape>> shares(const Shape &zone, const std::vector<CellRecordPtr> &cells) const;

private:
    std::shared_ptr<const Contents> m_contents;
    std::shared_ptr<CellCache> m_cache;
};

/// The part of a cell's coverage, repeated around the globe, that can meet a box whose longitudes run past 180.
Shape coverageNear(const CellInfo &info, const GeoBox &box);

} // namespace host
