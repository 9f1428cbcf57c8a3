#include "logbook/EventModel.h"

#include "core/GuiBase.h"
#include "core/MainScene.h"
#include "logbook/LogbookFormat.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/support/Clock.h"
#include "platform/support/SystemPaths.h"
#include "platform/support/Timer.h"
#include "settings/Settings.h"

#include <QDir>
#include <cmath>

namespace qorvanta::ecs::gui {

using namespace logbookFormat;

namespace {

constexpr int kScreenshotLifetimeDays = 90;
/// Lets the chart be redrawn around the ship before the screen is grabbed.
constexpr int kRedrawDelayMs = 500;

/// Writes the picture beside the others and gives the mark its path; without the file, the mark has none.
void addScreenshot(LogRecordOperationalMark &mark, const QImage &screenshot, const QString &folder)
{
    const QString name = QDateTime::fromMSecsSinceEpoch(mark.time, Qt::UTC).toString("dd_MM_yyyy_hh_mm_ss") + ".png";
    const QString path = QDir(folder).filePath(name);
    ECS_REQUIRE(!screenshot.isNull() && QDir().mkpath(folder) && screenshot.save(path), "failed to make screenshot",
                return);
    mark.screenshotPath = path.toStdString();
}

void addMotion(LogRecordOperationalMark &mark, const vessel::OwnShip &ship)
{
    mark.cog = ship.cog();
    mark.sog = ship.sog() / kLogbookKnotsPerMps;
    mark.hdop = ship.hdop();
    if (!std::isnan(ship.hdg()))
        mark.hdt = ship.hdg();

    const auto letter = std::int32_t(ship.gnssModeIndicator());
    const bool known = letter == 'V' || !modeName(letter, {}).isEmpty();
    mark.modeIndicator = known ? letter : kNoModeIndicator;
}

} // namespace

EventModel::EventModel(QObject *parent)
    : MarksModel(eventColumns(), Layer::EventMarks, parent), m_screenshotDir(support::systemPath(kScreenshotFolder))
{
    deleteMarksOlderThan90Days();
}

std::span<const Column<POI>> EventModel::eventColumns()
{
    static const auto columns =
        markColumns([](const POI &r) { return decimal(r.cog); }, [](const POI &r) { return knotsOrNone(r.sog); });
    return columns;
}

void EventModel::asyncRefresh()
{
    loadMarks("EventModel refresh", [this](std::vector<POI> marks) { setRows(std::move(marks)); });
}

void EventModel::asyncShow()
{
    // Marks are few, and new ones are drawn from this thread too, so the job only tells the page when to look again.
    m_drawnMarks.clear();
    if (isObjectsVisible())
        m_drawnMarks.assign(rows().begin(), rows().end());
    redraw();
    MarksModel::asyncShow();
}

void EventModel::redraw()
{
    if (IOperationalMarksLayer *marks = layer())
        marks->setMarks(m_drawnMarks);
}

bool EventModel::updateSdkMark(const Mark &mark)
{
    std::ranges::replace(m_drawnMarks, mark.number, mark, &Mark::number);
    return MarksModel::updateSdkMark(mark);
}

void EventModel::addEventMark()
{
    const vessel::OwnShip *ship = app().GetOwnShip();
    ECS_REQUIRE(ship, "ownship is nullptr", return);
    if (!openLogBook())
        return;
    const QGeoCoordinate position = shipPosition();
    if (!position.isValid()) {
        ECS_ERROR << "Coordinates invalid";
        showMessage(tr("Event was not added.\nCoordinates missed"));
        return;
    }

    Mark mark = newMark(position);
    addMotion(mark, *ship);
    settings::set(settings::ChartSettings::EVENTS, true);
    m_drawnMarks.push_back(mark);
    addMarkToSdk(mark);

    const bool withScreenshot = settings::get(settings::EcsSettings::EVENT_MARKS_SAVE_SCREENSHOT).toBool();
    ISDKScene *scene = withScreenshot ? requireMainScene() : nullptr;
    if (!scene) {
        asyncAddMark(mark);
        return;
    }
    scene->setCenter(position);
    support::Timer::singleShot(kRedrawDelayMs, this, [this, mark] {
        GuiBase *gui = app().GetGui();
        asyncAddMark(mark, gui ? gui->grabScreen() : QImage());
    });
}

void EventModel::asyncAddMark(const Mark &mark, const std::optional<QImage> &screenshot)
{
    // The picture is encoded and written with the mark, since that takes the GUI thread a noticeable time.
    const auto insert = [stored = mark, screenshot, folder = m_screenshotDir]() mutable {
        if (screenshot)
            addScreenshot(stored, *screenshot, folder);
        const auto logbook = app().getLogBook();
        return logbook && logbook->addOperationalMark(stored) ? std::optional(stored) : std::nullopt;
    };
    m_insertJobs.run(insert,
                     [this, time = mark.time](const std::optional<Mark> &stored) { onMarkStored(time, stored); });
}

/// The drawn mark gets its number, by which it can be picked and edited, or goes again.
void EventModel::onMarkStored(std::int64_t time, const std::optional<Mark> &stored)
{
    const auto drawn =
        std::ranges::find_if(m_drawnMarks, [time](const Mark &mark) { return mark.number == 0 && mark.time == time; });
    if (drawn != m_drawnMarks.end()) {
        if (stored)
            *drawn = *stored;
        else
            m_drawnMarks.erase(drawn);
        redraw();
    }
    ECS_REQUIRE(stored, "insert failed", return);
    showMessage(tr("Added event"));
}

/// Only the screenshots expire; their marks stay.
void EventModel::deleteMarksOlderThan90Days() const
{
    // A folder that is a link leads elsewhere, where nothing is ours to delete.
    if (QFileInfo(QDir::cleanPath(m_screenshotDir)).isSymLink())
        return;
    const QDateTime now = support::Clock::now();
    for (const QFileInfo &file : QDir(m_screenshotDir).entryInfoList(QDir::Files)) {
        if (file.lastModified().daysTo(now) > kScreenshotLifetimeDays && !QFile::remove(file.filePath()))
            ECS_ERROR << "failed to delete screenshot" << file.absoluteFilePath();
    }
}

} // namespace qorvanta::ecs::gui
