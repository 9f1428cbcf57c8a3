#pragma once

#include "platform/engine/DisplayGroup.h"
#include "platform/engine/ILayer.h"
#include "platform/engine/SceneParameters.h"

#include <QGeoCoordinate>
#include <QPointF>
#include <QVariant>

#include <list>
#include <memory>
#include <vector>

class IChartObject;
class IGroundingCheckResults;
class ISceneInfo;

/// Conversions between four frames. Geo: (longitude, latitude). Item: pixels of the scene item, y down.
/// View: pixels from the item's middle, aligned with the screen, y up. World: Mercator metres.
enum class Transform : int {
    ItemToWorld = 2,
    WorldToItem = 3,
    ItemToGeo = 4,
    GeoToItem = 5,
    ViewToGeo = 6,
    GeoToView = 7,
    WorldToGeo = 8,
    GeoToWorld = 9,
};

/// The chart view behind a scene item, which owns it. May be called from any thread; a change applies at once and
/// repaints by itself. A getter that gives false leaves its argument untouched.
class ISDKScene
{
public:
    virtual ~ISDKScene() = default;

    virtual bool setCenter(const QGeoCoordinate &center) = 0;
    virtual bool getCenter(QGeoCoordinate &center) const = 0;
    /// A scale is a denominator, true at the equator. It is clamped; anything but a positive number is refused.
    virtual bool setScale(double scale) = 0;
    virtual bool getScale(double &scale) const = 0;
    /// The compilation scale of the most detailed cell at the centre.
    virtual bool getBestScale(double &scale) const = 0;
    /// Magnifies by a factor and keeps what lies at an item pixel in its place.
    virtual bool zoom(double factor, const QPointF &fixedPixel) = 0;
    /// -h puts the bearing h up.
    virtual bool setRotation(double degrees) = 0;
    /// The value as it was set.
    virtual double getRotation() const = 0;

    /// `in` and `out` may be the same pair. False for a pair that is not a place on the globe.
    virtual bool transform(Transform kind, const double in[2], double out[2]) const = 0;
    /// At the centre's latitude.
    virtual bool getPixelsPerNm(double &pixels) const = 0;
    /// Pixels per metre of the display.
    virtual unsigned getPixelDensity() const = 0;
    virtual void refresh() = 0;

    /// True also when the layer exists already.
    virtual bool createCustomLayer(Layer index) = 0;
    /// Null until it is created.
    virtual ILayer *getLayer(Layer index) const = 0;

    virtual bool setSceneParameter(PortrayalParameterScene id, const QVariant &value) = 0;
    virtual bool getSceneParameter(PortrayalParameterScene id, QVariant &value) const = 0;
    virtual bool setDisplayParameter(DisplayParameter id, const QVariant &value) = 0;
    virtual bool getDisplayParameter(DisplayParameter id, QVariant &value) const = 0;
    virtual bool getDisplayGroupsTrees(std::vector<DisplayGroupsTree> &trees) const = 0;
    virtual bool setDisplayGroupVisibility(const QString &id, bool visible) = 0;
    virtual bool getDisplayGroupVisibility(const QString &id, bool &visible) const = 0;

    virtual std::shared_ptr<ISceneInfo> getChartInfo() const = 0;
    /// What lies in the geographic rectangle of two opposite corners: the layers' items from the top down, then the
    /// charted features. True with an empty list when nothing does.
    virtual bool getObjectsInRect(const QGeoCoordinate &first, const QGeoCoordinate &second,
                                  std::list<std::shared_ptr<IChartObject>> &objects) const = 0;
    /// One object is highlighted at a time.
    virtual bool highlightObject(const std::shared_ptr<IChartObject> &object) = 0;
    virtual bool clearObjectHighlight() = 0;
    /// Marks what the grounding check has found, in place of its last results; null marks nothing.
    virtual void showGroundingCheckResults(const std::shared_ptr<IGroundingCheckResults> &results,
                                           bool showCheckZone) = 0;
};
