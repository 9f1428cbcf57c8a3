#pragma once

#include "platform/alerts/IAlertsManager.h"

#include <QBuffer>

#include <memory>

class QAudioOutput;

namespace host {

/// Plays the audible signals: two short tones for a warning, three for an alarm. GUI thread.
class AlertSounder
{
public:
    AlertSounder();
    ~AlertSounder();

    void play(qorvanta::bam::AlertPriority priority);

private:
    bool openDevice();

    QBuffer m_samples;
    std::unique_ptr<QAudioOutput> m_output;
    bool m_hasReportedNoDevice = false;
};

} // namespace host
