/*
 * Declares the marker tool as a variant of the viewing state: it overrides the base's input hooks
 * and falls back on them for panning and for telling clicks from drags.
 */
#pragma once

#include "chart/states/SavedView.h"
#include "chart/states/ViewingState.h"

// Declared outside the namespace because the interface is global; inside it, this would name a
// different type.
class IMarkersLayer;

namespace qorvanta::ecs::gui {

/// Places, drags and deletes the user markers. Meanwhile the overview gives a close-up of the dragged one.
class UserMarkerState : public ViewingState
{
    Q_OBJECT

public:
    explicit UserMarkerState(QObject *parent);

    void deactivate() override;
    void onHoverEvent(IScene *scene, QHoverEvent *event) override;
    void onTouchEvent(IScene *scene, QTouchEvent *event) override;

protected:
    void onMousePress(IScene *scene, QMouseEvent *event) override;
    void onMouseRelease(IScene *scene, QMouseEvent *event) override;
    void buttonDrag(IScene *scene, Qt::MouseButton button, const QPointF &position) override;
    void buttonClicked(IScene *scene, Qt::MouseButton button, const QPointF &position) override;

private:
    ChartObjectPtr checkHoverMarker(IScene *scene, const QPointF &position) const;
    void grabMarker(IScene *scene, const QPointF &position);
    // Takes an invalid coordinate to clear the highlight.
    void highlight(const QGeoCoordinate &position);
    void addMarker(IScene *scene, const QPointF &position);
    void updateDragMarkerPosition(const QGeoCoordinate &position);
    void showDeleteMarkerButton(const ChartObjectPtr &marker, const QPointF &position);
    void onButtonDeleteClicked(const IChartObject &marker);
    void saveCoordsAndScale();
    void loadCoordsAndScale();

    // Borrowed from the main scene, not owned, and possibly null.
    IMarkersLayer *m_markersLayer = nullptr;
    // Set from the grab until the release, lift, second finger or deactivation. While it is null,
    // drags pan the chart.
    ChartObjectPtr m_draggedMarker;
    // Filled when a marker is grabbed, before the drag touches the overview.
    SavedView m_overviewBefore;
};

} // namespace qorvanta::ecs::gui
