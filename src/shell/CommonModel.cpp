/*
 * Polls the clock on a timer and publishes the date and the time as two texts, each of which is
 * handed to its setter on every tick. The pattern of the date follows a setting: initialize()
 * reads it and then watches it, so a new choice shows at the next tick without further work. The
 * other calls pass a request on to the host or to a scene, and do without a result when that
 * partner is missing.
 */
#include "shell/CommonModel.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "platform/engine/ISDKScene.h"
#include "platform/engine/IScene.h"
#include "platform/framework/IEventDispatcher.h"
#include "platform/support/Clock.h"
#include "platform/support/FileNames.h"
#include "platform/support/Notify.h"
#include "settings/SettingValues.h"
#include "settings/Settings.h"

namespace qorvanta::ecs::gui {
namespace {

using settings::EcsSettings;

/// The clock shows whole seconds: looked at four times a second, it is never a second behind, and it changes, and is
/// drawn, once a second all the same.
constexpr int kRefreshMs = 250;

} // namespace

CommonModel::CommonModel(QObject *parent) : QObject(parent)
{
    connect(&m_refreshTimer, &support::Timer::timeout, this, &CommonModel::refresh);
    m_refreshTimer.start(kRefreshMs);
}

void CommonModel::initialize()
{
    m_dateFormat = settings::get(EcsSettings::UNITS_DATE_FORMAT).toInt();
    // The cached number spares refresh() a look into the store four times a second. The watch is
    // what keeps it current.
    settings::watch({EcsSettings::UNITS_DATE_FORMAT}, this,
                    [this](const QVariant &value) { m_dateFormat = value.toInt(); });
}

void CommonModel::setDate(const QString &date)
{
    support::setAndNotify(this, m_date, date, &CommonModel::dateChanged);
}

void CommonModel::setTime(const QString &time)
{
    support::setAndNotify(this, m_time, time, &CommonModel::timeChanged);
}

QString CommonModel::shownName(const QString &name) const
{
    return support::shownNameOf(name);
}

QString CommonModel::getDateFormat() const
{
    switch (static_cast<settings::DateFormat>(m_dateFormat)) {
    case settings::DateFormat::YearMonthDay: return QStringLiteral("yyyy.MM.dd");
    case settings::DateFormat::MonthDayYear: return QStringLiteral("MM.dd.yyyy");
    // Any stored number that matches neither case above also ends here, so the pattern is never
    // empty.
    default: return QStringLiteral("dd.MM.yyyy");
    }
}

void CommonModel::exitApp(int exitCode)
{
    if (const auto dispatcher = app().getEventDispatcher())
        dispatcher->post(Events::ExitApplication, exitCode);
}

double CommonModel::getOneNmInPixels(const QString &sceneName) const
{
    const GuiBase *root = app().GetGui();
    ECS_REQUIRE(root, "gui is nullptr", return 0);
    // The cast gives null both for an unknown scene name and for an object that is no IScene, so
    // one check covers both.
    auto *item = qobject_cast<IScene *>(root->getScene(sceneName));
    ECS_REQUIRE(item, "scene is nullptr", return 0);
    ISDKScene *scene = item->sdkScene();
    ECS_REQUIRE(scene, "sdk scene is nullptr", return 0);
    double pixels = 0;
    ECS_REQUIRE(scene->getPixelsPerNm(pixels), "failed to get pixel height", return 0);
    return pixels;
}

void CommonModel::refresh()
{
    // One reading serves both texts. With two, a tick at midnight could pair the old date with
    // 00:00:00.
    const QDateTime now = support::Clock::now();
    setDate(now.date().toString(getDateFormat()));
    setTime(now.time().toString(Qt::TextDate));
}

} // namespace qorvanta::ecs::gui
