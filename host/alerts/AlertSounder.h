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
/// all, as a sound card may fail or a loudspeaker be plugged in under way. GUI thread; devices are opened and played on
/// a thread of their own, since a sound server may keep an open waiting for long, at the first signal or at any later
/// one, or for good: nothing can sound then, which it says, and the program is not kept from closing.
class AlertSounder
{
public:
    /// Hears each change: false once no audio device can be opened, true once one can again.
    using AudibleHandler = std::function<void(bool isAudible)>;

    /// How often it looks for a device.
    static constexpr int kCheckIntervalMs = 10'000;
    /// A device that has neither sounded nor failed for this long, its signal included, sounds nothing. By the
    /// machine's time, as the device keeps it.
    static constexpr int kAnswerMs = 5000;

    explicit AlertSounder(AudibleHandler onAudibleChanged = {});
    ~AlertSounder();

    /// Sounds on the device last found, or on the first that can be opened.
    void play(qorvanta::bam::AlertPriority priority);
    /// Looks for a device now.
    void check();

private:
    struct Worker;

    void setAudible(bool isAudible);
    void onAnswer(const std::optional<QAudioDeviceInfo> &found);

    const AudibleHandler m_onAudibleChanged;
    QByteArray m_pending;      ///< the signal that waits while another sounds
    QAudioDeviceInfo m_device; ///< the one that sounded last
    std::optional<bool> m_isAudible;
    bool m_isSounding = false; ///< until the device in work has answered
    support::Timer m_checks;
    QObject m_receiver; ///< of a late answer; it drops what comes after the sounder has gone
    std::shared_ptr<Worker> m_worker;
    support::BackgroundJobs m_jobs; ///< waits for the answer
};

} // namespace host
