#pragma once

#include "core/Jobs.h"
#include "platform/nmea/NmeaSentences.h"
#include "platform/sensors/ISensorManager.h"
#include "platform/support/Timer.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <string>

namespace qorvanta::ecs {

using AISChannel = seacommon::nmea::data::AisChannel;

/// Sends the workstation's own data to other bridge equipment: alert sentences, AIS voyage and static data,
/// the operator's activity for the watch alarm, and the screen and the charts in use for the voyage data recorder
/// (VDR). It sees the operator's input as the main window's event filter. GUI thread.
class DataServer : public QObject
{
    Q_OBJECT

public:
    /// Files that the host has not reported on are given up beyond this number, so that they cannot fill the disk.
    static constexpr std::size_t kMaxPendingTransfers = 8;

    explicit DataServer(QObject *parent = nullptr);
    ~DataServer() override;

    /// The two letters that begin every sentence built here.
    std::string talker() const { return m_talker; }
    void setTalker(const std::string &talker);

    void sendDataToBam(const std::string &sentence) const;
    /// False when the data could not be gathered or an output refused it.
    bool sendDataToAis() const;
    bool sendAisTextMessage(const std::string &sensor, AISChannel channel, bool broadcast, bool safetyRelated,
                            bool flag, unsigned int mmsi, const std::string &text, unsigned long &messageNumber,
                            unsigned char &sequenceId) const;
    void registerOperatorAction();

    /// Ends a transfer to the VDR.
    void setSensorsWriteStatus(const sensors::SensorWriteStatus &status);
    /// Waits for the picture being written, and deletes it and the files of all pending transfers.
    void cleanup();

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void talkerChanged();

private:
    struct Transfer {
        std::uint64_t messageId;
        QString path;
    };

    void tick();

    bool sheduleVDR() const;
    void processVdr();
    /// Grabs the screen, and writes and sends the picture in the background.
    void sendScreen(const std::string &vdr, const QString &basePath);
    void sendChartsUsed(sensors::ISensorManager &manager, const std::string &vdr, const QString &basePath);
    /// False when the host refused it.
    bool sendVdrFile(sensors::ISensorManager &manager, const std::string &vdr, const QString &path,
                     const std::string &mimeType, bool withActive);
    void processVdrAlert(bool success) const;

    std::string m_talker = "EC";
    support::Timer m_tickTimer;

    // On the steady clock, but for the images, whose slots follow UTC.
    qint64 m_lastOperatorActionMs;
    qint64 m_lastAisDataMs;
    qint64 m_lastChartsUsedMs;
    qint64 m_lastImageMs;

    std::string m_lastChartsUsed;
    std::deque<Transfer> m_pendingTransfers; ///< Oldest first.
    QString m_unsentImage;                   ///< the picture that is being written
    Jobs m_imageJobs;
};

} // namespace qorvanta::ecs
