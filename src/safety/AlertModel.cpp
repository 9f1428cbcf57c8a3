/*
 * Keeps the operator's alert list sorted and in step with the host. Initialization and a new sort
 * mode rebuild the whole list, while a change of one alert touches only its row. Both ways derive
 * a row's position from the same sortable place, which is remembered for each alert so that its
 * row can later be found by binary search. The rows, the remembered places and the counts describe
 * the same set and have to change together. The most dangerous alert is asked from the host each
 * time, through a filter of its own.
 */
#include "safety/AlertModel.h"

#include "chart/SceneAccess.h"
#include "core/Log.h"
#include "platform/alerts/AlertIds.h"
#include "platform/engine/IDictionaries.h"
#include "platform/engine/ISdkManager.h"
#include "safety/AllUnackAlertsFilter.h"
#include "safety/GroundingCheck.h"

#include <QtQml>

#include <algorithm>
#include <optional>

namespace qorvanta::ecs::gui {

using bam::AlertPriority;
using bam::AlertPtr;

namespace {

constexpr int kFilterKind = 1;
constexpr int kFilterVersion = 1;

qint64 raisedMs(const AlertPtr &alert)
{
    // Widened before the multiplication, since present times in milliseconds do not fit 32 bits.
    return qint64(alert->getRaisedTime()) * 1000;
}

/// One digit each.
QStringList priorityStateAcknowledged(const AlertPtr &alert)
{
    // Priority 2, state 0 and acknowledged give 2, 0 and 1. The list's data role joins them to
    // 201, while getMostDangerousInfo passes them on as three entries.
    return {QString::number(int(alert->getPriority())), QString::number(int(alert->getState())),
            QString::number(alert->isAcknowledged())};
}

// The cells read the alert itself when asked. The place and priority kept in the row serve only
// ordering and counting.
const Column<AlertRow> kColumns[] = {
    {"alertDataRole", nullptr,
     [](const AlertRow &row) { return priorityStateAcknowledged(row.alert).join(QString()); }},
    {"alertIdRole", nullptr, [](const AlertRow &row) { return QString::number(row.alert->getKey()->getId()); }},
    {"alertTextRole", nullptr, [](const AlertRow &row) { return QString::fromStdWString(row.alert->getMessage()); }},
    {"alertRaisedTimeRole", nullptr, [](const AlertRow &row) { return raisedMs(row.alert); }},
    {"alertIsAcknoledgedRole", nullptr, [](const AlertRow &row) { return row.alert->isAcknowledged(); }},
};

void acknowledge(const AlertPtr &alert)
{
    if (const auto manager = app().getAlertsManager(); manager && alert)
        manager->acknowledge(alert->getKey());
}

AlertHazard describeHazard(const std::shared_ptr<IChartObject> &object, const IS57Dictionary *dictionary)
{
    using enum FeatureAttributeCodeEnum;
    AlertHazard hazard;
    hazard.object = object;
    if (dictionary)
        dictionary->objectName(object, hazard.name);
    // The object's own name is the fallback when there is no dictionary or it gives none. Likewise
    // the text in the national language goes before the general one.
    if (hazard.name.isEmpty())
        object->getAttributeValueT(OBJNAM, hazard.name);
    object->getAttributeValueT(NINFOM, hazard.info);
    if (hazard.info.isEmpty())
        object->getAttributeValueT(INFORM, hazard.info);
    object->getAttributeValueT(AlertPriority, hazard.alertPriority);
    object->getGeometry(hazard.coordinates);
    return hazard;
}

FoundScene findMainScene()
{
    return findScene(kMainScene, "scene nullptr", "sdkScene nullptr");
}

} // namespace

AlertModel::AlertModel(QObject *parent)
    : TableModel(kColumns, parent), m_unacknowledgedFilter(std::make_shared<bam::AllUnackAlertsFilter>())
{
    qRegisterMetaType<AlertHazard>();
    qmlRegisterUncreatableMetaObject(AlertHazard::staticMetaObject, "AlertHazard", 1, 0, "AlertHazard",
                                     "MyStruct is a data type");
}

void AlertModel::initialize()
{
    updateAlertsWidgetData();
}

QVariantList AlertModel::getAlertsCount() const
{
    return {m_counts[0], m_counts[1], m_counts[2]};
}

QVariantList AlertModel::getAlertHazards()
{
    // Emptied before the checks, so that after a failed call highlightHazard finds no rows of an
    // earlier list.
    m_hazards.clear();
    ECS_REQUIRE(app().groundingCheck(), "grounding check base is nullptr", return {});
    const auto *check = qobject_cast<GroundingCheck *>(app().groundingCheck());
    ECS_REQUIRE(check, "grounding check is nullptr", return {});
    const std::shared_ptr<ISdkManager> sdk = app().getSDKManager();
    const IS57Dictionary *dictionary = sdk && sdk->dictionaries() ? sdk->dictionaries()->s57Dictionary() : nullptr;

    for (const auto &object : check->alertObjects())
        m_hazards.push_back(describeHazard(object, dictionary));
    // Sorts the member and not just the answer, because highlightHazard uses the row as an index
    // into it. Hazards of equal priority keep the order of the check.
    std::ranges::stable_sort(m_hazards, {}, &AlertHazard::alertPriority);

    QVariantList list;
    for (const AlertHazard &hazard : m_hazards)
        list << QVariant::fromValue(hazard);
    return list;
}

void AlertModel::onAlertsChanged(const bam::AlertEventInfo &info)
{
    using enum bam::AlertChangedReason;
    if (info.alert && info.alert->getPriority() == AlertPriority::Caution) {
        // AllUnackAlertsFilter reads this mark. It has to be stored as a bool, as the filter's
        // any_cast finds no other type and would take the caution as unread. Any other reason
        // writes false, so the caution asks for the operator again.
        const bool isDealtWith = info.reason == Acknowledged || info.reason == Rectified || info.reason == Removed;
        info.alert->setUserData(isDealtWith);
    }
    // A removed alert counts as gone, whatever it still says about being active.
    if (info.alert && info.alert->getKey()->getName() == bam::kNoSoundAlertName)
        setSoundless(info.reason != Removed && info.alert->isActive());
    if (info.alert)
        updateRow(info.alert);
    emit mostDangerousAlertChanged();
}

QStringList AlertModel::getMostDangerousInfo() const
{
    const AlertPtr alert = getMostDangerous();
    if (!alert)
        return {};
    return QStringList() << QString::number(raisedMs(alert)) << QString::fromStdWString(alert->getMessage())
                         << QString::fromStdString(alert->getTitle()) << priorityStateAcknowledged(alert)
                         << QString::number(alert->isSilenced());
}

bool AlertModel::isSoundless() const
{
    return m_isSoundless;
}

void AlertModel::setSoundless(bool isSoundless)
{
    // Every icon of the list follows it: they are told only when it changes.
    if (std::exchange(m_isSoundless, isSoundless) != isSoundless)
        emit isSoundlessChanged();
}

void AlertModel::acknoledgeMostDangerous()
{
    acknowledge(getMostDangerous());
}

void AlertModel::markAsReadCaution()
{
    if (const AlertPtr alert = getMostDangerous()) {
        // The filter heeds the mark only on cautions. The signal then makes listeners ask again,
        // and another alert can take the place.
        alert->setUserData(true);
        emit mostDangerousAlertChanged();
    }
}

void AlertModel::acknoledge(int index)
{
    if (const AlertRow *row = rowAt(index))
        acknowledge(row->alert);
}

void AlertModel::muteAll()
{
    if (const auto manager = app().getAlertsManager())
        manager->silenceAll();
}

void AlertModel::setDefaultSort()
{
    sortBy(SortMode::Priority);
}

void AlertModel::setSortByTime(bool incriment)
{
    sortBy(incriment ? SortMode::OldestFirst : SortMode::NewestFirst);
}

void AlertModel::setSortByAckn(bool incriment)
{
    sortBy(incriment ? SortMode::UnacknowledgedFirst : SortMode::AcknowledgedFirst);
}

void AlertModel::highlightHazard(uint row)
{
    // The row is unsigned, so a -1 from a page becomes 4,294,967,295 and is turned away here too.
    if (row >= m_hazards.size())
        return;
    if (const FoundScene scene = findMainScene())
        scene.engine->highlightObject(m_hazards[row].object);
}

void AlertModel::clearHighlightHazard()
{
    if (const FoundScene scene = findMainScene())
        scene.engine->clearObjectHighlight();
}

void AlertModel::sortBy(SortMode mode)
{
    // Set before the rebuild, which computes every place anew: places made under different modes
    // cannot be compared.
    m_sortMode = mode;
    updateAlertsWidgetData();
}

// Smaller places stand higher, so keys that should run downwards are negated. By priority, two
// alerts of priority 2 raised at 100 and 160 give -2, -100 and -2, -160, which puts the later one
// first. Each listed alert has its own order number, so no two places are equal and a search finds
// exactly one row.
AlertPlace AlertModel::placeOf(const bam::IAlert &alert, qint64 order) const
{
    const qint64 time = alert.getRaisedTime();
    switch (m_sortMode) {
    case SortMode::Priority: return {-int(alert.getPriority()), -time, -order};
    case SortMode::OldestFirst: return {time, 0, -order};
    case SortMode::NewestFirst: return {-time, 0, -order};
    case SortMode::UnacknowledgedFirst: return {alert.isAcknowledged(), 0, -order};
    case SortMode::AcknowledgedFirst: return {!alert.isAcknowledged(), 0, -order};
    }
    return {};
}

void AlertModel::updateAlertsWidgetData()
{
    const auto manager = app().getAlertsManager();
    if (!manager)
        return;

    // The host answers the most dangerous first: among equal places it stays first.
    const std::deque<AlertPtr> alerts = manager->getAlerts(getFilter(*manager));
    // Built afresh so that alerts no longer listed drop out. The keys are plain pointers; the
    // row's shared pointer keeps the alert alive as long as its entry is needed.
    std::unordered_map<const bam::IAlert *, AlertPlace> places;
    std::deque<AlertRow> rows;
    m_counts = {};
    // Walked from the back so that the first alert gets the highest number. Of three new ones the
    // last gets 1 and the first 3, and -3 sorts before -1. Known alerts keep their number,
    // recovered by negating the third key.
    for (auto alert = alerts.rbegin(); alert != alerts.rend(); ++alert) {
        const auto known = m_places.find(alert->get());
        const qint64 order = known == m_places.end() ? ++m_lastOrder : -std::get<2>(known->second);
        // Each key is read once: another thread may change an alert meanwhile.
        AlertRow &row = rows.emplace_back(AlertRow{*alert, placeOf(**alert, order), (*alert)->getPriority()});
        places.emplace(alert->get(), row.place);
        count(row.priority, 1);
    }
    std::ranges::sort(rows, {}, &AlertRow::place);
    m_places = std::move(places);

    // Read once a change, as every icon of the list asks.
    setSoundless(std::ranges::any_of(alerts, [](const AlertPtr &alert) {
        return alert->isActive() && alert->getKey()->getName() == bam::kNoSoundAlertName;
    }));
    // Without a reset the table keeps its place, and a button under the finger stays.
    if (std::ranges::equal(rows, this->rows(), {}, &AlertRow::alert, &AlertRow::alert))
        changeAllRows([&, at = rows.begin()](AlertRow &row) mutable { row = *at++; });
    else
        setRows(std::move(rows));
    emit mostDangerousAlertChanged();
}

void AlertModel::updateRow(const AlertPtr &alert)
{
    const auto manager = app().getAlertsManager();
    if (!manager)
        return;
    const std::shared_ptr<bam::IAlertFilter> filter = getFilter(*manager);
    // Without a filter every alert is listed.
    const bool isListed = !filter || filter->isAllowed(alert);

    const auto known = m_places.find(alert.get());
    std::optional<int> from;
    qint64 order = ++m_lastOrder;
    if (known != m_places.end()) {
        // The rows are still sorted by the old place, so the remembered one finds the row even
        // when the alert's keys have changed since.
        from = rowOfPlace(known->second);
        order = -std::get<2>(known->second);
    }
    if (!isListed) {
        if (from) {
            // Uses the priority the row was counted under. The alert may have another by now, and
            // the wrong counter would go down.
            count(rows()[*from].priority, -1);
            m_places.erase(known);
            removeRowAt(*from);
        }
        return;
    }

    const AlertRow row{alert, placeOf(*alert, order), alert->getPriority()};
    // A change that leaves the keys alone, such as an acknowledgement while sorting by priority,
    // is written into the row without moving it.
    if (from && rows()[*from].place == row.place) {
        count(rows()[*from].priority, -1);
        count(row.priority, 1);
        changeRow(*from, [&](AlertRow &listed) { listed = row; });
        return;
    }
    if (from) {
        count(rows()[*from].priority, -1);
        // Taken out before the new position is searched. In a list of five, a row moving from 1 to
        // the end would otherwise be given index 5, while only 4 rows remain.
        removeRowAt(*from);
    }
    m_places.insert_or_assign(alert.get(), row.place);
    count(row.priority, 1);
    insertRowAt(rowOfPlace(row.place), row);
}

int AlertModel::rowOfPlace(const AlertPlace &place) const
{
    return int(std::ranges::lower_bound(rows(), place, {}, &AlertRow::place) - rows().begin());
}

void AlertModel::count(AlertPriority priority, int change)
{
    // The priority's number is the index; one outside the three counters is not counted. The
    // counters are unsigned, and adding -1 wraps round to one less.
    if (const auto at = std::size_t(priority); at < m_counts.size())
        m_counts[at] += change;
}

std::shared_ptr<bam::IAlertFilter> AlertModel::getFilter(bam::IAlertsManager &manager)
{
    if (m_hostFilter)
        return m_hostFilter;
    // Created once and kept. When the host gives none, the next call tries again.
    m_hostFilter = manager.createFilter(kFilterKind, kFilterVersion);
    if (m_hostFilter)
        m_hostFilter->setProperty(bam::IAlertFilter::kExcludedState, bam::AlertState::Normal);
    return m_hostFilter;
}

AlertPtr AlertModel::getMostDangerous() const
{
    const auto manager = app().getAlertsManager();
    if (!manager)
        return nullptr;
    return manager->getMostDangerous(m_unacknowledgedFilter);
}

} // namespace qorvanta::ecs::gui
