#pragma once

#include "host/engine/targets/Encounter.h"
#include "platform/engine/ITarget.h"

#include <QMap>
#include <QVector>

namespace host {

/// The operator's settings for one kind of target.
struct TargetRules {
    bool isVisible = true;
    bool calculatesCpa = true;
    bool alertsOnCpa = false;
    double cpaLimitNm = 1;
    double tcpaLimitS = 120;
    bool activatesByRange = false;
    double activationRadiusNm = 1;
    bool hasGuardZone = false;
    double guardRadiusNm = 3;
    bool hasLostZone = true;
    double lostRadiusNm = 1;
    bool showsAtonPurpose = true;
    bool associates = false;
    int capacity = -1; ///< negative for no limit
};

/// All that is known of an AIS or radar target at one moment. Cheap to copy.
struct TargetState {
    struct Fix {
        QPointF lonLat;
        qint64 timeMs;
    };
    enum class Choice { None, Activated, PutToSleep };
    enum class GuardZone { NotSeenOutside, Outside, Entered };

    TargetType type = TargetType::Ais;
    quint64 id = 0;

    // As reported. Times are those of Clock::steadyMs.
    AisTargetType aisType = AisTargetType::Unknown;
    TrackingStatus tracking = TrackingStatus::Tracking;
    Kinematics motion;
    double rateOfTurn = qQNaN();
    QMap<TargetAttribute, QVariant> details;
    qint64 reportedAtMs = 0;
    QVector<Fix> track;

    // As the operator left it.
    Choice choice = Choice::None;
    bool isSelected = false;

    // As last assessed.
    Encounter encounter;
    GuardZone guardZone = GuardZone::NotSeenOutside;
    bool isActive = false;
    bool isDangerous = false;
    bool isLost = false;
    bool isInLostZone = false;
    bool isAssociated = false; ///< the radar and the AIS see the same vessel

    /// A station may tell its name long before its position; until then it is no target.
    bool isPlaced() const { return motion.position.isValid(); }
    bool isVessel() const;
    bool isAton() const { return aisType == AisTargetType::RealAton || aisType == AisTargetType::VirtualAton; }
    /// The name, or else the MMSI or the radar's number.
    QString title() const;
    /// Invalid for what it does not carry.
    QVariant attribute(TargetAttribute attribute) const;

    void moveTo(const QGeoCoordinate &position, qint64 nowMs);
    void assess(const Kinematics &ownShip, const TargetRules &rules, qint64 nowMs);
    /// It has been lost for long enough.
    bool isExpired(qint64 nowMs) const;
};

} // namespace host
