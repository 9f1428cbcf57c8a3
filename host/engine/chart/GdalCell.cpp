#include "host/engine/chart/GdalCell.h"

#include "host/engine/chart/S57Dictionary.h"

#include <ogr_srs_api.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace host {

namespace {

constexpr int kSlaveRelation = 2;
constexpr int kCoverageAvailable = 1;
/// No depth, height, range or angle on a chart comes near this.
constexpr double kLargestMeasure = 1e6;

/// The files of one cell in a folder of GDAL's memory file system, numbered as it looks for them.
class MemoryFiles
{
public:
    explicit MemoryFiles(const std::vector<QByteArray> &files) : m_count(files.size())
    {
        for (size_t i = 0; i < m_count; ++i) {
            auto *bytes = reinterpret_cast<GByte *>(const_cast<char *>(files[i].constData()));
            VSIFCloseL(VSIFileFromMemBuffer(path(i), bytes, files[i].size(), false));
        }
    }
    ~MemoryFiles()
    {
        for (size_t i = 0; i < m_count; ++i)
            VSIUnlink(path(i));
        VSIRmdir(m_folder);
    }
    Q_DISABLE_COPY(MemoryFiles)

    QByteArray path(size_t index) const
    {
        return m_folder + "/cell." + QByteArray::number(int(index)).rightJustified(3, '0');
    }

private:
    static inline std::atomic_int s_serial;
    size_t m_count;
    QByteArray m_folder = "/vsimem/halcyra-" + QByteArray::number(++s_serial);
};

/// Keeps the first serious complaint that GDAL makes on this thread.
class ErrorTrap
{
public:
    ErrorTrap() { CPLPushErrorHandlerEx(&ErrorTrap::handle, this); }
    ~ErrorTrap() { CPLPopErrorHandler(); }
    Q_DISABLE_COPY(ErrorTrap)

    const QString &error() const { return m_error; }

private:
    static void handle(CPLErr level, CPLErrorNum, const char *text)
    {
        auto *trap = static_cast<ErrorTrap *>(CPLGetErrorHandlerUserData());
        const QString message = QString::fromUtf8(text).simplified();
        // An update record that does not fit is a mere warning to GDAL, but it leaves a wrong chart.
        const bool serious = level >= CE_Failure || (level == CE_Warning && message.startsWith("An update to"));
        if (serious && trap->m_error.isEmpty())
            trap->m_error = message;
    }

    QString m_error;
};

GDALDatasetUniquePtr open(const QByteArray &path)
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        RegisterOGRS57();
        // The reader gives each cell a reference system, which PROJ would look up in its database, at about 3 MB for
        // nothing: cells are in WGS 84 and none is transformed. A search path with no database in it keeps it shut.
        const char *const nowhere[] = {"/dev/null", nullptr};
        OSRSetPROJSearchPaths(nowhere);
    });
    const char *const drivers[] = {"S57", nullptr};
    const char *const options[] = {"UPDATES=APPLY", "LNAM_REFS=ON", "RECODE_BY_DSSI=ON", nullptr};
    return GDALDatasetUniquePtr(GDALDataset::Open(path, GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers, options));
}

/// A damaged figure becomes an unknown one: as "nan" or as a vast depth it would make a danger pass for safe.
QVariant measureOf(double value)
{
    return std::abs(value) < kLargestMeasure ? QVariant(value) : QVariant();
}

QVariant valueOf(const OGRFeature &source, int field)
{
    switch (source.GetFieldDefnRef(field)->GetType()) {
    case OFTInteger: return source.GetFieldAsInteger(field);
    case OFTReal: return measureOf(source.GetFieldAsDouble(field));
    case OFTStringList: {
        QVariantList items;
        for (char **item = source.GetFieldAsStringList(field); item && *item; ++item)
            items << atoi(*item);
        return items.isEmpty() ? QVariant() : items;
    }
    default: {
        const char *text = source.GetFieldAsString(field);
        return *text ? QString::fromUtf8(text) : QVariant();
    }
    }
}

QPolygonF pointsOf(const OGRSimpleCurve &curve)
{
    static_assert(sizeof(QPointF) == sizeof(OGRRawPoint));
    QPolygonF points(curve.getNumPoints());
    curve.getPoints(reinterpret_cast<OGRRawPoint *>(points.data()));
    return points;
}

void addGeometry(const OGRGeometry &geometry, Feature &feature)
{
    const auto addPart = [&feature](Primitive primitive, QPolygonF part) {
        if (part.isEmpty())
            return;
        feature.primitive = primitive;
        feature.bounds.add(GeoBox::around(part));
        feature.parts.push_back(std::move(part));
    };

    switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPoint:
        addPart(Primitive::Point, QPolygonF() << QPointF(geometry.toPoint()->getX(), geometry.toPoint()->getY()));
        break;
    case wkbLineString: addPart(Primitive::Line, pointsOf(*geometry.toLineString())); break;
    case wkbPolygon:
        for (const OGRLinearRing *ring : *geometry.toPolygon())
            addPart(Primitive::Area, pointsOf(*ring));
        break;
    case wkbMultiLineString:
    case wkbMultiPolygon:
        for (const OGRGeometry *member : *geometry.toGeometryCollection())
            addGeometry(*member, feature);
        break;
    default: break;
    }
}

/// Turns GDAL's features into ours, layer by layer.
class FeatureCollector
{
public:
    /// Makes room for all features at once: growing would copy them again and again, and unused room is never touched.
    explicit FeatureCollector(qsizetype fileBytes)
    {
        constexpr qsizetype kLeastBytesPerFeature = 100;
        m_features.reserve(fileBytes / kLeastBytesPerFeature);
    }

    void read(OGRLayer &layer)
    {
        const Columns columns(*layer.GetLayerDefn());
        for (const OGRFeatureUniquePtr &source : layer) {
            ++m_recordCount;
            add(describe(*source, columns), source->GetGeometryRef());
            noteSlaves(*source, columns);
        }
    }

    int recordCount() const { return m_recordCount; }

    std::vector<Feature> takeFeatures()
    {
        linkSlaves();
        return std::move(m_features);
    }

private:
    struct Columns {
        explicit Columns(const OGRFeatureDefn &layout)
            : recordId(layout.GetFieldIndex("RCID")),
              objectClass(layout.GetFieldIndex("OBJL")),
              longName(layout.GetFieldIndex("LNAM")),
              related(layout.GetFieldIndex("LNAM_REFS")),
              relations(layout.GetFieldIndex("FFPT_RIND"))
        {
            for (int field = 0; field < layout.GetFieldCount(); ++field) {
                if (const auto code = S57Dictionary::instance().attributeOf(layout.GetFieldDefn(field)->GetNameRef()))
                    attributes.emplace_back(field, *code);
            }
        }

        int recordId, objectClass, longName, related, relations;
        std::vector<std::pair<int, AttributeCode>> attributes;
    };

    static quint64 objectIdOf(const char *longName) { return std::strtoull(longName, nullptr, 16); }

    static Feature describe(const OGRFeature &source, const Columns &columns)
    {
        Feature feature;
        feature.objectClass = ObjectClass(source.GetFieldAsInteger(columns.objectClass));
        feature.recordId = source.GetFieldAsInteger(columns.recordId);
        feature.objectId = objectIdOf(source.GetFieldAsString(columns.longName));
        const auto isSet = [&source](const auto &column) { return source.IsFieldSetAndNotNullUnsafe(column.first); };
        feature.attributes.reserve(int(std::ranges::count_if(columns.attributes, isSet)));
        for (const auto &[field, code] : columns.attributes) {
            if (!source.IsFieldSetAndNotNullUnsafe(field))
                continue;
            if (QVariant value = valueOf(source, field); value.isValid())
                feature.attributes.append({code, std::move(value)});
        }
        return feature;
    }

    void add(Feature feature, const OGRGeometry *geometry)
    {
        if (geometry && wkbFlatten(geometry->getGeometryType()) == wkbMultiPoint && !geometry->IsEmpty()) {
            for (const OGRPoint *point : *geometry->toMultiPoint()) {
                Feature sounding = feature;
                if (const QVariant depth = measureOf(point->getZ()); depth.isValid())
                    sounding.attributes.prepend({AttributeCode::VALSOU, depth});
                add(std::move(sounding), point);
            }
            return;
        }
        if (geometry)
            addGeometry(*geometry, feature);
        m_features.push_back(std::move(feature));
    }

    void noteSlaves(const OGRFeature &source, const Columns &columns)
    {
        int count = 0;
        const int *relations = source.GetFieldAsIntegerList(columns.relations, &count);
        char **related = source.GetFieldAsStringList(columns.related);
        for (int i = 0; i < std::min(count, CSLCount(related)); ++i) {
            if (relations[i] == kSlaveRelation)
                m_masters[objectIdOf(related[i])] = int(m_features.size()) - 1;
        }
    }

    /// A master is never a slave itself, so that a damaged cell cannot make a loop.
    void linkSlaves()
    {
        for (int index = 0; index < int(m_features.size()); ++index) {
            const auto master = m_masters.find(m_features[index].objectId);
            if (master == m_masters.end() || m_masters.contains(m_features[master->second].objectId))
                continue;
            m_features[index].master = master->second;
            m_features[master->second].slaves.push_back(index);
        }
    }

    std::vector<Feature> m_features;
    std::unordered_map<quint64, int> m_masters; ///< by the object id of the slave
    int m_recordCount = 0;
};

void readParameters(OGRLayer &layer, CellInfo &info)
{
    const OGRFeatureUniquePtr record(layer.GetNextFeature());
    if (!record)
        return;
    info.compilationScale = record->GetFieldAsInteger("DSPM_CSCL");
    info.usage = record->GetFieldAsInteger("DSID_INTU");
    info.agency = record->GetFieldAsInteger("DSID_AGEN");
    info.comment = QString::fromUtf8(record->GetFieldAsString("DSID_COMT"));
}

/// A cell that does not state its coverage is taken to cover the box around its features.
void findCoverage(const std::vector<Feature> &features, CellInfo &info)
{
    GeoBox everything;
    for (const Feature &feature : features) {
        everything.add(feature.bounds);
        if (feature.objectClass == ObjectClass::M_COVR && feature.primitive == Primitive::Area &&
            feature.integer(AttributeCode::CATCOV) == kCoverageAvailable) {
            info.coverage.push_back(feature.parts);
            info.bounds.add(feature.bounds);
        }
    }
    if (info.coverage.empty() && !everything.isEmpty()) {
        info.coverage = {{everything.ring()}};
        info.bounds = everything;
    }
}

} // namespace

CellReading assembleCell(CellInfo info, const std::vector<QByteArray> &files)
{
    const MemoryFiles memoryFiles(files);
    const ErrorTrap trap;
    FeatureCollector collector(files.front().size());
    if (const GDALDatasetUniquePtr dataset = open(memoryFiles.path(0))) {
        for (OGRLayer *layer : dataset->GetLayers()) {
            if (EQUAL(layer->GetName(), "DSID"))
                readParameters(*layer, info);
            else
                collector.read(*layer);
        }
    }
    if (!trap.error().isEmpty())
        return {nullptr, QStringLiteral("%1 is damaged: %2").arg(info.name, trap.error())};

    std::vector<Feature> features = collector.takeFeatures();
    findCoverage(features, info);
    if (info.coverage.empty() || info.compilationScale <= 0)
        return {nullptr, QStringLiteral("%1 holds no usable chart data.").arg(info.name)};
    return {std::make_shared<Cell>(std::move(info), std::move(features), collector.recordCount()), {}};
}

} // namespace host
