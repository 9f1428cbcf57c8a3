#pragma once

#include "platform/alerts/IAlertsManager.h"
#include "platform/support/BackgroundJobs.h"
#include "platform/support/Timer.h"

#include <QAudioDeviceInfo>

#include <functional>
#include <memory>
#include <optional>

namespace host {

/// Plays the audible signals: two short tones for a warning, three for an alarm. It watches whether any can sound at
/// all, as a sound card may fail or a loudspeaker be plugged in under way. GUI thread; devices are opened and played in
/// the background, since a sound server may keep an open waiting for long, at the first signal or at any later one.
class AlertSounder
{
public:
    /// Hears each change: false once no audio device can be opened, true once one can again.
    using AudibleHandler = std::function<void(bool isAudible)>;

    /// How often it looks for a device.
    static constexpr int kCheckIntervalMs = 10'000;

    explicit AlertSounder(AudibleHandler onAudibleChanged = {});
    ~AlertSounder();

    /// Sounds on the device last found, or on the first that can be opened.
    void play(qorvanta::bam::AlertPriority priority);
    /// Looks for a device now.
    void check();

private:
    void setAudible(bool isAudible);

    const AudibleHandler m_onAudibleChanged;
    QByteArray m_pending;      ///< the signal that waits while another sounds
    QAudioDeviceInfo m_device; ///< the one that sounded last
    std::optional<bool> m_isAudible;
    support::Timer m_checks;
    support::BackgroundJobs m_jobs;
};

} // namespace host
