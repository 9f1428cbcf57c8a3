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
#include <map>

namespace qorvanta::ecs::gui {

using bam::AlertPriority;
using bam::AlertPtr;

namespace {

constexpr int kFilterKind = 1;
constexpr int kFilterVersion = 1;

qint64 raisedMs(const AlertPtr &alert)
{
    return qint64(alert->getRaisedTime()) * 1000;
}

/// One digit each.
QStringList priorityStateAcknowledged(const AlertPtr &alert)
{
    return {QString::number(int(alert->getPriority())), QString::number(int(alert->getState())),
            QString::number(alert->isAcknowledged())};
}

const Column<AlertPtr> kColumns[] = {
    {"alertDataRole", nullptr, [](const AlertPtr &alert) { return priorityStateAcknowledged(alert).join(QString()); }},
    {"alertIdRole", nullptr, [](const AlertPtr &alert) { return QString::number(alert->getKey()->getId()); }},
    {"alertTextRole", nullptr, [](const AlertPtr &alert) { return QString::fromStdWString(alert->getMessage()); }},
    {"alertRaisedTimeRole", nullptr, raisedMs},
    {"alertIsAcknoledgedRole", nullptr, [](const AlertPtr &alert) { return alert->isAcknowledged(); }},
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
    QVariantList counts;
    for (const AlertPriority priority : {AlertPriority::Caution, AlertPriority::Warning, AlertPriority::Alarm})
        counts << uint(std::ranges::count(rows(), priority, &bam::IAlert::getPriority));
    return counts;
}

QVariantList AlertModel::getAlertHazards()
{
    m_hazards.clear();
    ECS_REQUIRE(app().groundingCheck(), "grounding check base is nullptr", return {});
    const auto *check = qobject_cast<GroundingCheck *>(app().groundingCheck());
    ECS_REQUIRE(check, "grounding check is nullptr", return {});
    const std::shared_ptr<ISdkManager> sdk = app().getSDKManager();
    const IS57Dictionary *dictionary = sdk && sdk->dictionaries() ? sdk->dictionaries()->s57Dictionary() : nullptr;

    for (const auto &object : check->alertObjects())
        m_hazards.push_back(describeHazard(object, dictionary));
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
        const bool isDealtWith = info.reason == Acknowledged || info.reason == Rectified || info.reason == Removed;
        info.alert->setUserData(isDealtWith);
    }
    updateAlertsWidgetData();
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

void AlertModel::acknoledgeMostDangerous()
{
    acknowledge(getMostDangerous());
}

void AlertModel::markAsReadCaution()
{
    if (const AlertPtr alert = getMostDangerous()) {
        alert->setUserData(true);
        emit mostDangerousAlertChanged();
    }
}

void AlertModel::acknoledge(int index)
{
    if (const AlertPtr *alert = rowAt(index))
        acknowledge(*alert);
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
    m_sortMode = mode;
    updateAlertsWidgetData();
}

std::pair<qint64, qint64> AlertModel::sortKey(const bam::IAlert &alert) const
{
    const qint64 time = alert.getRaisedTime();
    switch (m_sortMode) {
    case SortMode::Priority: return {-int(alert.getPriority()), -time};
    case SortMode::OldestFirst: return {time, 0};
    case SortMode::NewestFirst: return {-time, 0};
    case SortMode::UnacknowledgedFirst: return {alert.isAcknowledged(), 0};
    case SortMode::AcknowledgedFirst: return {!alert.isAcknowledged(), 0};
    }
    return {};
}

void AlertModel::updateAlertsWidgetData()
{
    const auto manager = app().getAlertsManager();
    if (!manager)
        return;

    // Each key is read once: another thread may change an alert meanwhile.
    std::multimap<std::pair<qint64, qint64>, AlertPtr> sorted;
    for (const AlertPtr &alert : manager->getAlerts(getFilter(*manager)))
        sorted.emplace(sortKey(*alert), alert);
    std::vector<AlertPtr> alerts;
    for (const auto &[key, alert] : sorted)
        alerts.push_back(alert);

    // Read once a change, as every icon of the list asks.
    m_isSoundless = std::ranges::any_of(alerts, [](const AlertPtr &alert) {
        return alert->isActive() && alert->getKey()->getName() == bam::kNoSoundAlertName;
    });
    // Without a reset the table keeps its place, and a button under the finger stays.
    if (alerts == rows())
        notifyAllRows();
    else
        setRows(std::move(alerts));
    emit mostDangerousAlertChanged();
}

std::shared_ptr<bam::IAlertFilter> AlertModel::getFilter(bam::IAlertsManager &manager)
{
    if (m_hostFilter)
        return m_hostFilter;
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
    const std::deque<AlertPtr> alerts = manager->getAlerts(m_unacknowledgedFilter);
    return alerts.empty() ? nullptr : alerts.front();
}

} // namespace qorvanta::ecs::gui
