/*
 * Answers the AIS pages with objects fetched at call time and turned into maps and texts. The
 * rendezvous is the one thing kept here: setRendezvousInfo() stores it, and getRendezvousInfo()
 * and centerToRendezvous() read it later. Where a manager or target is missing, queries give an
 * empty map, -1, false or "N/D", and actions do nothing.
 */
#include "targets/AisModel.h"

#include "core/GuiBase.h"
#include "core/MainScene.h"
#include "ownship/output/DataServer.h"
#include "ownship/sensors/ConfiguredSensors.h"
#include "platform/engine/ISdkManager.h"
#include "platform/engine/ITargetManagers.h"
#include "platform/targets/TargetLayers.h"
#include "routes/VoyageProcessor.h"
#include "targets/AisDataMaps.h"
#include "targets/TargetTexts.h"
#include "targets/Targets.h"
#include "targets/TargetsTableModel.h"

#include <QDateTime>

namespace qorvanta::ecs::gui {

namespace {

ITargetSP selectedTarget()
{
    const vessel::Targets *targets = app().GetTargets();
    ECS_REQUIRE(targets, "targets is nullptr", return nullptr);
    return targets->getSelectedTarget();
}

} // namespace

void AisModel::initialize()
{
    ECS_REQUIRE(app().GetSettings(), "settings is nullptr", return);
}

int AisModel::getSelectedTargetType() const
{
    const ITargetSP target = selectedTarget();
    // -1 covers two cases: no selected target, and one that does not give its AIS type.
    return target ? target->attributeOr(TargetAttribute::AisType, -1) : -1;
}

QVariantMap AisModel::getSelectedTargetData() const
{
    const ITargetSP target = selectedTarget();
    return target ? aisTargetMap(*target) : QVariantMap();
}

QString AisModel::getNavigationalStatusString(uint code) const
{
    // A code without a text gives an empty string here, where aisTargetMap() shows "N/D".
    return codeText(TargetAttribute::NavigationalStatus, int(code)).value_or(QString());
}

QVariantMap AisModel::getVisibleShipTypes()
{
    constexpr int kShipTypeCount = 100;
    QVariantMap types;
    // Codes 0 to 99 are tried, and those without a text are left out. The keys are strings, so the
    // map orders them as text: "10" comes before "2".
    for (int code = 0; code < kShipTypeCount; ++code) {
        if (const auto text = codeText(TargetAttribute::ShipType, code))
            types.insert(QString::number(code), *text);
    }
    return types;
}

QVariantMap AisModel::getAisOwnshipData() const
{
    const auto sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk is nullptr", return {});
    ECS_REQUIRE(sdk->getAisManager(), "ais manager is nullptr", return {});
    ITargetSP ownStation;
    // The call itself fills ownStation, so it may be dereferenced only after this check.
    ECS_REQUIRE(sdk->getAisManager()->getOwnShipTarget(ownStation), "failed to get ownship", return {});
    return aisOwnShipMap(*ownStation);
}

QString AisModel::getVoyageEtaUtc() const
{
    const voyage::VoyageProcessor *processor = app().GetVoyageProcessor();
    const IVoyageParametersSP parameters = processor ? processor->lastVoyageParameters() : nullptr;
    // The ETA counts milliseconds since the epoch and is shown in UTC. Without a processor,
    // parameters or an ETA among them, the result is "N/D".
    if (QVariant eta; parameters && parameters->getValue(VoyageAttribute::EtaMs, eta))
        return QDateTime::fromMSecsSinceEpoch(eta.toLongLong(), Qt::UTC).toString("hh:mm");
    return tr("N/D");
}

bool AisModel::hasAisOutput() const
{
    const auto manager = app().getSensorManager();
    return manager && !activeOutputs(*manager, sensors::SensorType::Ais).empty();
}

void AisModel::sendDataToAisDevices()
{
    const DataServer *server = app().GetDataServer();
    ECS_REQUIRE(server, "data server is nullptr", return);
    if (!server->sendDataToAis())
        ECS_ERROR << "failed to send data to AIS";
}

void AisModel::openTargetDetailedInfoPage()
{
    ECS_REQUIRE(app().GetGui(), "gui is nullptr", return);
    auto *table = guiModel<TargetsTableModel>();
    ECS_REQUIRE(table, "targets table is nullptr", return);
    table->openSelectedTargetDetailedInfo();
}

void AisModel::deactivateAllAisTargets()
{
    const auto sdk = app().getSDKManager();
    ECS_REQUIRE(sdk, "sdk manager is nullptr", return);
    ECS_REQUIRE(sdk->getAisManager(), "ais manager is nullptr", return);
    if (!sdk->getAisManager()->deactivateAllTargets())
        ECS_ERROR << "deactivate all ais targets failed";
}

bool AisModel::isAisAtonByMmsi(uint mmsi)
{
    const auto sdk = app().getSDKManager();
    bool isAton = false;
    // isAton() has to succeed and also set the flag; a failed lookup counts as no.
    return sdk && sdk->getAisManager() && sdk->getAisManager()->isAton(mmsi, isAton) && isAton;
}

void AisModel::setRendezvousInfo(const RendezvousInfo &info)
{
    // Stored before the layer is looked up, so getRendezvousInfo() has the new data even when
    // there is no layer; in that case the signal is not sent.
    m_rendezvous = info;
    const ISDKScene *scene = requireMainScene();
    auto *layer = scene ? dynamic_cast<qrv_sdk::IRendezvousLayer *>(scene->getLayer(Layer::Rendezvous)) : nullptr;
    if (!layer)
        return;
    layer->setRendezvous(m_rendezvous);
    // Also sent when no rendezvous was found, then with false.
    emit rendezvousInfoReceived(m_rendezvous.found);
}

QVariantMap AisModel::getRendezvousInfo() const
{
    if (!m_rendezvous.found)
        return {};
    // "DateTime" is in local time, unlike the UTC of getVoyageEtaUtc().
    return {{"CPA", m_rendezvous.distance},
            {"TCPA", timeToGoText(m_rendezvous.timeToGo)},
            {"DateTime", QDateTime::fromSecsSinceEpoch(m_rendezvous.rendezvousTime).toString("hh:mm dd/MM/yyyy")},
            {"LAT", m_rendezvous.position.latitude()},
            {"LON", m_rendezvous.position.longitude()},
            {"HAS_WARNING", m_rendezvous.isInUnsafeArea()},
            {"SHIP_NAME", QString::fromStdWString(m_rendezvous.shipName)}};
}

bool AisModel::centerToRendezvous() const
{
    if (!m_rendezvous.found && m_rendezvous.id == 0)
        return false;
    ISDKScene *scene = requireMainScene();
    // False as well when there is no main scene or it does not take the new centre.
    return scene && scene->setCenter(m_rendezvous.position);
}

} // namespace qorvanta::ecs::gui
