/*
 * Keeps the radio stations known from their reports and distress calls, puts them on the chart
 * layers and saves them so that a distress outlives a restart. A position report updates its
 * station at once, whereas a distress call waits in m_pendingCalls for its expansion. Both then
 * store the new info through updateTargetOnLayers; a distress also goes through processDistress
 * and asks for a save. A timer drops stations that have fallen silent, unless they are in
 * distress. The list and its index by MMSI are changed under m_stationsMutex, as other threads
 * look stations up.
 */
#include "targets/UswRadioStationHandler.h"

#include "core/GuiBase.h"
#include "core/Jobs.h"
#include "core/MainScene.h"
#include "core/WriteFailures.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISdkManager.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Clock.h"
#include "platform/support/Notify.h"
#include "platform/support/StoredFile.h"
#include "settings/Settings.h"
#include "targets/DscDistress.h"
#include "targets/Targets.h"
#include "targets/UswTargetFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

namespace qorvanta::ecs {

using qrv_sdk::ISulvaneTargetsLayer;
using settings::ChartSettings;

namespace {

constexpr int kTickMs = 15'000;
constexpr int kSaveDelayMs = 1000;
// Checked once a tick, so a silent station goes at the first tick after the 60 seconds, up to
// about 15 seconds later.
constexpr quint64 kLongestSilenceS = 60;

qint64 nowS()
{
    return support::Clock::nowMs() / 1000;
}

ISulvaneTargetsLayer *layerOf(const ISDKScene *scene)
{
    // Null for a missing scene and for a layer that does not offer this interface.
    return scene ? dynamic_cast<ISulvaneTargetsLayer *>(scene->getLayer(Layer::SulvaneTargets)) : nullptr;
}

/// Those of the scenes that the window has.
std::vector<ISulvaneTargetsLayer *> layers()
{
    std::vector<ISulvaneTargetsLayer *> found{layerOf(sdkScene(gui::kMainScene)),
                                              layerOf(sdkScene(gui::kOverviewScene))};
    std::erase(found, nullptr);
    return found;
}

void applyVectorSettings()
{
    if (ISulvaneTargetsLayer *layer = layerOf(requireMainScene())) {
        layer->setVectorParameters(settings::get(ChartSettings::AIS_VELOCITY_VECTOR_OVER_GROUND).toBool(),
                                   settings::get(ChartSettings::AIS_VELOCITY_VECTOR_LENGTH).toInt(),
                                   settings::get(ChartSettings::AIS_VELOCITY_VECTOR_TIME_MARK_STEP).toInt());
    }
}

// Writes the distance and bearing from own ship into the station. Without own ship or the engine,
// or if the calculation fails, the former figures stay.
void calcDistanceAndBearing(UswStation &station)
{
    const vessel::OwnShip *ownShip = app().GetOwnShip();
    const auto sdk = app().getSDKManager();
    if (!ownShip || !sdk)
        return;
    UswTargetInfo info = station.info();
    const QGeoCoordinate own = ownShip->position();
    // Neither a lost fix nor the position restored from an earlier run is a place to measure from.
    if (!ownShip->hasHadFix() || !own.isValid()) {
        // Not a number marks both as unknown, so that figures from an older fix are not shown as
        // current.
        info.dist = info.brg = qQNaN();
        return station.setInfo(info);
    }
    if (double back = 0; sdk->calculateGreatCircleDistance(own.latitude(), own.longitude(), info.position.latitude(),
                                                           info.position.longitude(), info.dist, info.brg, back))
        station.setInfo(info);
}

void updateTargetOnLayers(const std::shared_ptr<UswStation> &station, const UswTargetInfo &info)
{
    // Stored first, because calcDistanceAndBearing reads the position back from the station and
    // adds its results there.
    station->setInfo(info);
    calcDistanceAndBearing(*station);
    // The target shares the station and does not copy it, so later changes of the station are seen
    // through it.
    const auto target = std::make_shared<UswTarget>(station);
    for (ISulvaneTargetsLayer *layer : layers())
        layer->updateTarget({info.mmsi, info.position, info.distCode, info.cog, info.sog, target});
}

std::shared_ptr<UswTarget> selectedUswTarget()
{
    const vessel::Targets *targets = app().GetTargets();
    ECS_REQUIRE(targets, "targets is nullptr", return nullptr);
    // Null also when the selected target is of another kind, such as an AIS one.
    return std::dynamic_pointer_cast<UswTarget>(targets->getSelectedTarget());
}

// Works from its arguments alone, since the save timer runs it in a job, apart from the handler's
// members.
bool writeStations(const QString &path, const std::vector<UswTargetInfo> &infos)
{
    // A disk without room may have kept the folder from being made at the start; a distress call that came since is
    // kept all the same once there is room.
    if (const QString folder = QFileInfo(path).path(); !QFileInfo::exists(folder))
        QDir().mkpath(folder);
    return bool(support::writeStoredFile(path, uswTargetsToJson(infos)));
}

bool isInDistress(const std::shared_ptr<UswStation> &station)
{
    return station->info().isInDistress();
}

} // namespace

UswRadioStationHandler::UswRadioStationHandler(QObject *parent) : QObject(parent), m_writes(&Jobs::moduleGroup())
{
    connect(&m_timer, &support::Timer::timeout, this, &UswRadioStationHandler::tick);
    m_timer.start(kTickMs);
    m_saveTimer.setSingleShot(true);
    connect(&m_saveTimer, &support::Timer::timeout, this, [this] {
        // The infos are copied now and moved into the job with the path, so stations that change
        // during the write do not matter to it.
        if (auto infos = toSave())
            m_writes.postNewest(m_filePath,
                                [path = m_filePath, infos = std::move(*infos)] { writeStations(path, infos); });
    });
}

void UswRadioStationHandler::initialize()
{
    const settings::Settings *facade = app().GetSettings();
    ECS_REQUIRE(facade, "settings nullptr", return);
    const QString directory = QString::fromStdString(facade->getAppPaths().configuration) + "/usw_radiostation";
    QDir().mkpath(directory);
    // Must be set before readJson, which reads from it, and before any save: toSave gives nothing
    // while it is empty.
    m_filePath = directory + "/uswTargets.json";
    if (!readJson())
        ECS_ERROR << "failed to load usw targets";

    applyVectorSettings();
    settings::watch({ChartSettings::AIS_VELOCITY_VECTOR_OVER_GROUND, ChartSettings::AIS_VELOCITY_VECTOR_LENGTH,
                     ChartSettings::AIS_VELOCITY_VECTOR_TIME_MARK_STEP},
                    this, applyVectorSettings);
}

void UswRadioStationHandler::shutdown()
{
    m_timer.stop();
    // A running timer means changes not yet written. They are saved now, while the stations and
    // the path are still there.
    if (m_saveTimer.isActive())
        saveJson();
    // From here on toSave yields nothing, so no later save can replace the stored stations by the
    // list that the loop below empties.
    m_filePath.clear();
    for (const Station &station : stations())
        discard(station);
}

void UswRadioStationHandler::handleQelorInfo(const sensors::SensorDataEvent &event)
{
    const auto report = std::dynamic_pointer_cast<sensors::UswRadioTargetInfo>(event.data);
    if (!report)
        return;
    // The sum is not a number as soon as one of the three is, so a single test covers them.
    ECS_REQUIRE_AT(Trace, report->mmsi != sensors::kNoMmsi && !qIsNaN(report->latitude + report->cog + report->sog),
                   "; invalid target", return);
    const QGeoCoordinate position(report->latitude, report->longitude);
    if (!position.isValid())
        return;

    const Station station = findOrAppend(report->mmsi);
    // Starts from the stored info, so a distress code of the station survives an ordinary position
    // report.
    UswTargetInfo info = station->info();
    info.position = position;
    info.cog = report->cog;
    info.sog = report->sog;
    // Restarts the silence that tick measures. The report itself asks for no save; the next tick
    // does.
    info.time = nowS();
    updateTargetOnLayers(station, info);
}

void UswRadioStationHandler::addDistressInfo(const sensors::SensorDataEvent &event)
{
    // An event whose data is of another type arrives in the handler as null and is ignored there.
    if (event.dataType == sensors::SensorDatatype::Distress)
        handleDistressInfo(std::dynamic_pointer_cast<sensors::DistressInfo>(event.data), event.port);
    else if (event.dataType == sensors::SensorDatatype::DistressAdditional)
        handleDistressAdditionalInfo(std::dynamic_pointer_cast<sensors::DistressAdditionalInfo>(event.data),
                                     event.port);
    else
        ECS_TRACE << "; Unknow info type";
}

// Holds back a call that announces an expansion until that arrives; other calls are dropped here.
// The port is part of the key, so the same call heard on two ports is completed separately on
// each.
void UswRadioStationHandler::handleDistressInfo(const std::shared_ptr<sensors::DistressInfo> &call,
                                                const std::string &port)
{
    constexpr std::string_view kDistressFormat = "12";
    if (!call || call->formatSpecifier != kDistressFormat || !call->hasExpansion)
        return;
    // A later call of the station replaces its earlier one, and becomes the newest.
    PendingKey key{port, call->mmsi};
    // The map finds a call by key and m_pendingOrder keeps the keys from oldest to newest. An
    // entry must leave both together, since the call's `age` refers to its place in the order.
    if (const auto known = m_pendingCalls.find(key); known != m_pendingCalls.end()) {
        m_pendingOrder.erase(known->second.age);
        m_pendingCalls.erase(known);
    }
    // The oldest call gives way when the limit is reached. As a repeated call has already removed
    // its predecessor above, it pushes out no other station's.
    if (m_pendingCalls.size() >= kMostPendingCalls) {
        m_pendingCalls.erase(m_pendingOrder.front());
        m_pendingOrder.pop_front();
    }
    // Goes first, because the key is copied into the order here and moved away into the map on the
    // next step.
    const auto age = m_pendingOrder.insert(m_pendingOrder.end(), key);
    m_pendingCalls.emplace(std::move(key), PendingCall{call, age});
}

void UswRadioStationHandler::handleDistressAdditionalInfo(
    const std::shared_ptr<sensors::DistressAdditionalInfo> &expansion, const std::string &port)
{
    const auto pending = expansion ? m_pendingCalls.find({port, expansion->mmsi}) : m_pendingCalls.end();
    if (pending == m_pendingCalls.end())
        return;
    // Takes its own share of the call, which the erasing below would otherwise destroy.
    const auto call = pending->second.call;
    m_pendingOrder.erase(pending->second.age);
    m_pendingCalls.erase(pending);
    // The call is used up by now even if no valid position comes out, so a second expansion finds
    // nothing to complete.
    const QGeoCoordinate position = distressPosition(*call, *expansion);
    if (!position.isValid())
        return;

    const Station station = findOrAppend(call->mmsi);
    UswTargetInfo info = station->info();
    info.position = position;
    info.distCode = call->nature;
    info.time = nowS();
    // Comes before the info is stored, so that anything it changes there is kept with the station.
    processDistress(info);
    updateTargetOnLayers(station, info);
    calcHasDistressTarget();
    saveSoon();
}

// Leaves `target` untouched when the number is unknown. The processing thread of Targets calls
// this too, so the lookup takes the lock.
bool UswRadioStationHandler::getTarget(quint64 mmsi, ITargetSP &target) const
{
    const Station station = find(mmsi);
    if (station)
        target = std::make_shared<UswTarget>(station);
    return station != nullptr;
}

void UswRadioStationHandler::getAllTargets(std::vector<ITargetSP> &targets) const
{
    for (const Station &station : stations())
        targets.push_back(std::make_shared<UswTarget>(station));
}

void UswRadioStationHandler::setTargetSelection(const ITargetSP &target, bool selected)
{
    // Stays 0 for a deselection or a target without an id, and the layer is then given 0 instead
    // of a station's number.
    quint64 mmsi = 0;
    if (selected && target)
        target->getId(mmsi);
    if (ISulvaneTargetsLayer *layer = layerOf(requireMainScene()))
        layer->selectTarget(mmsi);
}

QVariantMap UswRadioStationHandler::getSelectedTargetData() const
{
    const auto target = selectedUswTarget();
    const Station station = target ? target->station() : nullptr;
    if (!station)
        return {};
    // Worked out afresh, as the stored figures may be as old as the last tick.
    calcDistanceAndBearing(*station);
    const UswTargetInfo info = station->info();
    QVariantMap map = targetInfoToMap(info);
    map.insert({{"brg", info.brg}, {"dist", info.dist}});
    return map;
}

void UswRadioStationHandler::stopSelectedTargetDistress()
{
    const auto target = selectedUswTarget();
    if (!target)
        return;
    if (const Station station = target->station()) {
        UswTargetInfo info = station->info();
        info.distCode = qrv_sdk::kNoDistress;
        // Counts as a new sign of life: without it a station long silent would be dropped at the
        // next tick, now that no distress holds it.
        info.time = nowS();
        processDistress(info);
        updateTargetOnLayers(station, info);
    }
    // Written at once, not after the delay: if the program stopped in between, the file would
    // still hold the distress and the next start would raise it again.
    saveJson();
    calcHasDistressTarget();
}

bool UswRadioStationHandler::readJson()
{
    // A file that cannot be read may hold a distress call that is still going on: it is never written over, so that
    // the next start raises its alarm once the file can be read again.
    support::StoredFile file = support::StoredFile::readJson(m_filePath);
    // A file that was opened counts as read even when it holds no list: it then gives no station.
    const bool isOpened = !file.isAbsent && (!file.isUnreadable() || file.isDamaged);
    std::optional<std::vector<UswTargetInfo>> stored;
    if (!file.isUnreadable())
        stored = uswTargetsFromJson(file.content);
    if (!file.isUnreadable() && !stored)
        file.error = tr("it holds no list of stations");
    // Without a readable list toSave refuses to give anything, which stops the delayed and the
    // direct saves alike.
    m_isFileKept = !stored;
    reportKeptFile(m_filePath, file,
                   tr("the radio stations and distress calls that it holds are left out, and nothing is saved to it "
                      "until it can be read: make it readable and start again"));
    // Leaves before the stations are discarded, so a file that is absent or could not be opened
    // costs none of those already known.
    if (!isOpened)
        return false;
    for (const Station &station : stations())
        discard(station);
    for (UswTargetInfo &info : stored.value_or(std::vector<UswTargetInfo>())) {
        // Brings back the alarm of a distress that was going on when the file was written.
        processDistress(info);
        updateTargetOnLayers(append(info), info);
    }
    return true;
}

void UswRadioStationHandler::saveSoon()
{
    // A running timer is not restarted. If it were, a steady flood of calls could put off the save
    // for ever; this way it comes a second after the first change.
    if (!m_saveTimer.isActive())
        m_saveTimer.start(kSaveDelayMs);
}

bool UswRadioStationHandler::saveJson()
{
    m_saveTimer.stop();
    // Earlier background writes are finished first, so that an older list cannot land on top of
    // this one.
    m_writes.finish();
    const auto infos = toSave();
    return infos && writeStations(m_filePath, *infos);
}

// Nothing means that the file must not be written; an empty list is a valid result and is written
// as such. The path is empty before initialize and after shutdown.
std::optional<std::vector<UswTargetInfo>> UswRadioStationHandler::toSave() const
{
    if (m_isFileKept || m_filePath.isEmpty())
        return std::nullopt;
    std::vector<UswTargetInfo> infos;
    for (const Station &station : stations())
        infos.push_back(station->info());
    return infos;
}

void UswRadioStationHandler::centerOnFirstDistressTarget()
{
    ISDKScene *scene = requireMainScene();
    const std::vector<Station> all = stations();
    // The first is the one that has been listed longest, not the nearest or the latest to call.
    if (const auto first = std::ranges::find_if(all, isInDistress); scene && first != all.end())
        scene->setCenter((*first)->info().position);
}

void UswRadioStationHandler::setHasDistressTarget(bool hasDistressTarget)
{
    support::setAndNotify(this, m_hasDistressTarget, hasDistressTarget,
                          &UswRadioStationHandler::hasDistressTargetChanged);
}

void UswRadioStationHandler::tick()
{
    // Goes through a copy of the list, since discard erases from the list itself.
    for (const Station &station : stations()) {
        // Unsigned, so that a report from after a clock that was set back counts as old.
        const quint64 silenceS = quint64(nowS()) - quint64(station->info().time);
        // A distress keeps its station however long it is silent. A report dated 100 seconds ahead
        // gives -100, which wraps to a huge silence, so that station goes if it is not in
        // distress.
        if (!isInDistress(station) && silenceS > kLongestSilenceS)
            discard(station);
        else
            calcDistanceAndBearing(*station);
    }
    // Comes after the loop, so that the flag reflects the stations that are left.
    calcHasDistressTarget();
    saveSoon();
}

void UswRadioStationHandler::calcHasDistressTarget()
{
    bool isAnyInDistress = false;
    {
        // Without a copy of the list: in a flood of calls the first station is nearly always one.
        const std::lock_guard lock(m_stationsMutex);
        isAnyInDistress = std::ranges::any_of(m_stations, isInDistress);
    }
    // Set with the lock released, because receivers of the change signal may ask this handler for
    // stations.
    setHasDistressTarget(isAnyInDistress);
}

std::vector<UswRadioStationHandler::Station> UswRadioStationHandler::stations() const
{
    // Copies the pointers, not the stations: callers can loop without the lock but still see the
    // live info.
    const std::lock_guard lock(m_stationsMutex);
    return m_stations;
}

UswRadioStationHandler::Station UswRadioStationHandler::find(quint64 mmsi) const
{
    const std::lock_guard lock(m_stationsMutex);
    const auto found = m_stationsByMmsi.find(mmsi);
    return found == m_stationsByMmsi.end() ? nullptr : found->second;
}

UswRadioStationHandler::Station UswRadioStationHandler::append(const UswTargetInfo &info)
{
    auto station = std::make_shared<UswStation>();
    // Filled before it is listed, so another thread cannot find a station without its number.
    station->setInfo(info);
    const std::lock_guard lock(m_stationsMutex);
    // A file may list a station twice; the first is the one found, as before.
    m_stationsByMmsi.try_emplace(info.mmsi, station);
    return m_stations.emplace_back(std::move(station));
}

UswRadioStationHandler::Station UswRadioStationHandler::findOrAppend(quint64 mmsi)
{
    const Station station = find(mmsi);
    // A new station has only its number so far; the callers add position and time.
    return station ? station : append({.mmsi = mmsi});
}

void UswRadioStationHandler::discard(const Station &station)
{
    // Copied at the start, as the number and the alert are needed after the station has left the
    // list.
    UswTargetInfo info = station->info();
    {
        const std::lock_guard lock(m_stationsMutex);
        std::erase(m_stations, station);
        // The index is touched only if it points to this very station; dropping a second one of
        // the same number leaves the first to be found. More stations than index entries means
        // that some number is listed twice, and only then is the list searched for a successor.
        if (const auto found = m_stationsByMmsi.find(info.mmsi);
            found != m_stationsByMmsi.end() && found->second == station) {
            m_stationsByMmsi.erase(found);
            // Another of the same number, which a file may have listed, is found from now on.
            const auto other = m_stations.size() > m_stationsByMmsi.size()
                                   ? std::ranges::find(m_stations, info.mmsi,
                                                       [](const Station &listed) { return listed->info().mmsi; })
                                   : m_stations.end();
            if (other != m_stations.end())
                m_stationsByMmsi.emplace(info.mmsi, *other);
        }
    }
    // The layers and the alert are dealt with outside the lock, so their code may look stations up
    // here.
    for (ISulvaneTargetsLayer *layer : layers())
        layer->removeTarget(info.mmsi);
    // Passing the info on with its distress cleared ends the alert, which would otherwise remain
    // without a station.
    if (info.hasAlert) {
        info.distCode = qrv_sdk::kNoDistress;
        processDistress(info);
    }
}

} // namespace qorvanta::ecs
