/*
 * Turns raw sensor records of the logbook into the text cells of a table. Each column pairs a role
 * name with a function that formats one field of a record, and falls back to the no-data text
 * where a datatype has no name. The constructor hands these columns to the table and sets which of
 * them start visible. A refresh asks the logbook for the records and moves the answer into the
 * rows.
 */
#include "logbook/SentencesModel.h"

#include "logbook/LogbookFormat.h"

namespace qorvanta::ecs::gui {

using namespace logbookFormat;

namespace {

/// In the order of sensors::SensorDatatype.
constexpr const char *kDatatypeNames[] = {
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "GNSS Lat/Lon"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "GNSS Datetime"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "GNSS Datum"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "GNSS COG/SOG"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "GNSS HDOP"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "GNSS Deviation"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "GNSS Magnetic variation"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "Compass Heading"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "AIS ownship data"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "AIS target data"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "Echo Depth"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "N/D"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "Echo water temperature"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "ARPA RSD"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "ARPA TTM"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "ARPA TTD"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "ARPA TLB"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "ARPA TLL"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "BAM HBT"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "BAM ACN"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "STW"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "ROT"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "RRT"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "Distress info"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "Distress additional info"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "USW radio target info"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "BNWAS Event"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "AIS text message"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "AIS text message Ack."),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "NAVTEX message"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "Anemometer"),
    QT_TRANSLATE_NOOP("qorvanta::ecs::gui::SentencesModel", "Navigation status"),
};

// The code is used directly as an index, so a new datatype needs its name at the matching
// position. With the 32 names above, code 31 gives "Navigation status", while 32 and -1 both give
// the no-data text.
QString datatypeName(std::int32_t code)
{
    // The array only marks its names for translation; tr looks the chosen one up at each call, in
    // the language then in force. std::ssize is signed, so a negative code is compared as it is.
    return code >= 0 && code < std::ssize(kDatatypeNames) ? SentencesModel::tr(kDatatypeNames[code]) : noData();
}

// Date and time are two views of the same r.time, and the id shown is the record's auxData.
const Column<LogRecordRawSensorData> kColumns[] = {
    {"dateRole", nullptr, [](const auto &r) { return utcDate(r.time); }},
    {"idRole", nullptr, [](const auto &r) { return QString::number(r.auxData); }},
    {"timeRole", nullptr, [](const auto &r) { return utcTime(r.time); }},
    {"timeZoneRole", nullptr, [](const auto &r) { return zoneText(r.timeZone); }},
    {"sensorIdRole", nullptr, [](const auto &r) { return QString::fromStdString(r.sensorId); }},
    {"sensorNameRole", nullptr, [](const auto &r) { return QString::fromStdString(r.sensorName); }},
    {"sensorPriorityRole", nullptr, [](const auto &r) { return QString::number(r.sensorPriority); }},
    {"sensorActiveRole", nullptr,
     [](const auto &r) { return r.primary ? SentencesModel::tr("Primary") : SentencesModel::tr("Secondary"); }},
    {"datatypeRole", nullptr, [](const auto &r) { return datatypeName(r.datatype); }},
    {"contentRole", nullptr, [](const auto &r) { return QString::fromStdString(r.content); }},
};

} // namespace

SentencesModel::SentencesModel(QObject *parent) : TableModel(kColumns, parent)
{
    // Only cbUtc, cbSensorName and cbDatatype start visible.
    const QVariantMap defaults{{"cbUtc", true},        {"cbTimeZone", false},       {"cbSensorId", false},
                               {"cbSensorName", true}, {"cbSensorPriority", false}, {"cbSensorActive", false},
                               {"cbDatatype", true},   {"cbContent", false}};
    // The settings key belongs to this table; the track table passes another, so the column
    // choices of the two do not mix.
    initColumns(defaults, settings::CommonData::LOGBOOK_RAWDATA_COLUMNS_VISIBLE);
}

// The query goes to select as a member pointer; the records come by value, so they can be moved
// into the rows.
void SentencesModel::asyncRefresh()
{
    select("SentencesM refresh", &ILogBook::getRawSensorData, [this](auto records) { setRows(std::move(records)); });
}

} // namespace qorvanta::ecs::gui
