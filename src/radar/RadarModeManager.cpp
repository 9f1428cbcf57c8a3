/*
 * Puts the main scene into radar mode, keeps the chosen range fitted to its height and restores
 * the normal display afterwards. Activation connects the signals that matter in this mode and
 * collects them in m_connections, which deactivation empties. A range becomes a scale in three
 * steps: calcRanges() works out a reference scale for each listed range, getRefScale() adds a
 * margin, and refScaleToScale() corrects it for the latitude of the scene's centre. The reference
 * scales must therefore be computed before setRange() is called.
 */
#include "radar/RadarModeManager.h"

#include "chart/QRVWindow.h"
#include "core/GuiBase.h"
#include "core/Log.h"
#include "core/MainScene.h"
#include "core/ecsUtils.h"
#include "ownship/vessel/OwnShip.h"
#include "platform/engine/ISDKScene.h"
#include "radar/DynamicPainter.h"
#include "radar/RadarSensorSettingsModel.h"
#include "settings/Settings.h"

#include <QQmlContext>
#include <QQuickFramebufferObject>
#include <QtMath>

namespace qorvanta::ecs {
namespace {

using gui::RadarSensorSettingsModel;
using settings::ChartSettings;
using settings::EcsSettings;

constexpr double kInchesPerMetre = 39.3700787;

RadarSensorSettingsModel *radars()
{
    return guiModel<RadarSensorSettingsModel>();
}

} // namespace

bool RadarModeManager::initialize(QQmlContext *context)
{
    if (context)
        context->setContextProperty("RadarModeMng", this);
    return context != nullptr;
}

bool RadarModeManager::activate()
{
    const vessel::OwnShip *ship = app().GetOwnShip();
    // These checks precede the first change, so a refused activation leaves the scene as it was.
    if (!radars() || !ship || !app().GetSettings())
        return false;
    ISDKScene *scene = requireMainScene();
    if (!scene)
        return false;

    if (const QGeoCoordinate position = ship->position(); position.isValid())
        scene->setCenter(position);
    else
        centreOnFirstFix(*ship);
    followPaletteAndTransmitter();
    followSceneSize();
    calcRanges();
    settings::set(ChartSettings::OWNSHIP_HDG_LINE, true);
    changeMainScenePalette();
    scene->setSceneParameter(PortrayalParameterScene::PP_RadarMode, true);
    setIsChartVisible(settings::get(EcsSettings::RADAR_MODE_CHART_VISIBLE).toBool());
    setIsRRVisible(settings::get(EcsSettings::RADAR_MODE_SHOW_RANGES).toBool());
    setRange(settings::get(EcsSettings::RADAR_MODE_RANGE).toDouble());
    saveEcsSetting(EcsSettings::FIXING_POSITION_X, 0);
    saveEcsSetting(EcsSettings::FIXING_POSITION_Y, 0);

    // Set and announced last, so that listeners find the scene already switched over.
    m_isRadarModeOn = true;
    emit isRadarModeOnChanged();
    return true;
}

void RadarModeManager::centreOnFirstFix(const vessel::OwnShip &ship)
{
    // When the mode is restored at start-up, no sensor has spoken yet.
    const auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(&ship, &vessel::OwnShip::positionChanged, this, [this, once](double lat, double lon) {
        // If the centre is not accepted, the connection stays and the next position is tried.
        if (ISDKScene *scene = sdkScene(); scene && scene->setCenter({lat, lon})) {
            // The scale depends on the latitude of the centre, which has just changed.
            setRange(m_range);
            disconnect(*once);
        }
    });
    // Listed as well, so that leaving the mode before the first fix drops it; disconnecting it a
    // second time does nothing.
    m_connections << *once;
}

void RadarModeManager::followPaletteAndTransmitter()
{
    m_connections << connect(settings::store<EcsSettings>(), &EcsSettings::settingChanged, this,
                             [this](EcsSettings::Key id) {
                                 // A palette chosen by the operator meanwhile is stored, but the
                                 // scene goes back to the radar mode's own.
                                 if (id == EcsSettings::SYSTEM_DISPLAY_PALETTE && m_isRadarModeOn)
                                     changeMainScenePalette();
                             });
    m_connections << connect(radars(), &RadarSensorSettingsModel::currentRadarIndexChanged, this, [this](int index) {
        if (index != RadarKeys::kModuleEntry)
            emit isTransmitEnabledChanged();
    });
    m_connections << connect(radars(), &RadarSensorSettingsModel::settingSaved, this, [this](int radarId, int key) {
        if (radarId == radars()->currentRadarIndex() && key == RadarKeys::ONWA_transmit)
            emit isTransmitEnabledChanged();
    });
    // The property was last read while the mode was off, when nothing announced its changes.
    emit isTransmitEnabledChanged();
}

bool RadarModeManager::deactivate()
{
    ISDKScene *scene = app().GetSettings() ? requireMainScene() : nullptr;
    if (!scene)
        return false;
    gui::QRVWindow *window = app().GetGui()->getWindow();
    ECS_REQUIRE(window, "window is nullptr", return false);

    window->activateState(gui::StateType::Viewing);
    scene->setSceneParameter(PortrayalParameterScene::PP_RadarMode, false);
    if (ILayer *chart = scene->getLayer(Layer::RadarModeChart))
        chart->setVisible(false);
    settings::set(ChartSettings::OWNSHIP_HDG_LINE, settings::get(ChartSettings::OWNSHIP_HDG_LINE));
    // Radar mode changed only the scene's palette, not the setting, so the operator's choice can
    // be read back here.
    scene->setDisplayParameter(DisplayParameter::Palette, settings::get(EcsSettings::SYSTEM_DISPLAY_PALETTE).toInt());
    // The list is emptied as it is taken, so the next activation starts a new one.
    for (const QMetaObject::Connection &connection : std::exchange(m_connections, {}))
        disconnect(connection);

    m_isRadarModeOn = false;
    emit isRadarModeOnChanged();
    return true;
}

// Saved and announced only after the layer has accepted the change. An equal value is applied too:
// deactivate() hides the layer without touching m_isChartVisible, and the next activation has to
// show it again.
void RadarModeManager::setIsChartVisible(bool visible)
{
    const ISDKScene *scene = requireMainScene();
    ILayer *chart = scene ? scene->getLayer(Layer::RadarModeChart) : nullptr;
    if (!chart || !chart->setVisible(visible))
        return;
    saveEcsSetting(EcsSettings::RADAR_MODE_CHART_VISIBLE, visible);
    m_isChartVisible = visible;
    emit isChartVisibleChanged();
}

void RadarModeManager::setIsRRVisible(bool visible)
{
    if (visible == m_isRRVisible)
        return;
    saveEcsSetting(EcsSettings::RADAR_MODE_SHOW_RANGES, visible);
    m_isRRVisible = visible;
    emit isRRVisibleChanged();
}

bool RadarModeManager::isTransmitEnabled() const
{
    return radars() && radars()->currentRadarIndex() != RadarKeys::kModuleEntry &&
           radars()->getSetting(RadarKeys::ONWA_transmit).toBool();
}

// Announces nothing itself; while the mode is on, the settingSaved connection does that for the
// current radar.
void RadarModeManager::setIsTransmitEnabled(bool enabled)
{
    if (radars())
        radars()->setSetting(RadarKeys::ONWA_transmit, enabled);
}

// A range of 0 or a scene without a centre leaves the current range in place. An unchanged range
// is still worked through, which is how a resized scene or a moved centre gets its new scale.
void RadarModeManager::setRange(double range, bool save)
{
    ISDKScene *scene = range != 0 ? requireMainScene() : nullptr;
    QGeoCoordinate centre;
    if (!scene || !radars() || !scene->getCenter(centre))
        return;

    m_range = range;
    emit rangeChanged();
    // A range that is not in m_ranges gives 0: it is kept and announced, but the scale stays.
    if (const int refScale = getRefScale(range))
        scene->setScale(refScaleToScale(refScale, centre.latitude()));
    if (save)
        saveEcsSetting(EcsSettings::RADAR_MODE_RANGE, range);
}

void RadarModeManager::setRangeStep(bool next)
{
    const std::optional<double> range = steppedRange(m_ranges, m_range, next);
    if (!range || !radars())
        return;
    setRange(*range, true);
    // The radar takes an index into its own list, not miles. If that list lacks the range, only
    // the display changes.
    if (const auto index = radarRangeIndex(radars()->getSetting(RadarKeys::RangeNm_list).toStringList(), *range))
        radars()->setSetting(RadarKeys::RangeNm_id, *index);
}

// The reference scale is the ring's diameter on the ground divided by the usable height of the
// screen, both in metres. For 6 miles that is 22224 m; 1000 usable pixels at 100 dpi are 0.254 m,
// which gives about 87,500. A scene too low for the labels, or an unknown dpi, returns false and
// leaves the earlier scales.
bool RadarModeManager::calcRanges()
{
    const gui::GuiBase *gui = app().GetGui();
    ECS_REQUIRE(gui, "gui is nullptr", return false);
    const QQuickItem *scene = gui->getScene(gui::kMainScene);
    ECS_REQUIRE(scene, "main scene is nullptr", return false);

    // The labels of the bearing scale stand beyond the range, and must fit as well.
    const double heightPx = scene->height() - 2 * gui::DynamicPainter::reachBeyondRange(gui->scaleFactor());
    if (heightPx <= 0 || gui->dpi() <= 0)
        return false;
    const double heightM = heightPx / (gui->dpi() * kInchesPerMetre);
    for (auto &[rangeNm, refScale] : m_ranges)
        refScale = int(ecsUtils::convertNmToM(2 * rangeNm) / heightM);
    return true;
}

// Height, dpi and scale factor are the three inputs of calcRanges(), so a change of one refits the
// current range.
void RadarModeManager::followSceneSize()
{
    gui::GuiBase *gui = app().GetGui();
    QQuickItem *scene = gui ? gui->getScene(gui::kMainScene) : nullptr;
    if (!scene)
        return;
    const auto refit = [this] {
        if (calcRanges())
            setRange(m_range);
    };
    m_connections << connect(scene, &QQuickItem::heightChanged, this, refit);
    m_connections << connect(gui, &gui::GuiBase::dpiChanged, this, refit);
    m_connections << connect(gui, &gui::GuiBase::scaleFactorChanged, this, refit);
}

int RadarModeManager::getRefScale(double range) const
{
    for (const auto &[rangeNm, refScale] : m_ranges) {
        // Compared with a tolerance, as the range may come back from the settings as a
        // floating-point number.
        if (qFuzzyCompare(rangeNm, range))
            return refScale + refScale * kMarginPercent / 100;
    }
    return 0;
}

// The factor is 1 at the equator and about 2 at 60 degrees, where 87,500 becomes roughly 175,000.
int RadarModeManager::refScaleToScale(int refScale, double latitude) const
{
    return int(refScale * (1 / std::cos(qDegreesToRadians(latitude))));
}

bool RadarModeManager::saveEcsSetting(EcsSettings::E_EcsSettings id, const QVariant &value)
{
    settings::set(id, value);
    return settings::store<EcsSettings>() != nullptr;
}

// Goes to the scene alone and leaves the stored palette untouched, which deactivate() relies on.
bool RadarModeManager::changeMainScenePalette() const
{
    ISDKScene *scene = requireMainScene();
    return scene && scene->setDisplayParameter(DisplayParameter::Palette, int(settings::Palette::Dusk));
}

} // namespace qorvanta::ecs
