#pragma once

// What the chart tools' custom layers take. Each is reached by a dynamic cast of ISDKScene::getLayer().

#include "platform/engine/ILayer.h"
#include "platform/markers/Marker.h"

#include <QGeoCoordinate>

#include <memory>
#include <vector>

class IChartCell;

/// Layer::Markers. A marker is picked as SourceKind::CustomLayer, class UserMarker, with the attribute MarkNumber.
class IMarkersLayer : public virtual ILayer
{
public:
    virtual void setMarkers(const QGeoCoordinate &ownShip, const std::vector<Marker> &markers) = 0;
    /// Highlights the marker drawn at a position; an invalid one clears the highlight.
    virtual void setHighlightedMarker(const QGeoCoordinate &position) = 0;
    virtual void moveMarker(const QGeoCoordinate &position, int number) = 0;
};

/// Layer::Erbl: the electronic bearing line and the range ring through its end.
class IErblLayer : public virtual ILayer
{
public:
    /// With a heading that is a number the relative bearing is shown too.
    virtual void setErblOrigin(const QGeoCoordinate &origin, double headingDeg) = 0;
    virtual void setErblEnd(const QGeoCoordinate &end) = 0;
};

/// Layer::ZoomTool.
class IZoomToolLayer : public virtual ILayer
{
public:
    virtual void setZoomRectangle(const QGeoCoordinate &first, const QGeoCoordinate &second,
                                  const QGeoCoordinate &third, const QGeoCoordinate &fourth) = 0;
    virtual void clearZoomRectangle() = 0;
};

/// Layer::LoupeOutline: the area that the magnifying scene shows.
class IMainSceneContourLayerForLoupe : public virtual ILayer
{
public:
    virtual void setLoupeOutline(const QGeoCoordinate &first, const QGeoCoordinate &second, const QGeoCoordinate &third,
                                 const QGeoCoordinate &fourth) = 0;
};

/// Layer::CellBoundary.
class ICellBoundaryLayer : public virtual ILayer
{
public:
    virtual bool showCellBoundaries(const std::vector<std::shared_ptr<IChartCell>> &cells) = 0;
    virtual bool hideCellBoundaries(const std::vector<std::shared_ptr<IChartCell>> &cells) = 0;
    virtual bool isCellBoundaryShown(const std::shared_ptr<IChartCell> &cell) const = 0;
};

/// The shape that the vertices of the geometry edit layer make.
enum class GeometryKind { Point = 0, Line = 1, Area = 2, MultiPoint = 3, Segment = 4 };

/// Layer::GeometryEdit. A vertex is picked as SourceKind::GeometryEdit, class GeometryVertex, with its index as the
/// first element of the attribute ItemIndex. Calls with an index that does not exist, or an invalid position, give
/// false.
class IGeometryEditLayer : public virtual ILayer
{
public:
    virtual void setGeometryType(GeometryKind kind) = 0;
    virtual GeometryKind getGeometryKind() const = 0;
    virtual std::vector<QGeoCoordinate> getVertices() const = 0;

    /// Replaces a vertex, or appends one when the index equals their count.
    virtual bool setPoint(unsigned index, const QGeoCoordinate &position) = 0;
    virtual bool insertVertex(unsigned index, const QGeoCoordinate &position) = 0;
    virtual bool moveVertex(unsigned index, const QGeoCoordinate &position) = 0;
    virtual bool removeVertex(unsigned index) = 0;
    virtual void clearVertices() = 0;
    /// Removes the vertices, the selector and the boundary.
    virtual bool clear() = 0;

    virtual void showSelector(const QGeoCoordinate &position) = 0;
    virtual void hideSelector() = 0;

    /// The south-west and north-east corners of the area in which vertices may lie; empty for no limit.
    virtual void setBoundary(const std::vector<QGeoCoordinate> &corners) = 0;
    virtual std::vector<QGeoCoordinate> getBoundary() const = 0;
};
