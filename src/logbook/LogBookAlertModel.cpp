/*
 * Lists the alarm records of the chosen period and draws the same rows on the chart. asyncRefresh
 * fills the table through the base's select, and asyncShow hands a copy of the rows to the alerts
 * layer in a job. The chart and the table meet in two slots: centerByAlarm goes from a row to the
 * chart, highlightAlert from the chart to a row.
 */
#include "logbook/LogBookAlertModel.h"

#include "core/MainScene.h"
#include "core/ecsUtils.h"
#include "logbook/LogbookFormat.h"
#include "platform/engine/LogbookLayers.h"

namespace qorvanta::ecs::gui {

using namespace logbookFormat;

namespace {

constexpr int kColumnCount = 12;

/// The alert list's icon code: a digit for the priority and one for the state, each its letter's place here.
QString iconCode(const LogRecordAlarm &alarm)
{
    // A letter that is not in the list adds no digit, so the code can be shorter than two
    // characters. Priority 'W' with state 'A' gives "12".
    const auto digit = [](const QString &letters, char letter) {
        const int place = letters.indexOf(QLatin1Char(letter));
        return place < 0 ? QString() : QString::number(place);
    };
    return digit("CWAE", alarm.priority) + digit("NOAUSV", alarm.state);
}

const Column<LogRecordAlarm> kColumns[] = {
    {"dateRole", nullptr, [](const auto &r) { return utcDate(r.time); }},
    {"utcRole", nullptr, [](const auto &r) { return utcTime(r.time); }},
    {"timeZoneRole", nullptr, [](const auto &r) { return zoneText(r.timeZone); }},
    {"latRole", nullptr, [](const auto &r) { return r.lat == r.kNotAvailable ? noData() : ecsUtils::latToStr(r.lat); }},
    {"lonRole", nullptr, [](const auto &r) { return r.lon == r.kNotAvailable ? noData() : ecsUtils::lonToStr(r.lon); }},
    {"typeRole", nullptr, [](const auto &r) { return iconCode(r); }},
    {"categoryRole", nullptr, [](const auto &r) { return QString(QLatin1Char(r.category)); }},
    {"idRole", nullptr, [](const auto &r) { return int(r.alertId); }},
    {"descrRole", nullptr, [](const auto &r) { return QString::fromStdString(r.description); }},
};

} // namespace

LogBookAlertModel::LogBookAlertModel(QObject *parent) : TableModel(kColumns, parent)
{
    reportColumnCount(kColumnCount);
}

void LogBookAlertModel::asyncRefresh()
{
    select("LogBookAlertM refresh", &ILogBook::getAlarmRecords, [this](auto records) { setRows(std::move(records)); });
}

void LogBookAlertModel::setObjectsVisibility(bool visible)
{
    // Showing an empty table is ignored, but hiding goes through even without rows, so that alarms
    // drawn earlier can still be removed.
    if (!visible || !rows().empty())
        changeObjectsVisibility(visible);
}

void LogBookAlertModel::asyncShow()
{
    // The job works on its own copy, as the rows may be replaced while it runs. When hidden, it
    // passes an empty list, which takes the place of the alarms drawn before.
    draw("LogBookAlertM show", [alarms = isObjectsVisible() ? rows() : std::vector<LogRecordAlarm>()] {
        if (auto *layer = requireMainLayer<IAlertsLayer>(Layer::Alerts))
            layer->setAlarms(alarms);
    });
}

void LogBookAlertModel::centerByAlarm(int row)
{
    const LogRecordAlarm *alarm = rowAt(row);
    if (!alarm || !alarm->hasPosition() || !isObjectsVisible())
        return;
    if (ISDKScene *scene = requireMainScene())
        scene->setCenter({alarm->lat, alarm->lon});
}

void LogBookAlertModel::highlightAlert(uint64_t index)
{
    // The index is compared at full width before it is narrowed to int, and one beyond the current
    // rows is ignored.
    if (index < rows().size())
        emit selectRow(int(index));
}

} // namespace qorvanta::ecs::gui
