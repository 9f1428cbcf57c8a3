/*
 * Declares an overlay that holds an editable shape and reports its vertices to picking. Its
 * setters and getters work on guarded or atomic members, and the getters return copies, so a
 * caller changes the shape only through the editing calls.
 */
#pragma once

#include "host/engine/layers/CustomLayer.h"
#include "platform/engine/ToolLayers.h"

namespace host {

/// A shape that is being edited, with a handle on each vertex.
class GeometryEditLayer : public CustomLayer, public IGeometryEditLayer
{
public:
    using CustomLayer::CustomLayer;

    void setGeometryType(GeometryKind kind) override;
    GeometryKind getGeometryKind() const override { return m_kind; }
    std::vector<QGeoCoordinate> getVertices() const override { return m_vertices.get(); }
    bool setPoint(unsigned index, const QGeoCoordinate &position) override;
    bool insertVertex(unsigned index, const QGeoCoordinate &position) override;
    bool moveVertex(unsigned index, const QGeoCoordinate &position) override;
    bool removeVertex(unsigned index) override;
    void clearVertices() override;
    bool clear() override;
    void showSelector(const QGeoCoordinate &position) override;
    // An empty coordinate is invalid and matches no vertex, so no brackets are drawn.
    void hideSelector() override { showSelector({}); }
    void setBoundary(const std::vector<QGeoCoordinate> &corners) override;
    std::vector<QGeoCoordinate> getBoundary() const override { return m_boundary.get(); }

    void paint(OverlayCanvas &canvas) const override;
    void pick(const PickArea &area, PickedObjects &objects) const override;

private:
    using Vertices = std::vector<QGeoCoordinate>;

    /// Repaints when `edit` says that it changed something.
    bool editVertices(const std::function<bool(Vertices &)> &edit);

    std::atomic<GeometryKind> m_kind = GeometryKind::Point;
    // Contains valid positions only, since insertVertex and moveVertex refuse others.
    Guarded<Vertices> m_vertices;
    Guarded<Vertices> m_boundary;
    // A position, not an index: when its vertex is moved away, the selector does not follow, and
    // its brackets vanish until showSelector is called again.
    Guarded<QGeoCoordinate> m_selector;
};

} // namespace host
