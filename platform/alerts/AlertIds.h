#pragma once

/// The standard alert ids in use. Several alerts share an id and differ in their key's name.
namespace qorvanta::bam::AlertId {
enum : int {
    LostCommunication = 3002,
    DoubtfulInput = 3005,
    LimitAlarm = 3024,
    LimitWarning = 3025,
    LimitCaution = 3026,
    CourseChange = 3028,
    GroundingAlarm = 3031,
    GroundingWarning = 3032,
    HazardWarning = 3035,
    HazardCaution = 3036,
    TargetCapacityWarning = 3042,
    TargetCapacityCaution = 3043,
    CollisionDanger = 3044,
    NewTarget = 3048,
    LostTarget = 3052,
    HdopExceeded = 3056,
    Distress = 3097,
    FallbackPosition = 3119,
};
}

namespace qorvanta::bam {
/// The name of the key of the host's caution that no audio device can be opened, so that no alert sounds.
inline constexpr char kNoSoundAlertName[] = "noAudio";
} // namespace qorvanta::bam
