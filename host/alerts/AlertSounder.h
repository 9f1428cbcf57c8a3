#pragma once

#include "platform/alerts/IAlertsManager.h"
#include "platform/support/BackgroundJobs.h"
#include "platform/support/Timer.h"

#include <QAudioDeviceInfo>
#include <QBuffer>

#include <functional>
#include <memory>
#include <optional>

class QAudioOutput;

namespace host {

/// Plays the audible signals: two short tones for a warning, three for an alarm. It watches whether any can sound at
/// all, as a sound card may fail or a loudspeaker be plugged in under way. GUI thread; devices are looked for in the
/// background, since a sound server may keep an open waiting for long.
class AlertSounder
{
public:
    /// Hears each change: false once no audio device can be opened, true once one can again.
    using AudibleHandler = std::function<void(bool isAudible)>;

    /// How often it looks for a device.
    static constexpr int kCheckIntervalMs = 10'000;

    explicit AlertSounder(AudibleHandler onAudibleChanged = {});
    ~AlertSounder();

    /// Sounds at once on the device last found, or once one is found.
    void play(qorvanta::bam::AlertPriority priority);
    /// Looks for a device now.
    void check();

private:
    void soundPending();
    void retire();
    void setAudible(bool isAudible);

    const AudibleHandler m_onAudibleChanged;
    QByteArray m_pending; ///< the signal that waits for a device
    QBuffer m_samples;
    std::unique_ptr<QAudioOutput> m_output;
    QAudioDeviceInfo m_device; ///< of the output
    std::optional<bool> m_isAudible;
    support::Timer m_checks;
    support::BackgroundJobs m_probes;
};

} // namespace host
