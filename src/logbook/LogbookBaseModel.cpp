/*
 * Keeps the period, the chart visibility and the column choice that the logbook tables share.
 * Loading and drawing are left to asyncRefresh and asyncShow, which derived tables override.
 */
#include "logbook/LogbookBaseModel.h"

#include "platform/support/Clock.h"
#include "settings/Settings.h"

namespace qorvanta::ecs::gui {

namespace {
constexpr int kMsPerSecond = 1000;
}

std::shared_ptr<ILogBook> openLogBook()
{
    auto logbook = app().getLogBook();
    ECS_REQUIRE(logbook, "External logbook is nullptr", return nullptr);
    ECS_REQUIRE(logbook->isOpen(), "Logbook database is not open", return nullptr);
    return logbook;
}

LogbookBaseModel::LogbookBaseModel(QObject *parent) : QAbstractTableModel(parent)
{
    const QDate today = support::Clock::now().date();
    m_query.from = std::uint64_t(today.startOfDay().toMSecsSinceEpoch());
    // Whole seconds, as refresh produces them: the day ends at 23:59:59.000, not at .999.
    m_query.to = std::uint64_t(today.endOfDay().toSecsSinceEpoch()) * kMsPerSecond;
}

void LogbookBaseModel::refresh(const QString &from_int, const QString &to_int, int offset)
{
    // The period changes even while a load is running; that load goes on with its own copy of the
    // former one.
    m_query = {from_int.toULongLong() * kMsPerSecond, to_int.toULongLong() * kMsPerSecond,
               std::int64_t(offset) * kMsPerSecond};
    if (m_refreshing)
        return;
    asyncRefresh();
    if (m_objectsVisible)
        setObjectsVisibility(false);
}

void LogbookBaseModel::setObjectsVisibility(bool) {}

void LogbookBaseModel::asyncShow()
{
    draw("Logbook show", [] {});
}

void LogbookBaseModel::changeObjectsVisibility(bool visible)
{
    // The exchange must come first, so that the wish is stored even during a drawing. The running
    // job compares it when it ends and draws again if it differs.
    if (std::exchange(m_objectsVisible, visible) != visible && !m_showing)
        asyncShow();
}

void LogbookBaseModel::initColumns(const QVariantMap &defaults, std::optional<settings::CommonData::Key> key)
{
    m_columnsKey = key;
    const QVariantMap stored = key ? settings::get(*key).toMap() : QVariantMap();
    // An empty stored map counts as no choice.
    m_columns = stored.isEmpty() ? defaults : stored;
}

void LogbookBaseModel::setColumn(const QString &column, bool visible)
{
    m_columns.insert(column, visible);
    emit visibilityColumnsChanged();
    if (m_columnsKey)
        settings::set(*m_columnsKey, m_columns);
}

} // namespace qorvanta::ecs::gui
