/*
 * Holds the viewport, settings, overlays and custom layers of one scene behind guards, and turns
 * changes to them into signals for whoever paints. View edits pass through changeView, which
 * signals when the viewport differs afterwards. Edits that choose a centre or a scale take the way
 * through placeView, which also ends the automatic fit to the installed cells. Queries read the
 * values of the moment and report failure through their result. Scenes are built by create, which
 * also connects the chart library and shows the two built-in overlays.
 */
#include "host/engine/scene/Scene.h"

#include "host/engine/chart/ChartObject.h"
#include "host/engine/chart/Shape.h"
#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/CustomLayer.h"
#include "host/engine/layers/ObjectHighlight.h"
#include "host/engine/portrayal/ChartPainter.h"
#include "host/engine/portrayal/DisplayGroups.h"
#include "host/engine/safety/SafetyOverlays.h"
#include "host/engine/scene/SceneInfo.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

bool isPositive(double value)
{
    return std::isfinite(value) && value > 0;
}

bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

double clampedScale(double scale)
{
    // Scales are denominators, so the largest scale is the smallest number and forms the lower
    // bound.
    return std::clamp(scale, Scene::kLargestScale, Scene::kSmallestScale);
}

// Item points are pixels from the top left with y downwards, View points are pixels from the
// middle with y upwards, and World points are Mercator metres. Geo points hold the longitude in x
// and the latitude in y.
std::optional<QPointF> transformed(const Viewport &view, Transform kind, QPointF point)
{
    const bool fromGeo = kind == Transform::GeoToItem || kind == Transform::GeoToView || kind == Transform::GeoToWorld;
    // Latitudes are checked just for the kinds that start from one; elsewhere y is a length and
    // may well exceed 90.
    if (!isFinite(point) || (fromGeo && std::abs(point.y()) > 90))
        return std::nullopt;

    const auto flipped = [](QPointF offset) { return QPointF(offset.x(), -offset.y()); };
    const QPointF middle = view.rect().center();
    switch (kind) {
    case Transform::ItemToWorld: return mercator::project(view.toGeo(point));
    case Transform::WorldToItem: return view.toScreen(mercator::unproject(point));
    case Transform::ItemToGeo: return view.toGeo(point);
    case Transform::GeoToItem: return view.toScreen(point);
    // In an 800 x 600 view the middle is (400, 300), so the View point (10, 20) is the item pixel
    // (410, 280).
    case Transform::ViewToGeo: return view.toGeo(middle + flipped(point));
    case Transform::GeoToView: return flipped(view.toScreen(point) - middle);
    case Transform::WorldToGeo: return mercator::unproject(point);
    case Transform::GeoToWorld: return mercator::project(point);
    }
    return std::nullopt;
}

bool giveIfValid(const QVariant &held, QVariant &value)
{
    // An invalid value leaves the caller's variable as it was.
    if (held.isValid())
        value = held;
    return held.isValid();
}

/// Of the size of the view, so that the outermost cells do not touch its edges.
constexpr double kFitMargin = 0.05;

} // namespace

Viewport fittedToCells(Viewport view, const std::vector<CellRecordPtr> &cells)
{
    GeoBox box;
    for (const CellRecordPtr &cell : cells) {
        // Cells that are not drawn or have no extent do not count, so they cannot widen the view.
        if (cell->state.isDrawn() && !cell->info.bounds.isEmpty())
            box.add(cell->info.bounds);
    }
    if (box.isEmpty() || view.size.isEmpty())
        return view;
    // Mercator runs off to infinity at the poles, so the box is cut at the latitude limit before
    // it is projected.
    const QPointF southWest = mercator::project({box.west, std::max(box.south, -mercator::kMaxLatitude)});
    const QPointF northEast = mercator::project({box.east, std::min(box.north, mercator::kMaxLatitude)});
    // Halved in projected metres, not in degrees: Mercator stretches towards the poles, and the
    // middle latitude would not lie in the middle of the screen.
    const QPointF middle = (southWest + northEast) / 2;
    const double usable = 1 - 2 * kFitMargin;
    // The larger of the two ratios fits both ways. With the margin on either side, 1000 pixels
    // leave 900 for the cells, so 90 km across need at least 100 m per pixel.
    const double metresPerPixel = std::max((northEast.x() - southWest.x()) / (view.size.width() * usable),
                                           (northEast.y() - southWest.y()) / (view.size.height() * usable));
    view.centre = mercator::unproject(middle);
    // Metres per pixel times pixels per metre of display is the scale: 25 m per pixel at 4000
    // pixels per metre is 1:100,000.
    view.scale = clampedScale(metresPerPixel * view.pixelsPerMetre);
    return view;
}

std::vector<FeatureRef> SceneState::pick(const GeoBox &box) const
{
    return ChartPainter::pick(charts, Shape::box(box), viewport, settings.chartStyle());
}

std::optional<GeoBox> boxBetween(const QGeoCoordinate &first, const QGeoCoordinate &second)
{
    if (!first.isValid() || !second.isValid())
        return std::nullopt;
    // From 170 to -170 the plain difference is -340, and the remainder makes it 20. The second
    // corner then lies at 190, so the box spans 20 degrees across the date line instead of 340 the
    // other way.
    const double eastward = std::remainder(second.longitude() - first.longitude(), 360.0);
    return GeoBox::around(QPolygonF() << geodesy::lonLat(first)
                                      << QPointF(first.longitude() + eastward, second.latitude()));
}

Scene::Scene(std::shared_ptr<const CurrentCharts> charts)
    : m_charts(std::move(charts)),
      m_highlight(std::make_shared<ObjectHighlight>()),
      m_checkResults(std::make_shared<CheckResultsOverlay>())
{}

std::shared_ptr<Scene> Scene::create(const ChartLibrary &library)
{
    // The constructor is private and out of reach for make_shared. What needs a finished scene
    // follows here, once the shared_ptr owns it.
    std::shared_ptr<Scene> scene(new Scene(library.current()));
    scene->m_highlight->showOn({scene.get()});
    scene->m_checkResults->showOn({scene.get()});
    connect(&library, &ChartLibrary::changed, scene.get(), &Scene::changed);
    // Newly installed charts also move a view that nobody has placed yet.
    connect(&library, &ChartLibrary::changed, scene.get(), &Scene::fitWhileUnplaced);
    return scene;
}

SceneState Scene::state() const
{
    return {viewport(), settings(), m_charts->get()};
}

void Scene::setDisplay(QSizeF size, double pixelsPerMetre)
{
    changeView([&](Viewport &view) {
        view.size = size;
        view.pixelsPerMetre = pixelsPerMetre;
    });
    // The fit depends on the size of the view, and without one it changes nothing, so it is tried
    // again whenever the display is set.
    fitWhileUnplaced();
}

void Scene::fitWhileUnplaced()
{
    if (m_isPlaced)
        return;
    const std::vector<CellRecordPtr> cells = m_charts->get().cells();
    changeView([&](Viewport &view) {
        // Tested again inside the edit, as another thread may place the view after the first test.
        // placeView raises the flag before its own edit, so a fit that still finds it down is
        // overwritten by that edit and not the other way round.
        if (!m_isPlaced)
            view = fittedToCells(view, cells);
    });
}

void Scene::placeView(const std::function<void(Viewport &)> &edit)
{
    m_isPlaced = true;
    changeView(edit);
}

bool Scene::isChartShown() const
{
    const ILayer *chartSwitch = getLayer(Layer::RadarModeChart);
    // Outside radar mode the chart is shown. In radar mode it takes a RadarModeChart layer that
    // exists and is visible; as long as none was created, the chart is hidden.
    return !settings().flag(PortrayalParameterScene::PP_RadarMode) || (chartSwitch && chartSwitch->isVisible());
}

void Scene::addOverlay(const std::shared_ptr<Overlay> &overlay)
{
    m_overlays.with([&](auto &overlays) { overlays.push_back(overlay); });
    refresh();
}

void Scene::removeOverlay(const Overlay *overlay)
{
    m_overlays.with([&](auto &overlays) {
        // Entries whose overlay has died go along with the one asked for, so the list does not
        // fill up with them.
        std::erase_if(overlays, [&](const auto &each) { return each.expired() || each.lock().get() == overlay; });
    });
    refresh();
}

std::vector<std::shared_ptr<const Overlay>> Scene::overlays() const
{
    std::vector<std::shared_ptr<const Overlay>> shown;
    for (const auto &weak : m_overlays.get()) {
        if (auto overlay = weak.lock(); overlay && overlay->isShown())
            shown.push_back(std::move(overlay));
    }
    // Stable, so that of two overlays with equal stacking the one added later lies on top.
    std::stable_sort(shown.begin(), shown.end(), [](auto &a, auto &b) { return a->stacking() < b->stacking(); });
    return shown;
}

void Scene::changeView(const std::function<void(Viewport &)> &edit)
{
    const bool differs = m_viewport.with([&](Viewport &view) {
        const Viewport before = view;
        edit(view);
        return view != before;
    });
    // Emitted after the edit is over, so a slot may read or change the view itself. An edit that
    // ends with the same viewport is silent.
    if (differs)
        emit viewChanged();
}

bool Scene::setCenter(const QGeoCoordinate &center)
{
    if (!center.isValid())
        return false;
    // A centre at the pole could not be projected, so a valid latitude beyond the Mercator limit
    // is moved to the limit instead of being refused.
    const double latitude = std::clamp(center.latitude(), -mercator::kMaxLatitude, mercator::kMaxLatitude);
    placeView([&](Viewport &view) { view.centre = {center.longitude(), latitude}; });
    return true;
}

bool Scene::getCenter(QGeoCoordinate &center) const
{
    center = geodesy::coordinate(viewport().centre);
    return true;
}

bool Scene::setScale(double scale)
{
    if (!isPositive(scale))
        return false;
    placeView([&](Viewport &view) { view.scale = clampedScale(scale); });
    return true;
}

bool Scene::getScale(double &scale) const
{
    scale = viewport().scale;
    return true;
}

bool Scene::getBestScale(double &scale) const
{
    const std::vector<CellRecordPtr> cells = m_charts->get().cellsAt(viewport().centre);
    // With no cell under the centre there is no best scale, and the caller's value stays
    // untouched.
    if (cells.empty())
        return false;
    scale = cells.front()->info.compilationScale;
    return true;
}

bool Scene::zoom(double factor, const QPointF &fixedPixel)
{
    if (!isPositive(factor) || !isFinite(fixedPixel))
        return false;
    placeView([&](Viewport &view) {
        // The step is measured after clamping. At a scale limit the ratio below becomes 1, and the
        // view stays put instead of sliding towards the pixel.
        const double scale = clampedScale(view.scale / factor);
        const QPointF toMiddle = view.rect().center() - fixedPixel;
        // Keeps the place under fixedPixel where it is. In an 800 x 600 view, zooming by 2 at
        // (600, 300) halves the offset to the middle from -200 to -100, so the new centre is what
        // was at (500, 300). The old scale must still be in force here, which is why the new one
        // is stored afterwards.
        view.centre = view.toGeo(fixedPixel + toMiddle * scale / view.scale);
        view.scale = scale;
    });
    return true;
}

bool Scene::setRotation(double degrees)
{
    if (!std::isfinite(degrees))
        return false;
    // Goes past placeView on purpose of the fit: turning the view alone does not count as placing
    // it.
    changeView([&](Viewport &view) { view.rotationDeg = degrees; });
    return true;
}

bool Scene::transform(Transform kind, const double in[2], double out[2]) const
{
    const std::optional<QPointF> result = transformed(viewport(), kind, {in[0], in[1]});
    if (!result)
        return false;
    out[0] = result->x();
    out[1] = result->y();
    return true;
}

bool Scene::getPixelsPerNm(double &pixels) const
{
    pixels = viewport().pixelsPerNm();
    return true;
}

bool Scene::createCustomLayer(Layer index)
{
    const std::shared_ptr<CustomLayer> layer = makeCustomLayer(index);
    if (!layer)
        return false;
    // emplace keeps a layer that is already there, so asking twice succeeds without a second one,
    // and just a layer that went in is shown.
    if (m_layers.with([&](auto &layers) { return layers.emplace(index, layer).second; }))
        layer->showOn({this});
    return true;
}

ILayer *Scene::getLayer(Layer index) const
{
    // The map keeps ownership. Nothing in this class takes layers out of it, so the pointer is
    // good for as long as the scene lives.
    return m_layers.with([index](const auto &layers) -> ILayer * {
        const auto found = layers.find(index);
        return found == layers.end() ? nullptr : found->second.get();
    });
}

bool Scene::setSceneParameter(PortrayalParameterScene id, const QVariant &value)
{
    m_settings.with([&](PortrayalSettings &settings) { settings.setParameter(id, value); });
    // The own ship's position goes out as drift, which may be painted a little later; other
    // parameters are shown at once.
    id == PortrayalParameterScene::PP_OwnShipPosition ? refreshSoon() : refresh();
    return true;
}

bool Scene::getSceneParameter(PortrayalParameterScene id, QVariant &value) const
{
    return giveIfValid(settings().parameter(id), value);
}

bool Scene::setDisplayParameter(DisplayParameter id, const QVariant &value)
{
    const bool taken = m_settings.with([&](auto &settings) { return settings.setDisplayParameter(id, value); });
    refresh();
    return taken;
}

bool Scene::getDisplayParameter(DisplayParameter id, QVariant &value) const
{
    return giveIfValid(settings().displayParameter(id), value);
}

bool Scene::getDisplayGroupsTrees(std::vector<DisplayGroupsTree> &trees) const
{
    trees = displayGroupsTrees(settings());
    return true;
}

bool Scene::setDisplayGroupVisibility(const QString &id, bool visible)
{
    const bool known = m_settings.with([&](auto &settings) { return settings.setGroupVisible(id, visible); });
    refresh();
    return known;
}

bool Scene::getDisplayGroupVisibility(const QString &id, bool &visible) const
{
    // An unknown group is reported as such, and the caller's flag is left alone.
    if (!isDisplayGroup(id))
        return false;
    visible = settings().isGroupVisible(id);
    return true;
}

std::shared_ptr<ISceneInfo> Scene::getChartInfo() const
{
    // shared_from_this needs a shared_ptr that owns the scene, which create provides.
    return std::make_shared<SceneInfo>(shared_from_this(), m_charts);
}

bool Scene::getObjectsInRect(const QGeoCoordinate &first, const QGeoCoordinate &second, PickedObjects &objects) const
{
    const std::optional<GeoBox> box = boxBetween(first, second);
    if (!box)
        return false;

    // Cleared after the corners have been checked, so a failed call keeps the caller's list.
    objects.clear();
    const SceneState now = state();
    const PickArea area{*box, now.viewport, now.settings};
    const auto stack = overlays();
    // overlays() runs from the bottom up, so it is walked backwards to list the topmost objects
    // first. Charted features follow below them.
    for (auto overlay = stack.rbegin(); overlay != stack.rend(); ++overlay)
        (*overlay)->pick(area, objects);

    for (const FeatureRef &feature : now.pick(*box)) {
        objects.push_back(std::make_shared<ChartObject>(feature));
        // pick leaves the slaves out, so they are added right behind their master.
        for (const FeatureRef &slave : feature.slaves())
            objects.push_back(std::make_shared<ChartObject>(slave));
    }
    return true;
}

bool Scene::highlightObject(const std::shared_ptr<IChartObject> &object)
{
    // Null takes the highlight away and returns false, as nothing is highlighted then.
    m_highlight->setObject(object);
    return object != nullptr;
}

void Scene::showGroundingCheckResults(const std::shared_ptr<IGroundingCheckResults> &results, bool showCheckZone)
{
    m_checkResults->setResults(results, showCheckZone);
}

bool Scene::clearObjectHighlight()
{
    m_highlight->setObject(nullptr);
    return true;
}

} // namespace host
