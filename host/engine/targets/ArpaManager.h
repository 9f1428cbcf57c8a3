#pragma once

#include "host/engine/targets/TargetManager.h"

namespace host {

class Sentence;

/// What a radar's tracker says of one target.
struct TrackerReport {
    int number = 0; ///< 0 to 9999
    QGeoCoordinate position;
    double cog = qQNaN();
    double sogKn = qQNaN();
    TrackingStatus status = TrackingStatus::Query;
    QString name = {}; ///< empty keeps the last one
    bool isReference = false;
};

/// The targets that radars track, from their sentences or from the host's own tracker. Any thread.
class ArpaManager : public TargetManager, public IArpaManager
{
public:
    explicit ArpaManager(std::shared_ptr<const OwnShip> ownShip) : TargetManager(TargetType::Arpa, std::move(ownShip))
    {}

    /// Adds or updates the target of that number of the named radar. One that is not updated for 15 s is lost.
    void updateTarget(const std::string &radar, const TrackerReport &report);
    /// It goes at once, without being lost first.
    bool dropTarget(const std::string &radar, int number);
    /// Radar targets have no switch of their own for the guard zone.
    void setGuardZoneEnabled(bool enabled);

    void addSentences(const std::string &sensorName, const std::vector<std::string> &sentences) override;
    bool setProperty(ARPAProperties id, const QVariant &value) override { return setRule(int(id), value); }

private:
    quint64 idOf(const std::string &radar, int number);
    void takeTtm(const std::string &radar, const Sentence &sentence);
    void takeTll(const std::string &radar, const Sentence &sentence);
    void takeTlb(const std::string &radar, const Sentence &sentence);

    Guarded<std::vector<std::string>> m_radars;
};

} // namespace host
