// The output of DataServer to the voyage data recorder.

#include "ownship/output/DataServer.h"

#include "core/AlertHandle.h"
#include "core/App.h"
#include "core/GuiBase.h"
#include "core/MainScene.h"
#include "ownship/output/VdrFormat.h"
#include "ownship/sensors/ConfiguredSensors.h"
#include "platform/engine/IChartCell.h"
#include "platform/engine/ISceneInfo.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Clock.h"
#include "platform/support/SystemPaths.h"
#include "settings/Settings.h"
#include "workstation/MasterSlaveHandler.h"

#include <QDir>

namespace qorvanta::ecs {

using sensors::WriteOption;
using settings::SensorSettings;
namespace Clock = support::Clock;

namespace {

constexpr char kOutputFolder[] = "/opt/qorvanta/ordane/var/screenshots";
constexpr qint64 kChartsUsedSpacingMs = 2000;
// Ten minutes, after which even an unchanged list of charts is sent again.
constexpr qint64 kChartsUsedResendMs = 600000;

// Raised and rectified in processVdrAlert as transfers end, and removed in processVdr when no
// recorder is configured.
const AlertHandle kLostVdr("lostVDR", bam::AlertId::LostCommunication);

std::string textSetting(SensorSettings::Key key)
{
    return settings::get(key).toString().toStdString();
}

// A workstation without a master/slave handler stands alone and so counts as active.
bool isActiveWorkstation()
{
    const auto *bridge = app().GetMasterSlaveHandler();
    return !bridge || bridge->isMaster();
}

/// The path of a slot's files, without an extension.
QString makeVdrOutPath()
{
    const QDir folder(support::systemPath(kOutputFolder));
    folder.mkpath("."); // A failure shows when the files are written.
    // UTC time down to the millisecond, so 14:05:09.042 ends the name in "140509,042". The C
    // locale keeps the digits ASCII.
    return folder.filePath(QLocale::c().toString(Clock::nowUtc(), QStringLiteral("yyMMdd,hhmmss,zzz")));
}

// An attribute that the cell lacks is reported as 0.
unsigned cellNumber(const IChartCell &cell, CellAttribute id)
{
    QVariant value;
    return cell.getAttributeValue(id, value) ? value.toUInt() : 0;
}

/// Empty while there is no chart to ask.
std::string makeChartsUsedInfo()
{
    const ISDKScene *scene = requireMainScene();
    if (!scene)
        return {};
    const auto info = scene->getChartInfo();
    ECS_REQUIRE(info, "info is nullptr", return {});

    ChartCells cells;
    info->getCellsAt({}, cells);
    std::vector<vdr::CellInUse> inUse;
    for (const auto &cell : cells) {
        QString name;
        cell->getName(name);
        inUse.push_back(
            {name, cellNumber(*cell, CellAttribute::Edition), cellNumber(*cell, CellAttribute::UpdateNumber)});
    }
    return vdr::chartsUsedText(inUse);
}

} // namespace

// True on every tick from the moment a slot is due until sendScreen's callback moves m_lastImageMs
// on. That is what makes a failed grab or save repeat by itself.
bool DataServer::sheduleVDR() const
{
    if (!settings::store<SensorSettings>())
        return false;
    const qint64 nowMs = Clock::nowMs();
    if (nowMs < m_lastImageMs)
        return true; // The clock was set back; the recording must not pause until it has caught up.
    return nowMs / 1000 >= vdr::nextSlotS(m_lastImageMs / 1000,
                                          settings::get(SensorSettings::VDR_ACTIVE_INTERVAL).toInt(),
                                          settings::get(SensorSettings::VDR_START_SHIFT).toInt());
}

void DataServer::processVdr()
{
    const auto manager = app().getSensorManager();
    if (!manager)
        return;
    // Only the first active recorder is served.
    const auto recorders = activeOutputs(*manager, sensors::SensorType::Vdr);
    // Without a recorder no transfer can end, so nothing else would take down an alert raised
    // earlier.
    if (recorders.empty() || recorders.front().empty())
        return kLostVdr.remove();
    if (m_imageJobs.busy())
        return; // The slot's picture is still being written: the slot has not ended, and its files have their name.

    // An exception must not escape through the timer's callback into Qt's event loop, which does
    // not support it.
    try {
        const QString basePath = makeVdrOutPath();
        ECS_TRACE << "VDR sent";
        // Both files of a slot share one base name and differ in the extension. The chart list
        // does not depend on the picture: it is still tried when the grab fails.
        sendScreen(recorders.front(), basePath);
        sendChartsUsed(*manager, recorders.front(), basePath);
    } catch (const std::exception &) {
        ECS_ERROR << "processVdr failed";
    }
}

void DataServer::sendScreen(const std::string &vdr, const QString &basePath)
{
    auto *gui = app().GetGui();
    const QImage screen = gui ? gui->grabScreen() : QImage();
    if (screen.isNull())
        return; // The slot stays due, so the next tick tries again.
    const vdr::ImageFormat format = vdr::imageFormat(settings::get(SensorSettings::VDR_IMAGE_FORMAT).toInt());
    const QString path = basePath + format.extension;
    // Taken at the grab, so that slow encoding does not shift the slots that follow.
    const qint64 takenMs = Clock::nowMs();

    // Encoding the whole screen, a PNG above all, would hold the GUI thread a noticeable time.
    m_unsentImage = path;
    // Works on its own copies and touches no member, so it can run in the background. Copying a
    // QImage shares the pixels and is cheap.
    const auto save = [screen, path] { return screen.save(path); };
    m_imageJobs.run(save, [this, vdr, path, mimeType = std::string(format.mimeType), takenMs](bool saved) {
        m_unsentImage.clear();
        // Fetched again, because the manager may have gone while the picture was being encoded.
        const auto manager = app().getSensorManager();
        if (!saved || !manager) {
            QFile::remove(path);
            return; // The slot stays due.
        }
        sendVdrFile(*manager, vdr, path, mimeType, true);
        // The slot ends here even when the host refused the file; the next picture then waits for
        // the next slot.
        m_lastImageMs = takenMs;
    });
}

// Two limits apply. Within 2 s of the last list nothing is sent, even if the charts changed. After
// that a changed list goes at once, while the same list waits until more than 600 s have passed:
// at 30 s it is skipped, at 601 s it is repeated.
void DataServer::sendChartsUsed(sensors::ISensorManager &manager, const std::string &vdr, const QString &basePath)
{
    const qint64 nowMs = Clock::steadyMs();
    const qint64 sinceLastMs = nowMs - m_lastChartsUsedMs;
    if (sinceLastMs <= kChartsUsedSpacingMs)
        return;
    const std::string text = makeChartsUsedInfo();
    if (text == m_lastChartsUsed && sinceLastMs <= kChartsUsedResendMs)
        return;

    const QString path = basePath + ".txt";
    if (const auto written = support::writeFile(path, QByteArray::fromStdString(text)); !written) {
        ECS_ERROR << "failed to write the charts-used file: " << written.error;
        return;
    }
    if (!sendVdrFile(manager, vdr, path, "text/plain", false))
        return; // The next slot tries again; at the first, the output may not have been open yet.
    // Remembered only once the host has accepted the file, so a refused list still counts as new.
    m_lastChartsUsed = text;
    m_lastChartsUsedMs = nowMs;
}

// The host is given a path, not the contents, so an accepted file must stay on disk until its
// status arrives. Pictures also state in the header whether this workstation is active; the chart
// list leaves that out.
bool DataServer::sendVdrFile(sensors::ISensorManager &manager, const std::string &vdr, const QString &path,
                             const std::string &mimeType, bool withActive)
{
    const std::string header = vdr::transferHeader(Clock::nowUtc(), textSetting(SensorSettings::DEVICE_NAME),
                                                   textSetting(SensorSettings::LOCATION),
                                                   withActive ? std::optional(isActiveWorkstation()) : std::nullopt);
    const sensors::WriteOptions options{
        {WriteOption::IsFile, true},
        {WriteOption::Destinations, std::vector<std::string>{textSetting(SensorSettings::VDR_SFI)}},
        {WriteOption::ContentType, mimeType},
        {WriteOption::HeaderLines, std::vector<std::string>{header}},
    };

    const std::uint64_t messageId = manager.writeData(vdr, path.toStdString(), options);
    if (messageId == 0) {
        // No status will follow a refused write, so the file is deleted here.
        QFile::remove(path);
        return false;
    }
    m_pendingTransfers.push_back({messageId, path});
    // With the limit of 8, a ninth pending transfer drops the oldest and its file. A late status
    // for that one finds no entry.
    if (m_pendingTransfers.size() > kMaxPendingTransfers) {
        QFile::remove(m_pendingTransfers.front().path);
        m_pendingTransfers.pop_front();
    }
    return true;
}

// The file goes whether the transfer succeeded or failed. A status that matches no pending
// transfer changes nothing, not even the alert.
void DataServer::setSensorsWriteStatus(const sensors::SensorWriteStatus &status)
{
    const auto transfer =
        std::find_if(m_pendingTransfers.begin(), m_pendingTransfers.end(),
                     [&status](const Transfer &pending) { return pending.messageId == status.messageId; });
    if (transfer == m_pendingTransfers.end())
        return;
    // The path is used before erase(), which invalidates the iterator.
    QFile::remove(transfer->path);
    m_pendingTransfers.erase(transfer);
    processVdrAlert(status.success);
}

void DataServer::cleanup()
{
    // Stopping comes first; otherwise a running job could write the picture after its deletion.
    // m_unsentImage is still set only if the job's callback has not run.
    m_imageJobs.stop();
    if (!m_unsentImage.isEmpty())
        QFile::remove(std::exchange(m_unsentImage, {}));
    for (const Transfer &transfer : std::exchange(m_pendingTransfers, {}))
        QFile::remove(transfer.path);
}

// The alert follows the latest transfer reported on: one failure raises it and the next success
// rectifies it. A write refused at once does not come here.
void DataServer::processVdrAlert(bool success) const
{
    if (success)
        kLostVdr.rectify();
    else
        kLostVdr.raise(bam::AlertPriority::Caution, "Lost VDR", "Lost VDR", tr("Lost VDR"), 1);
}

} // namespace qorvanta::ecs
