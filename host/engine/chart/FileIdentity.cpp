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

/// A file cut between two records is well formed, but holds fewer features than it announces.
bool holdsAnnouncedFeatures(const std::vector<iso8211::Record> &records)
{
    constexpr size_t kFirstCount = 3;
    constexpr size_t kFeatureKinds = 4; // meta, cartographic, geo and collection
    const std::string_view structure = records.front().field("DSSI");
    if (structure.size() < kFirstCount + kFeatureKinds * sizeof(quint32))
        return true;

    qint64 announced = 0;
    for (size_t kind = 0; kind < kFeatureKinds; ++kind)
        announced += qFromLittleEndian<quint32>(structure.data() + kFirstCount + kind * sizeof(quint32));
    const auto isFeature = [](const iso8211::Record &record) { return !record.field("FRID").empty(); };
    return std::count_if(records.begin(), records.end(), isFeature) >= announced;
}

} // namespace

std::optional<FileIdentity> identify(const QByteArray &file)
{
    const auto records = iso8211::readRecords(file);
    if (!records || records->empty() || !holdsAnnouncedFeatures(*records))
        return {};
    const std::string_view dsid = records->front().field("DSID");
    if (dsid.size() <= kBinaryHeadOfDsid)
        return {};

    enum Unit { Name, Edition, Update, Dates, ProductEdition, Closing };
    const std::string_view texts = dsid.substr(kBinaryHeadOfDsid);
    const QList<QByteArray> units = QByteArray(texts.data(), int(texts.size())).split(iso8211::kUnitTerminator);
    if (units.size() <= Dates)
        return {};
    const QByteArray comment = units.mid(Closing).join(iso8211::kUnitTerminator).mid(kBinaryHeadOfComment);
    return FileIdentity{QString::fromLatin1(units[Name]), units[Edition].toInt(), units[Update].toInt(),
                        QDate::fromString(units[Dates].mid(kDateLength, kDateLength), "yyyyMMdd"),
                        QString::fromLatin1(comment.left(comment.indexOf(iso8211::kUnitTerminator)))};
}

} // namespace host
