/*
 * Declares the AIS kind of target manager, which takes sentences as text and holds a decoder and
 * the ship's own station, each behind its own guard. The list of targets, the rules and the
 * drawing come from the base class.
 */
#pragma once

#include "host/engine/targets/TargetManager.h"
#include "host/sensors/AisDecoder.h"

namespace host {

/// The stations that the AIS receiver hears, and the ship's own. Any thread.
class AisManager : public TargetManager, public IAisManager
{
public:
    explicit AisManager(std::shared_ptr<const OwnShip> ownShip) : TargetManager(TargetType::Ais, std::move(ownShip)) {}

    void assess() override;

    void addSentences(const std::vector<std::string> &sentences) override;
    // The AIS and ARPA interfaces share one rule setter, so the property goes on as a plain
    // number; one that the setter does not know gives false.
    bool setProperty(AisProperties id, const QVariant &value) override { return setRule(int(id), value); }
    bool getUnplacedTargets(std::vector<ITargetSP> &targets) const override;
    bool setTargetActive(quint64 id, bool active) override;
    bool deactivateAllTargets() override;
    bool getOwnShipTarget(ITargetSP &target) const override;
    bool isAton(quint64 mmsi, bool &isAton) const override;

private:
    void takeOwnMessage(const AisMessage &message);
    bool isOwnMmsi(quint64 mmsi) const;

    Guarded<AisDecoder> m_decoder;
    Guarded<std::shared_ptr<Target>> m_ownStation;
};

} // namespace host
