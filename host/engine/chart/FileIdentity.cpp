#include "host/engine/chart/FileIdentity.h"

#include "host/engine/chart/Iso8211.h"

#include <QList>
#include <QtEndian>

#include <algorithm>

namespace host {

namespace {

constexpr size_t kBinaryHeadOfDsid = 7; // RCNM, RCID, EXPP and INTU
constexpr int kBinaryHeadOfComment = 3; // PROF and AGEN
constexpr int kDateLength = 8;

/// The feature records that the data set structure field counts, and those that the file holds. A file cut between two
/// records is well formed, but holds fewer than it counts; a producer may count wrongly too.
std::pair<qint64, qint64> featureCounts(const std::vector<iso8211::Record> &records)
{
    constexpr size_t kFirstCount = 3;
    constexpr size_t kFeatureKinds = 4; // meta, cartographic, geo and collection
    const auto isFeature = [](const iso8211::Record &record) { return !record.field("FRID").empty(); };
    const qint64 held = std::count_if(records.begin(), records.end(), isFeature);
    const std::string_view structure = records.front().field("DSSI");
    if (structure.size() < kFirstCount + kFeatureKinds * sizeof(quint32))
        return {held, held};

    qint64 announced = 0;
    for (size_t kind = 0; kind < kFeatureKinds; ++kind)
        announced += qFromLittleEndian<quint32>(structure.data() + kFirstCount + kind * sizeof(quint32));
    return {announced, held};
}

/// GDAL keeps a count for every object class up to the highest class number in the file, so a number read from more
/// than the two bytes of S-57 could ask for gigabytes.
bool classNumbersFit(const QByteArray &file)
{
    constexpr std::string_view kShortNumbers[] = {"b11", "b12", "b21", "b22"};
    const auto descriptions = iso8211::describeFields(file, "FRID");
    if (!descriptions)
        return false;
    for (const iso8211::FieldDescription &description : *descriptions) {
        for (size_t i = 0; i < description.names.size(); ++i) {
            const std::string_view name = description.names[i];
            const bool isClass = QByteArray(name.data(), int(name.size())).compare("OBJL", Qt::CaseInsensitive) == 0;
            if (isClass &&
                (i >= description.formats.size() || !std::ranges::count(kShortNumbers, description.formats[i])))
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<FileIdentity> identify(const QByteArray &file)
{
    const auto records = iso8211::readRecords(file);
    return records ? identify(file, *records) : std::nullopt;
}

std::optional<FileIdentity> identify(const QByteArray &file, const std::vector<iso8211::Record> &records)
{
    if (records.empty() || !classNumbersFit(file))
        return {};
    const std::string_view dsid = records.front().field("DSID");
    if (dsid.size() <= kBinaryHeadOfDsid)
        return {};

    enum Unit { Name, Edition, Update, Dates, ProductEdition, Closing };
    const std::string_view texts = dsid.substr(kBinaryHeadOfDsid);
    const QList<QByteArray> units = QByteArray(texts.data(), int(texts.size())).split(iso8211::kUnitTerminator);
    if (units.size() <= Dates)
        return {};
    const QByteArray comment = units.mid(Closing).join(iso8211::kUnitTerminator).mid(kBinaryHeadOfComment);
    const auto [announced, held] = featureCounts(records);
    return FileIdentity{QString::fromLatin1(units[Name]),
                        units[Edition].toInt(),
                        units[Update].toInt(),
                        QDate::fromString(units[Dates].mid(kDateLength, kDateLength), "yyyyMMdd"),
                        QString::fromLatin1(comment.left(comment.indexOf(iso8211::kUnitTerminator))),
                        announced,
                        held};
}

QString nameMismatchOf(const FileIdentity &identity, const QString &fileName)
{
    const QString held = identity.name.section('.', 0, 0);
    const QString given = fileName.section('/', -1).section('.', 0, 0);
    if (!held.isEmpty() && held.compare(given, Qt::CaseInsensitive) == 0)
        return {};
    return QStringLiteral("%1 is refused: it holds the cell \"%2\", and a cell is installed only under its own name.")
        .arg(fileName.section('/', -1), held);
}

} // namespace host
