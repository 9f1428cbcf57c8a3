#include "host/alerts/AlertSounder.h"

#include "host/framework/Logger.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <numbers>
#include <thread>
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

/// Writes the samples to the output as it takes them, and waits until it has played them. The device keeps the pace
/// of the machine's time, not the program's clock.
void playThrough(QAudioOutput &output, QIODevice &input, const QByteArray &samples, const std::stop_token &stop)
{
    constexpr auto kPoll = std::chrono::milliseconds(5);
    constexpr qint64 kBytesPerS = kSampleRate * qint64(sizeof(qint16));
    // However the device fares, a signal never holds the worker for much longer than it lasts.
    const QDeadlineTimer deadline(samples.size() * 1000 / kBytesPerS + 2000);
    const auto goesOn = [&] { return !stop.stop_requested() && !deadline.hasExpired(); };
    for (qint64 at = 0; at < samples.size() && goesOn();) {
        const qint64 room = std::min<qint64>(output.bytesFree(), samples.size() - at);
        const qint64 written = room > 0 ? input.write(samples.constData() + at, room) : 0;
        if (written < 0 || output.error() != QAudio::NoError)
            return;
        at += written;
        if (written == 0)
            std::this_thread::sleep_for(kPoll);
    }
    while (output.bufferSize() > output.bytesFree() && output.error() == QAudio::NoError && goesOn())
        std::this_thread::sleep_for(kPoll);
}

/// The device that sounds: `inUse` while it is listed, else the first that opens. A device may be listed that cannot
/// be opened, as one that another program holds, so each is tried, with the samples or, where there are none, with
/// silence; only the device in use is not opened just to be tried. Any thread; it may wait for long on a sound server
/// that does not answer, and an output that goes may run the events of its thread.
std::optional<QAudioDeviceInfo> soundOn(const std::optional<QAudioDeviceInfo> &inUse, const QByteArray &samples,
                                        const std::stop_token &stop)
{
    QList<QAudioDeviceInfo> devices = usableDevices();
    if (inUse && devices.contains(*inUse)) {
        if (samples.isEmpty())
            return inUse;
        devices.removeAll(*inUse);
        devices.prepend(*inUse);
    }
    for (const QAudioDeviceInfo &device : devices) {
        QAudioOutput output(device, toneFormat());
        QIODevice *input = output.start();
        if (!input || output.error() != QAudio::NoError)
            continue;
        playThrough(output, *input, samples.isEmpty() ? QByteArray(kSilenceSamples * int(sizeof(qint16)), 0) : samples,
                    stop);
        const bool hasSounded = output.error() == QAudio::NoError;
        output.stop();
        if (hasSounded)
            return device;
    }
    return std::nullopt;
}

} // namespace

/// What the sounder shares with the thread that opens and plays a device, which may outlive it, blocked in a device
/// that never answers.
struct AlertSounder::Worker {
    std::mutex mutex;
    std::condition_variable_any ended;
    std::optional<std::optional<QAudioDeviceInfo>> answer; ///< the device that sounded, or none, once it is over
    bool isAwaited = true;                                 ///< else the thread hands in its late answer itself
    bool isOwnerGone = false;
    std::stop_source stop;
};

AlertSounder::AlertSounder(AudibleHandler onAudibleChanged) : m_onAudibleChanged(std::move(onAudibleChanged))
{
    QObject::connect(&m_checks, &support::Timer::timeout, [this] { check(); });
    m_checks.start(kCheckIntervalMs);
}

AlertSounder::~AlertSounder()
{
    m_jobs.stop();
    if (!m_worker)
        return;
    // A signal that plays ends at once; an opening that waits on its device is left to end when it may.
    std::unique_lock lock(m_worker->mutex);
    m_worker->isOwnerGone = true;
    m_worker->stop.request_stop();
    m_worker->ended.wait_for(lock, std::chrono::seconds(2), [this] { return m_worker->answer.has_value(); });
}

void AlertSounder::play(qorvanta::bam::AlertPriority priority)
{
    m_pending = tones(priority == qorvanta::bam::AlertPriority::Warning ? 2 : 3);
    check();
}

/// Looks for the device each time, since a loudspeaker may be plugged in under way, and sounds the signal that waits
/// on it. A signal that comes while one sounds follows it.
void AlertSounder::check()
{
    if (std::exchange(m_isSounding, true))
        return;
    const auto inUse = m_isAudible == true ? std::optional(m_device) : std::nullopt;
    const auto worker = m_worker = std::make_shared<Worker>();
    // A QThread, since an output sets timers; it is deleted once it has ended, so never while it waits on a device.
    QThread *const thread =
        QThread::create([worker, receiver = &m_receiver, inUse, samples = std::exchange(m_pending, {}), this] {
            const auto found = soundOn(inUse, samples, worker->stop.get_token());
            const std::lock_guard lock(worker->mutex);
            worker->answer = found;
            worker->ended.notify_all();
            // The receiver lives while the owner has not gone, and drops what is queued for it when it goes.
            if (!worker->isAwaited && !worker->isOwnerGone)
                QMetaObject::invokeMethod(
                    receiver, [this, found] { onAnswer(found); }, Qt::QueuedConnection);
        });
    thread->setObjectName("Alert sound");
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();

    m_jobs.run(
        [worker](const std::stop_token &stop) {
            std::unique_lock lock(worker->mutex);
            worker->ended.wait_for(lock, stop, std::chrono::milliseconds(kAnswerMs),
                                   [&] { return worker->answer.has_value(); });
            worker->isAwaited = false;
            return worker->answer;
        },
        [this](const std::optional<std::optional<QAudioDeviceInfo>> &answer) {
            if (answer)
                onAnswer(*answer);
            else
                setAudible(false); // it may still answer
        });
}

void AlertSounder::onAnswer(const std::optional<QAudioDeviceInfo> &found)
{
    m_isSounding = false;
    if (found)
        m_device = *found;
    setAudible(found.has_value());
    if (!found)
        m_pending.clear();
    else if (!m_pending.isEmpty())
        check();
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
