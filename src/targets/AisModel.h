#pragma once

#include "platform/targets/RendezvousInfo.h"

#include <QObject>
#include <QVariantMap>

namespace qorvanta::ecs::gui {

/// Answers the AIS pages: the selected target, the ship's own station and the last rendezvous. GUI thread.
class AisModel : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void initialize();

    /// The AisTargetType of the selected target, or -1.
    Q_INVOKABLE int getSelectedTargetType() const;
    Q_INVOKABLE QVariantMap getSelectedTargetData() const;
    /// Empty past the last status.
    Q_INVOKABLE QString getNavigationalStatusString(uint code) const;
    Q_INVOKABLE QVariantMap getAisOwnshipData() const;
    /// The end of the monitored voyage as "hh:mm", to set beside what the AIS transmits.
    Q_INVOKABLE QString getVoyageEtaUtc() const;
    /// Whether an active AIS output is configured: without one, sending the ship's data reaches nobody.
    Q_INVOKABLE bool hasAisOutput() const;

    void setRendezvousInfo(const RendezvousInfo &info);
    Q_INVOKABLE QVariantMap getRendezvousInfo() const;
    Q_INVOKABLE bool centerToRendezvous() const;

public slots:
    /// The texts by code.
    QVariantMap getVisibleShipTypes();
    void sendDataToAisDevices();
    void openTargetDetailedInfoPage();
    void deactivateAllAisTargets();
    bool isAisAtonByMmsi(uint mmsi);

signals:
    void rendezvousInfoReceived(bool founded);

private:
    RendezvousInfo m_rendezvous;
};

} // namespace qorvanta::ecs::gui
