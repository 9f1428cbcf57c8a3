// The GUI root's care for the screen: the scale of the interface and the brightness of the monitor.

#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/WriteFailures.h"
#include "platform/support/AtomicFile.h"
#include "platform/support/Notify.h"
#include "platform/support/StoredFile.h"
#include "platform/support/SystemPaths.h"
#include "settings/SettingValues.h"
#include "settings/Settings.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>

#include <cmath>

namespace qorvanta::ecs::gui {
namespace {

using settings::EcsSettings;

constexpr double kTouchFactor = 1.15;
// A smaller number in the file counts as no DPI at all. That includes the 0 which a missing key or
// a value of the wrong type gives.
constexpr int kLowestDpi = 2;
constexpr double kInchesPerMm = 0.03937;
constexpr double kScaleBarWidthMm = 4.5;
constexpr const char *kMonitorTool = "xrandr";
constexpr int kMonitorToolTimeoutMs = 3000;

QString scalingFilePath()
{
    return support::systemPath(settings::Settings::kGraphicFilePath);
}

/// Whether the last start could not read the file, which is then kept as it is: one for the process, as the file is.
bool isScalingFileKept = false;

double touchFactor()
{
    // Without the settings the factor is 1, which leaves the scale as the DPI and the screen
    // factor make it.
    ECS_REQUIRE(settings::store<EcsSettings>(), "ecsSettings is nullptr", return 1);
    return settings::get(EcsSettings::SYSTEM_IS_TOUCH_SCREEN).toBool() ? kTouchFactor : 1;
}

/// Empty when the tool is missing or names no primary output. Blocks.
QString findPrimaryOutput()
{
    QProcess tool;
    tool.start(kMonitorTool, QStringList());
    // False both when the tool cannot be started and when it is not done within three seconds.
    if (!tool.waitForFinished(kMonitorToolTimeoutMs))
        return {};
    const QStringList lines = QString::fromLocal8Bit(tool.readAllStandardOutput()).split('\n');
    // The output's name is the first word of the line that says primary: "eDP-1 connected primary
    // 1920x1080+0+0" gives "eDP-1". With no such line, value(0) is an empty string, and so is the
    // result.
    return lines.filter("primary").value(0).section(' ', 0, 0);
}

double brightnessOfPalette()
{
    using settings::Palette;
    switch (settings::as<Palette>(EcsSettings::SYSTEM_DISPLAY_PALETTE)) {
    case Palette::Day: return settings::get(EcsSettings::SYSTEM_DISPLAY_BRIGHT_DAY).toDouble();
    case Palette::Dusk: return settings::get(EcsSettings::SYSTEM_DISPLAY_BRIGHT_DUSK).toDouble();
    case Palette::Night: return settings::get(EcsSettings::SYSTEM_DISPLAY_BRIGHT_NIGHT).toDouble();
    }
    // Reached when the stored palette is none of the three; the monitor then gets full brightness.
    return 1;
}

} // namespace

void GuiBase::initializeScreen()
{
    ECS_TRACE << "Initializing view:";
    const support::StoredFile stored = support::StoredFile::readJson(scalingFilePath());
    isScalingFileKept = stored.isUnreadable();
    reportKeptFile(scalingFilePath(), stored,
                   tr("the screen's own scale is in use, and a change is not saved until it can be read"));
    // Text that is no JSON was opened all the same, and gives the fallbacks of an empty file.
    if (!stored.isAbsent && (!stored.isUnreadable() || stored.isDamaged)) {
        // Only the bytes before the first NUL are parsed, because a NUL and whatever follows it
        // would make the whole text invalid JSON.
        const QJsonObject file = QJsonDocument::fromJson(stored.content.split('\0').first()).object();
        const double screenFactor = file["screenFactor"].toDouble();
        const int dpi = file["dpi"].toInt();
        // Each value falls back on its own, so a usable screen factor is kept even when the DPI
        // beside it is not usable.
        m_screenFactor = screenFactor > 0 ? screenFactor : kDefaultScreenFactor;
        m_dpi = dpi >= kLowestDpi ? dpi : kReferenceDpi;
    } else {
        ECS_TRACE << "graphic.json not found";
        const QScreen *screen = QGuiApplication::primaryScreen();
        m_screenFactor = kDefaultScreenFactor;
        m_dpi = screen ? screen->logicalDotsPerInch() : kReferenceDpi;
    }
    // Both calculations need m_dpi, and so come after either branch has set it.
    updateScaleFactor();
    calcScaleBarRightBorderPos();
}

void GuiBase::followScreenSettings()
{
    settings::watch({EcsSettings::SYSTEM_IS_TOUCH_SCREEN}, this, [this] { updateScaleFactor(); });
    settings::watch({EcsSettings::SYSTEM_DISPLAY_PALETTE, EcsSettings::SYSTEM_DISPLAY_BRIGHT_DAY,
                     EcsSettings::SYSTEM_DISPLAY_BRIGHT_DUSK, EcsSettings::SYSTEM_DISPLAY_BRIGHT_NIGHT},
                    this, [this] { processDisplayBright(); });
}

void GuiBase::setScaleFactor(double factor)
{
    if (qFuzzyCompare(m_scaleFactor, factor))
        return;
    m_scaleFactor = factor;
    emit scaleFactorChanged(factor);
}

void GuiBase::setDpi(double dpi)
{
    if (qFuzzyCompare(m_dpi, dpi))
        return;
    m_dpi = dpi;
    emit dpiChanged(dpi);
    saveScreenSettings();
}

// Has no signal of its own: the interface learns of the change through scaleFactorChanged, once
// saveScreenSettings() has worked out the new scale.
void GuiBase::setScreenFactor(double factor)
{
    if (qFuzzyCompare(m_screenFactor, factor))
        return;
    m_screenFactor = factor;
    saveScreenSettings();
}

void GuiBase::setScaleBarRightBorderPos(int position)
{
    support::setAndNotify(this, m_scaleBarRightBorderPos, position, &GuiBase::scaleBarRightBorderPosChanged);
}

void GuiBase::calcScaleBarRightBorderPos()
{
    // Millimetres become inches and then pixels, rounded up so that the bar is not cut: at 96 DPI,
    // 0.03937 * 96 * 4.5 is about 17.01, which gives 18.
    setScaleBarRightBorderPos(static_cast<int>(std::ceil(kInchesPerMm * m_dpi * kScaleBarWidthMm)));
}

void GuiBase::processDisplayBright()
{
    // The brightness is read when the look-up ends, so one that is under way serves this request too.
    if (m_brightnessJobs.busy())
        return;
    // The look-up can wait for the tool for seconds, which is why it is handed to the job runner
    // instead of being called here.
    m_brightnessJobs.run(findPrimaryOutput, [this](const QString &output) {
        // The settings are checked now and not before the look-up, since they may have gone while
        // it ran.
        if (output.isEmpty() || !settings::store<EcsSettings>())
            return;
        const double brightness = brightnessOfPalette();
        if (setMonitorBright(brightness, output.toStdString()) == 0)
            ECS_TRACE << "Set monitor " << output << " bright to " << brightness;
    });
}

int GuiBase::setMonitorBright(double bright, const std::string &output)
{
    const QStringList arguments = {"--output", QString::fromStdString(output), "--brightness",
                                   QString::number(bright, 'f')};
    // 0 means only that the tool was started. It runs detached, so whether it accepted the output
    // and the brightness is not known here.
    return QProcess::startDetached(kMonitorTool, arguments) ? 0 : 1;
}

void GuiBase::updateScaleFactor()
{
    // At the reference DPI and a screen factor of 1, the scale is 1 on an ordinary screen and 1.15
    // on a touch screen.
    setScaleFactor(m_dpi / kReferenceDpi * m_screenFactor * touchFactor());
}

void GuiBase::saveScreenSettings()
{
    // The file on disk is not overwritten, but the new values still take effect until the program
    // ends.
    if (isScalingFileKept)
        return updateScaleFactor();
    // A screen's own DPI is seldom whole, and only a whole one is read back.
    const QJsonObject values{{"dpi", qRound(m_dpi)}, {"screenFactor", m_screenFactor}};
    const QByteArray content = QJsonDocument(values).toJson();
    // Set by the writer itself, so that a file which never got as far as being written is logged
    // differently from one whose writing failed.
    bool opened = false;
    const auto saved = support::writeStoredFile(scalingFilePath(), [&](QFileDevice &file) {
        opened = true;
        // A short write counts as a failure, so part of the text is not taken for a saved file.
        return file.write(content) == content.size();
    });
    reportWrite(DataStore::Settings, scalingFilePath(), saved);
    ECS_REQUIRE(opened, "Failed to open file to save echo Settings", return);
    if (!saved)
        ECS_ERROR << "Failed to save screenFactor";
    updateScaleFactor();
}

} // namespace qorvanta::ecs::gui
