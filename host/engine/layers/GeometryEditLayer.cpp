/*
 * Stores a shape's vertices, a boundary box and a selected position, and draws them with a handle
 * on each vertex. Edits of single vertices go through editVertices, which runs them under the lock
 * and repaints only if they succeeded. paint and pick work on copies, so a concurrent edit cannot
 * change the list under them.
 */
#include "host/engine/layers/GeometryEditLayer.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/LayerObject.h"
#include "host/engine/layers/OverlayCanvas.h"

#include <algorithm>

namespace host {

void GeometryEditLayer::setGeometryType(GeometryKind kind)
{
    m_kind = kind;
    update();
}

bool GeometryEditLayer::setPoint(unsigned index, const QGeoCoordinate &position)
{
    // With 3 vertices, index 1 replaces a vertex, index 3 fails to move and is appended instead,
    // and index 4 fails both ways. An invalid position is refused by both.
    return moveVertex(index, position) || insertVertex(index, position);
}

bool GeometryEditLayer::insertVertex(unsigned index, const QGeoCoordinate &position)
{
    return editVertices([&](Vertices &vertices) {
        // An index equal to the size is allowed here and appends; moveVertex and removeVertex need
        // an existing vertex.
        if (index > vertices.size() || !position.isValid())
            return false;
        vertices.insert(vertices.begin() + index, position);
        return true;
    });
}

bool GeometryEditLayer::moveVertex(unsigned index, const QGeoCoordinate &position)
{
    return editVertices([&](Vertices &vertices) {
        if (index >= vertices.size() || !position.isValid())
            return false;
        vertices[index] = position;
        return true;
    });
}

bool GeometryEditLayer::removeVertex(unsigned index)
{
    return editVertices([&](Vertices &vertices) {
        if (index >= vertices.size())
            return false;
        vertices.erase(vertices.begin() + index);
        return true;
    });
}

void GeometryEditLayer::clearVertices()
{
    m_vertices.set({});
    update();
}

bool GeometryEditLayer::clear()
{
    m_boundary.set({});
    m_selector.set({});
    // Comes last, because its update() serves the boundary and the selector as well. The geometry
    // kind is kept.
    clearVertices();
    return true;
}

void GeometryEditLayer::showSelector(const QGeoCoordinate &position)
{
    // Two invalid coordinates compare equal, so hiding a hidden selector causes no repaint.
    if (m_selector.get() == position)
        return;
    m_selector.set(position);
    update();
}

void GeometryEditLayer::setBoundary(const std::vector<QGeoCoordinate> &corners)
{
    m_boundary.set(corners);
    update();
}

bool GeometryEditLayer::editVertices(const std::function<bool(Vertices &)> &edit)
{
    const bool changed = m_vertices.with(edit);
    // The lock has been released by now; update() runs outside it.
    if (changed)
        update();
    return changed;
}

void GeometryEditLayer::paint(OverlayCanvas &canvas) const
{
    // Two entries are opposite corners of a box. Any other number draws no boundary.
    if (const Vertices boundary = m_boundary.get(); boundary.size() == 2) {
        canvas.setPen(Colour::NINFO, 1, Qt::DashLine);
        canvas.drawArea(canvas.toScreen(QPolygonF(QRectF(geodesy::lonLat(boundary[0]), geodesy::lonLat(boundary[1])))));
    }

    const Vertices vertices = m_vertices.get();
    // Outline and handles share these pixels, so they coincide. Kinds other than area, line and
    // segment get handles only.
    const QPolygonF pixels = canvas.toScreen(vertices);
    canvas.setPen(Colour::NINFO, 2);
    if (m_kind == GeometryKind::Area) {
        canvas.setBrush(Colour::NINFO, 0.15);
        canvas.drawArea(pixels);
    } else if (m_kind == GeometryKind::Line || m_kind == GeometryKind::Segment) {
        canvas.drawLine(pixels);
    }

    // Half the side, so a handle is a square of 2.6 mm centred on its vertex.
    const QPointF halfHandle(canvas.mm(1.3), canvas.mm(1.3));
    canvas.setBrush(Colour::UIBCK);
    for (const QPointF &pixel : pixels)
        canvas.painter.drawRect(QRectF(pixel - halfHandle, pixel + halfHandle));

    // A selector whose vertex has gone has nothing to mark.
    if (const QGeoCoordinate selector = m_selector.get(); std::ranges::count(vertices, selector) > 0)
        canvas.drawBrackets(canvas.toScreen(selector), canvas.mm(3.2));
}

void GeometryEditLayer::pick(const PickArea &area, PickedObjects &objects) const
{
    const Vertices vertices = m_vertices.get();
    // Every vertex inside the area yields its own object, so vertices that lie close together are
    // all reported. Each object carries its index, which is how vertices are addressed in the
    // editing calls.
    for (size_t index = 0; index < vertices.size(); ++index) {
        if (area.contains(vertices[index])) {
            objects.push_back(std::make_shared<LayerObject>(
                SourceKind::GeometryEdit, FeatureClassCodeEnum::GeometryVertex, vertices[index],
                LayerObject::Attributes{{FeatureAttributeCodeEnum::ItemIndex, LayerObject::itemIndex(index)}}));
        }
    }
}

} // namespace host
