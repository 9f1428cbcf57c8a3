/*
 * Turns the logbook's chart cell records into table rows. A refresh queries ILogBook and replaces
 * the rows with the result, while kColumns gives each role a function that formats its text from
 * one record.
 */
#include "logbook/ENCModel.h"

#include "core/ecsUtils.h"
#include "logbook/LogbookFormat.h"
#include "platform/support/FileNames.h"

namespace qorvanta::ecs::gui {

using namespace logbookFormat;

namespace {

// Stated by hand and independent of kColumns, which holds ten roles.
constexpr int kColumnCount = 7;

// Widened before multiplying, since 1,700,000,000 seconds become 1,700,000,000,000 ms, far beyond
// 32 bits.
QString cellDate(std::uint32_t seconds)
{
    return localText(std::int64_t(seconds) * 1000, "dd.MM.yyyy");
}

// An updateDate of 0 stands for no date and is shown as "n/d" instead of a day around the start of
// 1970.
const Column<LogRecordEnc> kColumns[] = {
    {"dateRole", nullptr, [](const auto &r) { return utcDate(r.time); }},
    {"timeRole", nullptr, [](const auto &r) { return utcTime(r.time); }},
    {"timeZoneRole", nullptr, [](const auto &r) { return zoneText(r.timeZone); }},
    {"latRole", nullptr, [](const auto &r) { return ecsUtils::latToStr(r.lat); }},
    {"lonRole", nullptr, [](const auto &r) { return ecsUtils::lonToStr(r.lon); }},
    {"nameRole", nullptr, [](const auto &r) { return support::shownNameOf(QString::fromStdString(r.cellName)); }},
    {"mapReleaseDateRole", nullptr, [](const auto &r) { return cellDate(r.issueDate); }},
    {"numberEditionRole", nullptr, [](const auto &r) { return QString::number(r.editionNumber); }},
    {"numberReleaseRole", nullptr, [](const auto &r) { return QString::number(r.updateNumber); }},
    {"dateReleaseRole", nullptr,
     [](const auto &r) { return r.updateDate == 0 ? ENCModel::tr("n/d") : cellDate(r.updateDate); }},
};

} // namespace

ENCModel::ENCModel(QObject *parent) : TableModel(kColumns, parent)
{
    reportColumnCount(kColumnCount);
}

void ENCModel::asyncRefresh()
{
    select("ENCModel refresh", &ILogBook::getEncRecords, [this](auto records) { setRows(std::move(records)); });
}

} // namespace qorvanta::ecs::gui
