#pragma once

#include "platform/engine/ILayer.h"

#include <QGeoCoordinate>

#include <list>
#include <vector>

/// Layer::GroundingCheckGeometry: the picture of the look-ahead.
class IGroundingCheckGeometryLayer : public virtual ILayer
{
public:
    /// An invalid position removes its beam.
    virtual void setAlertBeams(const QGeoCoordinate &start1, const QGeoCoordinate &end1, const QGeoCoordinate &start2,
                               const QGeoCoordinate &end2) = 0;
    /// An empty outline removes the sector.
    virtual void setSector(const std::list<QGeoCoordinate> &outline) = 0;
};

namespace qorvanta::qrv_sdk {

/// Layer::Sar: where a search is to begin, and the area that it is to cover.
class ISARLayer : public virtual ILayer
{
public:
    virtual void setCommencePoint(const QGeoCoordinate &point) = 0;
    virtual void setSearchArea(const std::vector<QGeoCoordinate> &points) = 0;
    virtual void clear() = 0;
};

} // namespace qorvanta::qrv_sdk
