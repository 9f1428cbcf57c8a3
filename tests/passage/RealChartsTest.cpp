// The grounding query against a plain test of every feature, read and cut by GDAL alone.

#include "PassageFixture.h"
#include "host/engine/safety/GroundCheckManager.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QDirIterator>
#include <QtMath>

#include <random>

using namespace test;

namespace {

using Geometry = std::shared_ptr<OGRGeometry>;
/// For each hazard, the area of it that lies in the zone.
using Findings = std::map<QString, double>;

// Classes that are hazards whatever their attributes say. Buoys and beacons are not listed, as
// add() knows them by the prefixes BOY and BCN.
const QStringList kAlways =
    QString("LNDARE SLCONS PILPNT PONTON HULKES FLODOC CAUSWY DAMCON DRYDOC GATCON GRIDRN PYLONS MORFAC OFSPLF FSHFAC "
            "LOGPON OILBAR ICEARE UNSARE LITFLT LITVES ACHARE CTNARE MIPARE MARCUL SPLARE ISTZNE OSPARE RESARE SUBTLN "
            "TSEZNE ACHBRT CTSARE FSHZNE DMPGRD PIPARE CBLARE ICNARE FERYRT DWRTCL COSARE EXEZNE")
        .split(' ');

// Both sides of the comparison build their keys here, so a hazard matches only if cell, record and
// position agree. The depths of one sounding record share its id and are told apart by position,
// to six decimals or about 0.1 m. Other features get zeros there.
QString keyOf(const QString &cell, int recordId, std::optional<QPointF> sounding)
{
    return QString::asprintf("%s/%d %.6f %.6f", qPrintable(cell), recordId, sounding ? sounding->x() : 0,
                             sounding ? sounding->y() : 0);
}

// The expected side of the comparison: one cell read whole into memory, with hazard rules written
// out separately from those of the manager under test.
class ReferenceCell
{
public:
    explicit ReferenceCell(const QString &path) : m_name(QFileInfo(path).baseName())
    {
        // Splitting gives each depth a point feature of its own, which the toPoint() calls below
        // depend on. LNAM_REFS supplies the references that the rule for daymarks needs. GDAL
        // finds the end of the list by the null.
        const char *options[] = {"SPLIT_MULTIPOINT=ON", "LNAM_REFS=ON", nullptr};
        GDALAllRegister();
        m_dataset.reset(GDALDataset::Open(qPrintable(path), GDAL_OF_VECTOR, nullptr, options));
        for (OGRLayer *layer : m_dataset->GetLayers()) {
            for (const OGRFeatureUniquePtr &feature : *layer)
                add(layer->GetName(), *feature);
        }
    }

    // Adds the hazards of this cell to those already found. The caller passes only the part of the
    // zone that no finer cell has covered.
    void find(const OGRGeometry &zone, const GroundingCheckParameters &vessel, Findings &findings) const
    {
        OGREnvelope box;
        zone.getEnvelope(&box);
        for (const Item &item : m_items) {
            // The boxes are compared first, since an exact intersection costs far more and few
            // features lie near a given zone.
            if (!box.Intersects(item.box) || !isHazard(item, vessel) ||
                !zone.Intersects(item.feature->GetGeometryRef()))
                continue;
            const OGRGeometry &shape = *item.feature->GetGeometryRef();
            // Points and lines are entered with 0, so for them only being found is compared. A
            // surface that merely touches the zone gets 0 from areaOf() too, as the cut leaves no
            // surface.
            findings[item.key] = shape.getDimension() < 2 ? 0 : areaOf(Geometry(shape.Intersection(&zone)));
        }
    }

    /// Zones begin near features, where they have something to find or to miss.
    OGREnvelope aroundFeature(size_t number) const
    {
        // About 440 m of latitude on each side, so that even a single point gives a box in which a
        // zone can start.
        constexpr double kMarginDeg = 0.004;
        OGREnvelope box = m_items[number % m_items.size()].box;
        box.Merge(box.MinX - kMarginDeg, box.MinY - kMarginDeg);
        box.Merge(box.MaxX + kMarginDeg, box.MaxY + kMarginDeg);
        return box;
    }

    // In square degrees, as the coordinates are longitude and latitude. A cut can leave a point, a
    // line or nothing, hence the test of the dimension first.
    static double areaOf(const Geometry &shape)
    {
        return shape->getDimension() < 2 ? 0 : OGR_G_Area(OGRGeometry::ToHandle(shape.get()));
    }

    int scale = 0;
    // Begins as an empty polygon so that the first Union() has something to join to.
    Geometry coverage = std::make_shared<OGRPolygon>();

private:
    // Owns a copy of its feature, which makes the cell movable but not copyable. That is enough
    // for the sorting in compareOver().
    struct Item {
        QString objectClass;
        QString key;
        OGRFeatureUniquePtr feature;
        OGREnvelope box = {};
        bool isAlwaysHazard = false;
    };

    void add(const QString &objectClass, const OGRFeature &feature)
    {
        const OGRGeometry *shape = feature.GetGeometryRef();
        // This record has no shape, so its scale has to be read before features without one are
        // left out.
        if (objectClass == "DSID")
            scale = feature.GetFieldAsInteger("DSPM_CSCL");
        if (!shape)
            return;
        // Only areas with CATCOV 1 hold data. Others must not count, or they would hide the
        // coarser cell beneath them.
        if (objectClass == "M_COVR" && feature.GetFieldAsInteger("CATCOV") == 1)
            coverage.reset(coverage->Union(shape));
        // Gathered over the whole file before find() is called, since a slave may be read before
        // the feature that refers to it. Features without a shape have already been left out, so
        // their references do not count.
        for (char **slave = feature.GetFieldAsStringList("LNAM_REFS"); slave && *slave; ++slave)
            m_slaves.insert(*slave);

        std::optional<QPointF> sounding;
        if (objectClass == "SOUNDG")
            sounding = QPointF(shape->toPoint()->getX(), shape->toPoint()->getY());
        // Cloned because the loop over the layer frees each feature when it moves on.
        m_items.push_back({objectClass, keyOf(m_name, feature.GetFieldAsInteger("RCID"), sounding),
                           OGRFeatureUniquePtr(feature.Clone())});
        shape->getEnvelope(&m_items.back().box);
        m_items.back().isAlwaysHazard =
            kAlways.contains(objectClass) || objectClass.startsWith("BOY") || objectClass.startsWith("BCN");
    }

    bool isHazard(const Item &item, const GroundingCheckParameters &vessel) const
    {
        const OGRFeature &feature = *item.feature;
        // True if one known value is below the need or if none is known. With a need of 12, values
        // of 14 and 11 give true, 12 alone gives false, and no value at all gives true.
        const auto isLessOrUnknown = [&](std::initializer_list<const char *> fields, double needed) {
            bool isKnown = false;
            for (const char *name : fields) {
                const int field = feature.GetFieldIndex(name);
                if (field < 0 || !feature.IsFieldSetAndNotNull(field))
                    continue;
                if (feature.GetFieldAsDouble(field) < needed)
                    return true;
                isKnown = true;
            }
            return !isKnown;
        };
        // A search within one string is enough: class names have six characters and no spaces, so
        // a name can match only a whole word.
        const auto isAnyOf = [&](const char *classes) { return QString(classes).contains(item.objectClass); };
        if (isAnyOf("DEPARE DRGARE"))
            return isLessOrUnknown({"DRVAL1"}, vessel.safetyContour);
        if (isAnyOf("UWTROC WRECKS OBSTRN"))
            return isLessOrUnknown({"VALSOU"}, vessel.safetyDepth);
        if (isAnyOf("BRIDGE CBLOHD PIPOHD CONVYR"))
            return isLessOrUnknown({"VERCLR", "VERCCL", "VERCSA"}, vessel.safetyHeight);
        if (isAnyOf("SOUNDG"))
            return feature.GetGeometryRef()->toPoint()->getZ() < vessel.safetyDepth;
        if (isAnyOf("NEWOBJ"))
            return QString(feature.GetFieldAsString("CLSNAM")).startsWith("Virtual AtoN");
        // A daymark counts only when it stands alone. One that another feature names as its slave
        // is not expected as a hazard of its own.
        if (isAnyOf("DAYMAR"))
            return !m_slaves.contains(feature.GetFieldAsString("LNAM"));
        return item.isAlwaysHazard;
    }

    QString m_name;
    GDALDatasetUniquePtr m_dataset;
    std::vector<Item> m_items;
    std::set<std::string> m_slaves;
};

// The points must already form a closed ring. addRing() copies the ring, so the local one may go.
Geometry polygonOf(const QPolygonF &points)
{
    OGRLinearRing ring;
    for (const QPointF &point : points)
        ring.addPoint(point.x(), point.y());
    auto polygon = std::make_shared<OGRPolygon>();
    polygon->addRing(&ring);
    return polygon;
}

/// A strip of any direction and of 200 to 3,000 metres, for a vessel of any size, rounded at the stern as the
/// look-ahead is.
std::shared_ptr<GroundingCheckParameters> randomQuery(std::mt19937 &random, const OGREnvelope &within)
{
    constexpr int kSternStepDeg = 10;
    // Maps the generator's full range onto low to high by hand, because the standard distributions
    // may give other numbers with another library.
    const auto between = [&](double low, double high) { return std::lerp(low, high, random() / double(random.max())); };
    auto query = std::make_shared<GroundingCheckParameters>();
    const double latitude = between(within.MinY, within.MaxY);
    query->area = {{latitude, between(within.MinX, within.MaxX)}};
    const double course = between(0, 360);
    const double sidesM[] = {between(200, 3000), between(20, 400)};
    // Runs the length along the course, the width to the right and the length back, which ends at
    // the right stern corner.
    for (int side = 0; side < 3; ++side)
        query->area.push_back(query->area.back().atDistanceAndAzimuth(sidesM[side % 2], course + 90 * side));
    // Middle of the stern. From there the arc runs from 100 to 260 degrees off the course in steps
    // of 10, 17 points with a radius of half the width. The corners at 90 and 270 are left out
    // because they are already there.
    const QGeoCoordinate stern = query->area.front().atDistanceAndAzimuth(sidesM[1] / 2, course + 90);
    for (int angle = 90 + kSternStepDeg; angle < 270; angle += kSternStepDeg)
        query->area.push_back(stern.atDistanceAndAzimuth(sidesM[1] / 2, course + angle));
    query->area.push_back(query->area.front());
    // Depth and contour are drawn independently, so the contour may be the smaller of the two and
    // each rule is tested by itself.
    query->safetyDepth = between(1, 20);
    query->safetyContour = between(1, 20);
    query->safetyHeight = between(3, 70);
    return query;
}

Findings ours(const host::GroundCheckManager &manager, const std::shared_ptr<GroundingCheckParameters> &query)
{
    Findings findings;
    std::shared_ptr<IGroundingCheckResults> results;
    EXPECT_TRUE(manager.checkArea(query, results));
    // The cast relies on checkArea() handing out this class. The comparison needs it for the
    // feature and the path behind each object.
    for (const auto &object : static_cast<host::GroundingCheckResults &>(*results).hazards()) {
        const host::FeatureRef &feature = object->feature();
        const bool isSounding = feature->objectClass == FeatureClassCodeEnum::SOUNDG;
        const QString key = keyOf(feature.cell->info().name, feature->recordId,
                                  isSounding ? std::optional(feature->position()) : std::nullopt);
        const bool isRing = object->path().size() > 3 && object->path().isClosed();
        // Summed, because a feature that the zone cuts into several pieces comes back as several
        // objects, while the reference holds one total. Open paths add 0 but still enter the key.
        findings[key] += isRing ? ReferenceCell::areaOf(polygonOf(object->path())) : 0;
    }
    return findings;
}

void compareOver(const QStringList &folders, int zoneCount)
{
    Charts charts;
    std::vector<ReferenceCell> cells;
    for (const QString &folder : folders) {
        charts.install(dataPath(folder));
        for (QDirIterator files(dataPath(folder), {"*.000"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();)
            cells.emplace_back(files.next());
    }
    // Smallest denominator first, so the most detailed cell answers before the coarser ones.
    std::ranges::sort(cells, {}, &ReferenceCell::scale);
    const host::GroundCheckManager manager(charts.library.current());

    // A fixed seed, so a failing zone number means the same zone in the next run.
    std::mt19937 random(1852);
    size_t total = 0;
    for (int i = 0; i < zoneCount; ++i) {
        const auto query = randomQuery(random, cells[i % cells.size()].aroundFeature(random()));

        Findings expected;
        Geometry rest = polygonOf(host::unwrappedPath({query->area.begin(), query->area.end()}));
        // A millionth of the whole zone, taken before the loop below begins to cut it down.
        const double tolerance = 1e-6 * ReferenceCell::areaOf(rest);
        for (const ReferenceCell &cell : cells) {
            // Search first, then take the coverage away. The other way round, a cell would never
            // be asked about the water it covers itself.
            cell.find(*rest, *query, expected);
            rest.reset(rest->Difference(cell.coverage.get()));
        }

        Findings found = ours(manager, query);
        for (const auto &[key, area] : expected) {
            ASSERT_TRUE(found.contains(key)) << "zone " << i << " missed " << qPrintable(key);
            // Taking each match out leaves only extra hazards in the map, which the check after
            // the loop then reports.
            ASSERT_NEAR(found.extract(key).mapped(), area, tolerance) << "zone " << i << ": " << qPrintable(key);
        }
        ASSERT_TRUE(found.empty()) << "zone " << i << " has the extra " << qPrintable(found.begin()->first);
        total += expected.size();
    }
    // Guards against agreement on nothing: 1,000 zones have to bring more than 500 hazards.
    EXPECT_GT(total, size_t(zoneCount) / 2);
    testing::Test::RecordProperty("hazards", int(total));
}

TEST(RealCharts, SanDiego)
{
    REQUIRE_DATA("enc/san-diego");
    compareOver({"enc/san-diego"}, 1000);
}

TEST(RealCharts, MauiWithItsHarbourCellOverItsApproachCell)
{
    REQUIRE_DATA("enc/maui-harbour");
    // The order of the folders does not matter to the reference, since the cells are sorted by
    // scale before they are searched.
    compareOver({"enc/maui-harbour", "enc/maui-approach"}, 1000);
}

TEST(RealCharts, AlertTestCells)
{
    REQUIRE_DATA("enc/iho-s64-alerts");
    compareOver({"enc/iho-s64-alerts"}, 1000);
}

} // namespace
