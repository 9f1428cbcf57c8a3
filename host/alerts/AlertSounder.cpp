#include "host/alerts/AlertSounder.h"

#include "host/framework/Logger.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace host {

namespace {

constexpr int kSampleRate = 44'100;
constexpr double kPitchHz = 1200;
constexpr int kToneSamples = kSampleRate / 5;
constexpr int kPauseSamples = kSampleRate / 8;
/// A tone that starts or ends at once clicks.
constexpr double kFadeSamples = kSampleRate / 200.0;
constexpr double kAmplitude = 24'000;
/// What a device is tried with while it is not known to sound.
constexpr int kSilenceSamples = kSampleRate / 100;

QAudioFormat toneFormat()
{
    QAudioFormat format;
    format.setCodec("audio/pcm");
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

QByteArray tones(int count)
{
    std::vector<qint16> samples(kToneSamples + kPauseSamples);
    for (int i = 0; i < kToneSamples; ++i) {
        const double envelope = std::min(1.0, std::min(i, kToneSamples - i) / kFadeSamples);
        samples[i] = qint16(kAmplitude * envelope * std::sin(2 * std::numbers::pi * kPitchHz * i / kSampleRate));
    }
    return QByteArray(reinterpret_cast<const char *>(samples.data()), int(samples.size() * sizeof(qint16)))
        .repeated(count);
}

QList<QAudioDeviceInfo> usableDevices()
{
    // Without a sound server Qt names no default device, although ALSA has one.
    QList<QAudioDeviceInfo> devices =
        QList{QAudioDeviceInfo::defaultOutputDevice()} + QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
    devices.erase(std::remove_if(devices.begin(), devices.end(),
                                 [](const QAudioDeviceInfo &device) {
                                     return device.isNull() || !device.isFormatSupported(toneFormat());
                                 }),
                  devices.end());
    return devices;
}

/// The device that sounds: `inUse` while it is listed, else the first that opens. A device may be listed that cannot
/// be opened, as one that another program holds, so each is tried with silence. Any thread; it may wait for long on a
/// sound server that does not answer.
std::optional<QAudioDeviceInfo> findDevice(const std::optional<QAudioDeviceInfo> &inUse)
{
    const QList<QAudioDeviceInfo> devices = usableDevices();
    if (inUse && devices.contains(*inUse))
        return inUse;
    for (const QAudioDeviceInfo &device : devices) {
        QBuffer silence;
        silence.setData(QByteArray(kSilenceSamples * int(sizeof(qint16)), 0));
        silence.open(QIODevice::ReadOnly);
        QAudioOutput output(device, toneFormat());
        output.start(&silence);
        const bool opens = output.error() == QAudio::NoError;
        output.stop();
        if (opens)
            return device;
    }
    return std::nullopt;
}

} // namespace

AlertSounder::AlertSounder(AudibleHandler onAudibleChanged) : m_onAudibleChanged(std::move(onAudibleChanged))
{
    QObject::connect(&m_checks, &support::Timer::timeout, [this] { check(); });
    m_checks.start(kCheckIntervalMs);
}

AlertSounder::~AlertSounder()
{
    m_probes.stop();
    retire();
}

void AlertSounder::play(qorvanta::bam::AlertPriority priority)
{
    m_pending = tones(priority == qorvanta::bam::AlertPriority::Warning ? 2 : 3);
    if (m_isAudible == true)
        soundPending();
    else
        check();
}

/// Looks for the device each time, since a loudspeaker may be plugged in under way. The device that took the last
/// signal is not opened again beside it.
void AlertSounder::check()
{
    if (m_probes.busy())
        return;
    const auto inUse = m_isAudible == true ? std::optional(m_device) : std::nullopt;
    m_probes.run([inUse] { return findDevice(inUse); },
                 [this](const std::optional<QAudioDeviceInfo> &found) {
                     if (found && *found != m_device) {
                         retire();
                         m_device = *found;
                     }
                     setAudible(found.has_value());
                     if (found)
                         soundPending();
                     else
                         m_pending.clear();
                 });
}

/// Plays what waits on the device that was found; one that fails is looked for again.
void AlertSounder::soundPending()
{
    if (m_pending.isEmpty())
        return;
    if (m_output)
        m_output->stop();
    m_samples.close();
    m_samples.setData(std::exchange(m_pending, {}));
    m_samples.open(QIODevice::ReadOnly);
    if (!m_output)
        m_output = std::make_unique<QAudioOutput>(m_device, toneFormat());
    m_output->start(&m_samples);
    if (m_output->error() == QAudio::NoError)
        return;
    retire();
    setAudible(false);
    check();
}

/// An output that goes runs the event loop on its way out, which would deliver events to what is half made or half
/// gone: it is stopped, so that it reads no more samples, and goes later, on its own.
void AlertSounder::retire()
{
    if (!m_output)
        return;
    m_output->stop();
    m_output.release()->deleteLater();
}

void AlertSounder::setAudible(bool isAudible)
{
    if (std::exchange(m_isAudible, isAudible) == isAudible)
        return;
    if (!isAudible)
        HOST_LOG(Warning) << "No audio device: alerts are shown but make no sound";
    else
        HOST_LOG(Info) << "An audio device sounds the alerts";
    if (m_onAudibleChanged)
        m_onAudibleChanged(isAudible);
}

} // namespace host
