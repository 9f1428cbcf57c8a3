/*
 * Turns stored settings records into rows of display text, with one table of row descriptions
 * driving names, values and tooltips alike. A refresh asks the logbook for the records, keeps them
 * in memory, works out the number of pages and goes to the first one. Which records a view sees
 * follows from the current page: the column count, the role names and the values are worked out
 * from it on each call and not cached. A page change therefore only moves the page number and then
 * announces it, without reading the logbook again.
 */
#include "logbook/LogbookSettingsModel.h"

#include "core/GuiBase.h"
#include "logbook/LogbookFormat.h"
#include "platform/support/Notify.h"
#include "shell/TooltipController.h"

namespace qorvanta::ecs::gui {

using namespace logbookFormat;

namespace {

// Gives the free functions and the row table a tr() whose translation context is the bare string
// "LogbookSettingsModel". That is the context the QT_TRANSLATE_NOOP entries below are marked with,
// so the two must stay the same or the lookup of row names finds nothing.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(LogbookSettingsModel)
};
using Tip = TooltipController;

constexpr int kPageSize = 20;
// Roles double as column numbers: role kFirstRole + n stands for column n, with n = 0 for the
// names.
constexpr int kFirstRole = Qt::UserRole;
constexpr char kManual = LogRecordSettings::kManualInput;
// Shown wherever a record has no value for a setting, so that "not recorded" stays apart from a
// zero or an "Off".
const QString kAbsent = QStringLiteral("--");

QString metres(std::optional<double> value)
{
    return value ? decimal(value, ' ' + Text::tr("m")) : kAbsent;
}

QString kilometres(std::optional<double> value)
{
    return value ? decimal(value, ' ' + Text::tr("km")) : kAbsent;
}

// Takes seconds and shows minutes, dividing by 60.0 so that fractions survive: 90 seconds gives
// "1.5 min". The outer QString gives both branches of the conditional the same type.
QString minutes(std::optional<std::int32_t> seconds)
{
    return seconds ? QString(QString::number(*seconds / 60.0) + ' ' + Text::tr("min")) : kAbsent;
}

// The code is an index into the names, so their order is part of the stored format.
// QStringList::value() returns the fallback for an index outside the list: with four names, code 2
// gives the third and code 4 gives "--".
QString choice(std::optional<int> code, const QStringList &names)
{
    return code ? names.value(*code, kAbsent) : kAbsent;
}

// Three outcomes from one optional code: absent, equal to `first`, or anything else. An unexpected
// code thus shows as `otherwise`, not as absent. Flags come through here too, since an optional
// bool converts to an optional int with true as 1.
QString either(std::optional<int> code, int first, const QString &ifFirst, const QString &otherwise)
{
    return !code ? kAbsent : *code == first ? ifFirst : otherwise;
}

QString onOff(std::optional<bool> value)
{
    return either(value, true, Text::tr("On"), Text::tr("Off"));
}

// Yields a list of strings when the record has the groups and the absent text when it does not. A
// recorded but empty set gives an empty list, so whoever displays the value must cope with both a
// list and a string.
QVariant groups(const std::optional<std::vector<std::string>> &ids)
{
    if (!ids)
        return kAbsent;
    QStringList list;
    for (const std::string &id : *ids)
        list << QString::fromStdString(id);
    return list;
}

// Describes one setting. The name is kept untranslated and goes through tr() when it is asked for;
// the function draws the cell's value from a record; the tooltips list the abbreviations to
// explain and may be empty.
struct Row {
    const char *name;
    std::function<QVariant(const LogRecordSettings &)> value;
    std::vector<Tip::Abbreviation> tooltips = {};
};

// The position in this array is the row number used by rowCount(), data() and getTooltip(), so a
// setting is added, moved or removed here alone. The texts inside the functions are translated on
// each call. Most entries only pick a field and a formatter; the CATZOC value also depends on
// another field and stays absent until its input mode was recorded.
const Row kRows[] = {
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Reason for recording"),
     [](const auto &r) { return r.type == LogRecordType::Settings ? Text::tr("At startup") : Text::tr("Changed"); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Current draught"),
     [](const auto &r) { return metres(r.currentDraught); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Drought by CWL"),
     [](const auto &r) { return metres(r.designedDraught); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Under keel allowance"),
     [](const auto &r) { return metres(r.underKeelAllowance); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Water level correction"),
     [](const auto &r) { return metres(r.waterLevel); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Safety contour"),
     [](const auto &r) { return metres(r.safetyContour); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Safety depth"), [](const auto &r) { return metres(r.safetyDepth); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Permissible distance to prohibited areas"),
     [](const auto &r) { return metres(r.minimumHazardDistance); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Hazard Detection Distance"),
     [](const auto &r) { return kilometres(r.hazardDetectionKm); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Hazard Detection Time"),
     [](const auto &r) { return minutes(r.hazardDetectionSeconds); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "RADAR and/or AIS target activation distance"),
     [](const auto &r) { return kilometres(r.targetActivationKm); },
     {Tip::RADAR, Tip::AIS}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "List of object display groups excluded from the \"Standard\" category"),
     [](const auto &r) { return groups(r.excludedGroups); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "List of object display groups added to the \"Standard\" category"),
     [](const auto &r) { return groups(r.addedGroups); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Scale"),
     [](const auto &r) { return r.scale ? QString::number(*r.scale) : kAbsent; }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Orientation"),
     [](const auto &r) {
         // Indexed by the stored orientation, from 0 for "North" to 3 for "Route". A new name may
         // only go at the end, or old records would show the wrong one.
         return choice(r.orientation, {Text::tr("North"), Text::tr("CRSstb"), Text::tr("Course"), Text::tr("Route")});
     }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Motion mode"),
     [](const auto &r) { return either(r.trueMotion, true, Text::tr("True"), Text::tr("Relative")); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Activated route"),
     [](const auto &r) { return r.activeRoute ? QString::fromStdString(*r.activeRoute) : kAbsent; }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Palette"),
     [](const auto &r) {
         // Indexed by the stored palette: 0 is "Day", 1 "Dusk" and 2 "Night".
         return choice(r.palette, {Text::tr("Day"), Text::tr("Dusk"), Text::tr("Night")});
     }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Sound"), [](const auto &r) { return onOff(r.sound); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Radar image"),
     [](const auto &r) { return onOff(r.radarImage); },
     {Tip::RADAR_INFO}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "AIS"), [](const auto &r) { return onOff(r.ais); }, {Tip::AIS}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Conditional time"),
     [](const auto &r) { return either(r.conditionalTime, true, Text::tr("Conditional"), Text::tr("System")); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "River mode"),
     [](const auto &r) { return either(r.seaMode, 0, Text::tr("River"), Text::tr("Sea")); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Chart generalization using SCAMIN"),
     [](const auto &r) { return onOff(r.scamin); },
     {Tip::SCAMIN}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Distance from the CCRP to the bow"),
     [](const auto &r) { return metres(r.ccrpToBow); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Distance from the CCRP to the stern"),
     [](const auto &r) { return metres(r.ccrpToStern); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Distance from the CCRP to port"),
     [](const auto &r) { return metres(r.ccrpToPort); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Distance from the CCRP to STB"),
     [](const auto &r) { return metres(r.ccrpToStarboard); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Dist. CCRP to GPS1 along Center plane"),
     [](const auto &r) { return metres(r.gps1Along); },
     {Tip::GNSS}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Dist. CCRP to GPS1 across Center plane"),
     [](const auto &r) { return metres(r.gps1Across); },
     {Tip::GNSS}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Dist. CCRP to GPS2 along Center plane"),
     [](const auto &r) { return metres(r.gps2Along); },
     {Tip::GNSS}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Dist. CCRP to GPS2 across Center plane"),
     [](const auto &r) { return metres(r.gps2Across); },
     {Tip::GNSS}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Dist. CCRP to RADAR1 along Center plane"),
     [](const auto &r) { return metres(r.radar1Along); },
     {Tip::RADAR}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Dist. CCRP to RADAR1 across Center plane"),
     [](const auto &r) { return metres(r.radar1Across); },
     {Tip::RADAR}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Dist. CCRP to RADAR2 along Center plane"),
     [](const auto &r) { return metres(r.radar2Along); },
     {Tip::RADAR}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Dist. CCRP to RADAR2 across Center plane"),
     [](const auto &r) { return metres(r.radar2Across); },
     {Tip::RADAR}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Dist. CCRP to transducer along Center plane"),
     [](const auto &r) { return metres(r.transducerAlong); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Dist. CCRP to transducer across Center plane"),
     [](const auto &r) { return metres(r.transducerAcross); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Offset of the transducer relative to the CWL"),
     [](const auto &r) { return metres(r.transducerOffset); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "Vertical dimension relative to the CWL"),
     [](const auto &r) { return metres(r.heightAboveWaterline); }},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "RMS Input mode"),
     [](const auto &r) { return either(r.rmsInputMode, kManual, Text::tr("Manual"), Text::tr("Auto")); },
     {Tip::RMS}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "CATZOC Input Mode"),
     [](const auto &r) { return either(r.catzocInputMode, kManual, Text::tr("Manual Input"), Text::tr("Auto")); },
     {Tip::CATZOC}},
    {QT_TRANSLATE_NOOP("LogbookSettingsModel", "CATZOC"),
     [](const auto &r) { return r.catzocInputMode ? metres(r.catzoc) : kAbsent; },
     {Tip::RMS, Tip::CATZOC}},
};

// Null for a row outside the table, which includes the -1 that an invalid QModelIndex reports. The
// callers test for null instead of checking the range themselves.
const Row *rowAt(int row)
{
    return row >= 0 && row < std::ssize(kRows) ? &kRows[row] : nullptr;
}

} // namespace

int LogbookSettingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(std::size(kRows));
}

// One column for the names plus the snapshots on the current page. With 45 snapshots, page 0 has
// 21 columns, while page 2 has 45 - 40 = 5 snapshots and so 6 columns. The lower bound matters
// while a refresh has already replaced the snapshots but the old page number still stands: 10
// snapshots on page 2 would give -30 and are held at 0.
int LogbookSettingsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1 + std::clamp(int(m_snapshots.size()) - m_page * kPageSize, 0, kPageSize);
}

// Converts a column of the current page into an index in the whole list. Column 0 holds the names,
// hence the - 1: on page 2, column 3 is snapshot 40 + 3 - 1 = 42. The bound is columnCount(), so
// the index cannot run past the last snapshot. The pointer goes into m_snapshots and is good only
// until the next refresh replaces that list.
const LogRecordSettings *LogbookSettingsModel::snapshotAt(int column) const
{
    return column >= 1 && column < columnCount() ? &m_snapshots[m_page * kPageSize + column - 1] : nullptr;
}

// The row comes from the index and the column from the role; the index's own column is not looked
// at.
QVariant LogbookSettingsModel::data(const QModelIndex &index, int role) const
{
    const Row *row = rowAt(index.row());
    if (!row)
        return {};
    if (role == kFirstRole)
        return Text::tr(row->name);
    // Standard roles such as Qt::DisplayRole lie below Qt::UserRole, so the difference is
    // negative, snapshotAt() returns null and the result is an empty QVariant.
    const LogRecordSettings *snapshot = snapshotAt(role - kFirstRole);
    return snapshot ? row->value(*snapshot) : QVariant();
}

// Names only the columns of the current page, so the set shrinks on a short last page: with 5
// snapshots it runs from "value0" to "value5".
QHash<int, QByteArray> LogbookSettingsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int column = 0; column < columnCount(); ++column)
        names.insert(kFirstRole + column, "value" + QByteArray::number(column));
    return names;
}

// The header for a column as data() numbers them: a fixed title for 0, otherwise the snapshot's
// time with the date on one line and the hour below it. A column the page lacks has an empty
// title.
QString LogbookSettingsModel::getColumnTitle(int index) const
{
    if (index == 0)
        return Text::tr("Defined settings");
    const LogRecordSettings *snapshot = snapshotAt(index);
    return snapshot ? localText(snapshot->time, "dd.MM.yyyy\r\nhh:mm:ss") : QString();
}

// Here the index is a row, unlike in getColumnTitle(). A row with several abbreviations gets their
// explanations joined by " | "; one without any gets an empty string, as does a bad row or a
// missing tooltip controller.
QString LogbookSettingsModel::getTooltip(int index) const
{
    const Row *row = rowAt(index);
    auto *tooltips = guiModel<TooltipController>();
    if (!row || !tooltips)
        return {};
    QStringList texts;
    for (const Tip::Abbreviation code : row->tooltips)
        texts << tooltips->getAbbrevStr(code);
    return texts.join(" | ");
}

// A page out of range is ignored without a signal. While nothing is loaded there are 0 pages, so
// even page 0 is refused here.
void LogbookSettingsModel::setCurrPageNumb(int currPageNumb)
{
    if (currPageNumb >= 0 && currPageNumb < m_totalPages)
        showPage(currPageNumb);
}

// Does not check the page; the callers do. The page is stored before the signals go out, because a
// handler that asks for columns or data must already get those of the new page.
void LogbookSettingsModel::showPage(int page)
{
    m_page = page;
    emit currPageNumbChanged(page);
    emit resetTable();
}

void LogbookSettingsModel::asyncRefresh()
{
    select("LogbookSetsM refresh", &ILogBook::getSettingsRecords, [this](auto snapshots) {
        m_snapshots = std::move(snapshots);
        // Rounds up, so a part-filled page counts: 40 snapshots make 2 pages, 41 make (41 + 19) /
        // 20 = 3, and none make 0.
        const int pages = (int(m_snapshots.size()) + kPageSize - 1) / kPageSize;
        support::setAndNotify(this, m_totalPages, pages, &LogbookSettingsModel::totalPagesChanged);
        // Goes past setCurrPageNumb(), which would refuse page 0 for an empty logbook. The table
        // must be reset in that case as well, or the old columns would stay on view.
        showPage(0);
    });
}

} // namespace qorvanta::ecs::gui
