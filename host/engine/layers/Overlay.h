#pragma once

#include "host/engine/chart/GeoBox.h"
#include "host/engine/geo/Viewport.h"
#include "host/engine/layers/Guarded.h"
#include "host/engine/portrayal/PortrayalSettings.h"

#include <QGeoCoordinate>

#include <list>
#include <memory>
#include <vector>

class IChartObject;
class ISDKScene;

namespace host {

class OverlayCanvas;
class Scene;

/// The order of overlays from the bottom up. Those of one level lie in the order in which they were shown.
enum class Stacking { Radar, Areas, Tracks, Routes, Marks, Highlight, Targets, OwnShip, Tools };

using PickedObjects = std::list<std::shared_ptr<IChartObject>>;

/// Where a scene is being picked.
struct PickArea {
    GeoBox box; ///< its longitudes may run on past 180
    Viewport viewport;
    PortrayalSettings settings;

    bool contains(const QGeoCoordinate &position) const;
};

/// Something that is drawn over the chart without repainting it, and may offer objects to pick.
///
/// Derive from it, hold it by std::shared_ptr and call `showOn`, as a manager does in `setScenes`. (For a scene's
/// custom layer derive from CustomLayer instead.) A scene paints all its overlays into one picture on a worker thread,
/// while `pick` and your own setters come from any other: keep your data in a Guarded, and paint from a copy of it.
/// After a change call `update` or `updateSoon`; a change of the view or of the scene's settings repaints by itself.
class Overlay : public std::enable_shared_from_this<Overlay>
{
public:
    explicit Overlay(Stacking stacking) : m_stacking(stacking) {}
    virtual ~Overlay() = default;

    Stacking stacking() const { return m_stacking; }
    /// Replaces the scenes it is on; null entries are skipped. Neither keeps the other alive.
    void showOn(const std::vector<ISDKScene *> &scenes);

    /// While false it is neither painted nor picked.
    virtual bool isShown() const { return true; }
    virtual void paint(OverlayCanvas &canvas) const = 0;
    /// Appends what it draws in the area, usually as LayerObjects.
    virtual void pick(const PickArea &, PickedObjects &) const {}

protected:
    /// Repaints at once: for what the operator does.
    void update() const;
    /// Repaints within half a second, together with everything else that moves: for what the sensors do.
    void updateSoon() const;
    std::vector<std::shared_ptr<Scene>> scenes() const;

private:
    const Stacking m_stacking;
    Guarded<std::vector<std::weak_ptr<Scene>>> m_scenes;
};

} // namespace host
