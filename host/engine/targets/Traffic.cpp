/*
 * Once a second, one pass assesses the radar and AIS targets, matches them and checks them for
 * alerts. Association needs both managers assessed first; it compares snapshots of their lists and
 * writes the outcome back as flags through changeAll. Alerts are checked target by target after
 * that, and published once for both managers together.
 */
#include "host/engine/targets/Traffic.h"

#include <set>

namespace host {

namespace {

constexpr int kAssessmentIntervalMs = 1000;

/// In units of what the two sensors may differ by, which for the radar grows with range.
double mismatch(const TargetState &echo, const TargetState &station)
{
    // A result below 1 lets two targets pair. An echo at 4 NM may be off by 0.05 + 0.03 × 4 = 0.17
    // NM, so a gap of 0.085 NM and 1 kn gives hypot(0.5, 0.4) ≈ 0.64, a match.
    constexpr double kGateNm = 0.05, kGateShareOfRange = 0.03, kGateKn = 2.5;
    const QPointF gapNm = vectorOf(echo.encounter.bearing, echo.encounter.distanceNm) -
                          vectorOf(station.encounter.bearing, station.encounter.distanceNm);
    const double gapKn = lengthOf(velocityKn(echo.motion) - velocityKn(station.motion));
    return std::hypot(lengthOf(gapNm) / (kGateNm + kGateShareOfRange * echo.encounter.distanceNm), gapKn / kGateKn);
}

} // namespace

Traffic::Traffic(const std::shared_ptr<const OwnShip> &ownShip)
    : m_ais(std::make_shared<AisManager>(ownShip)), m_arpa(std::make_shared<ArpaManager>(ownShip))
{
    QObject::connect(&m_timer, &support::Timer::timeout, [this] { assess(); });
    m_timer.start(kAssessmentIntervalMs);
}

void Traffic::assess()
{
    m_arpa->setGuardZoneEnabled(m_ais->rules().hasGuardZone);
    m_ais->assess();
    m_arpa->assess();
    associate();

    for (TargetManager *manager : std::initializer_list<TargetManager *>{m_ais.get(), m_arpa.get()})
        manager->changeAll([this, rules = manager->rules()](TargetState &target) { m_alerts.check(target, rules); });
    m_alerts.publish();
}

void Traffic::associate()
{
    std::set<quint64> pairedEchoes, pairedStations;
    if (m_arpa->rules().associates && m_arpa->isShown() && m_ais->isShown()) {
        const std::vector<TargetState> stations = m_ais->states();
        for (const TargetState &echo : m_arpa->states()) {
            const TargetState *best = nullptr;
            // Starting at 1 makes this the gate as well as the best so far. A gap that is not a
            // number fails the comparison and never pairs.
            double least = 1;
            for (const TargetState &station : stations) {
                if (echo.isLost || station.isLost || !station.isVessel() || pairedStations.contains(station.id))
                    continue;
                if (const double gap = mismatch(echo, station); gap < least) {
                    least = gap;
                    best = &station;
                }
            }
            if (best) {
                pairedEchoes.insert(echo.id);
                pairedStations.insert(best->id);
            }
        }
    }
    // Runs even when pairing is off: the sets are then empty, which clears the flags of earlier
    // passes.
    m_ais->changeAll([&](TargetState &target) { target.isAssociated = pairedStations.contains(target.id); });
    m_arpa->changeAll([&](TargetState &target) { target.isAssociated = pairedEchoes.contains(target.id); });
}

} // namespace host
