/*
 * Answers questions about one installed cell from its record. Most answers go through record(),
 * which looks the cell up by id in the current charts and falls back on the record held since
 * construction. Name, data set and identity come straight from that held record. Where a value is
 * unknown, the method returns false and leaves the caller's variable alone.
 */
#include "host/engine/chart/ChartCell.h"

#include "host/engine/chart/UpdateHistory.h"

#include <QDateTime>

namespace host {

namespace {

/// Producers issue updates weekly; a cell that nothing has confirmed for four weeks may be missing some.
constexpr int kUpToDateDays = 28;

/// Local midnight, as dates are shown in local time: that of UTC is still the day before in the west.
QVariant millisecondsOf(QDate date)
{
    // An invalid date becomes an invalid QVariant, which getAttributeValue reports as no value.
    return date.isValid() ? QVariant(date.startOfDay().toMSecsSinceEpoch()) : QVariant();
}

QVariant attributeOf(const CellRecord &record, CellAttribute id)
{
    const CellInfo &info = record.info;
    switch (id) {
    case CellAttribute::Edition: return info.edition;
    case CellAttribute::UpdateNumber: return info.updateNumber;
    case CellAttribute::UpdateDate: return millisecondsOf(info.updateDate);
    case CellAttribute::EditionDate: return millisecondsOf(info.editionDate);
    case CellAttribute::CompilationScale: return info.compilationScale;
    case CellAttribute::SouthLatitude: return info.bounds.south;
    case CellAttribute::WestLongitude: return info.bounds.west;
    case CellAttribute::NorthLatitude: return info.bounds.north;
    case CellAttribute::EastLongitude: return info.bounds.east;
    case CellAttribute::Information: return info.comment.isEmpty() ? QVariant() : info.comment;
    case CellAttribute::Official: return record.state.official;
    case CellAttribute::PermitExpiry: return record.state.permitExpiryMs;
    }
    return {};
}

} // namespace

ChartCell::ChartCell(std::shared_ptr<const CurrentCharts> charts, CellRecordPtr record)
    : m_charts(std::move(charts)), m_record(std::move(record))
{}

CellRecordPtr ChartCell::record() const
{
    // Each call may return a newer record, so a method that needs several values should take it
    // once and keep the pointer.
    const CellRecordPtr latest = m_charts->get().find(m_record->id);
    return latest ? latest : m_record;
}

bool ChartCell::getName(QString &name) const
{
    name = m_record->info.name;
    return true;
}

bool ChartCell::getAlias(QString &alias) const
{
    static const QStringList kPurposes = {"Overview", "General", "Coastal", "Approach", "Harbour", "Berthing"};
    // Usage 1 is index 0, "Overview", and 6 is "Berthing". value() gives an empty text for an
    // index outside the list, so usage 0 or 7 has no alias.
    const QString purpose = kPurposes.value(record()->info.usage - 1);
    if (purpose.isEmpty())
        return false;
    alias = purpose;
    return true;
}

bool ChartCell::getDatasetName(QString &name) const
{
    name = m_record->dataSet;
    return true;
}

bool ChartCell::getAttributeValue(CellAttribute id, QVariant &value) const
{
    const QVariant found = attributeOf(*record(), id);
    if (found.isValid())
        value = found;
    return found.isValid();
}

CellKind ChartCell::getCellKind() const
{
    return CellKind::Enc;
}

bool ChartCell::getActualStatus(CellStatus &status, qint64 nowMs) const
{
    const CellRecordPtr cell = record();
    // An invalid QDate sorts before every valid one, so the result is invalid only when both dates
    // are.
    const QDate confirmed = std::max(cell->info.updateDate, cell->state.confirmedOn);
    const QDate today = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC).date();
    // The order decides: withdrawal outweighs a missing update, and both outweigh age. Confirmed
    // on 1 March, a cell is still up to date on 29 March, 28 days later, and outdated on 30 March.
    if (cell->state.withdrawn)
        status = CellStatus::Withdrawn;
    else if (cell->isBehind())
        status = CellStatus::Outdated;
    else if (!confirmed.isValid())
        status = CellStatus::Unknown;
    else
        status = confirmed.daysTo(today) > kUpToDateDays ? CellStatus::Outdated : CellStatus::UpToDate;
    return true;
}

bool ChartCell::isOutdated(bool &outdated) const
{
    // Age plays no part here, so a cell that getActualStatus calls outdated for its age alone is
    // not outdated by this answer.
    outdated = record()->isBehind();
    return true;
}

bool ChartCell::isVisible() const
{
    return record()->state.isDrawn();
}

bool ChartCell::isReadable() const
{
    return !m_charts->isUnreadable(record()->source.path);
}

bool ChartCell::isSameCell(const std::shared_ptr<IChartCell> &other) const
{
    // A null pointer or another kind of cell fails the cast and is never the same.
    const auto *cell = dynamic_cast<const ChartCell *>(other.get());
    return cell && cell->m_record->id == m_record->id;
}

bool ChartCell::getUpdateHistory(qint64 fromMs, qint64 toMs, std::vector<DatasetUpdateInfo> &updates) const
{
    std::optional<std::vector<DatasetUpdateInfo>> history = readUpdateHistory(m_charts->get(), *record());
    if (!history)
        return false;
    // Both ends of the period are included. No update left within it is still a success, with an
    // empty list.
    std::erase_if(*history,
                  [=](const DatasetUpdateInfo &update) { return update.date < fromMs || update.date > toMs; });
    updates = std::move(*history);
    return true;
}

} // namespace host
