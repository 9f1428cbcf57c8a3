/*
 * Builds a scene's layers by index and implements their visibility switch. makeCustomLayer looks
 * the index up in a constant table, whose row gives the class to construct, its place in the
 * stacking and whether it starts visible. Rows that name CustomLayer itself give a layer that can
 * be switched but draws nothing.
 */
#include "host/engine/layers/CustomLayer.h"

#include "host/engine/layers/CellBoundaryLayer.h"
#include "host/engine/layers/ErblLayer.h"
#include "host/engine/layers/GeometryEditLayer.h"
#include "host/engine/layers/LogbookLayers.h"
#include "host/engine/layers/MarkersLayer.h"
#include "host/engine/layers/OutlineLayers.h"
#include "host/engine/safety/SafetyOverlays.h"
#include "host/engine/targets/TargetLayers.h"

namespace host {

namespace {

// Gives every layer class a factory of one and the same signature, so that plain function pointers
// can stand in a constexpr table.
template <class T>
std::shared_ptr<CustomLayer> make(Stacking stacking)
{
    return std::make_shared<T>(stacking);
}

struct LayerKind {
    Layer index;
    std::shared_ptr<CustomLayer> (*make)(Stacking);
    Stacking stacking;
    // A row without a fourth value starts visible.
    bool visible = true;
};

// The stacking comes from each row's own value, not from the order of the rows. An index without a
// row gives null.
constexpr LayerKind kLayers[] = {
    {Layer::Reserved0, make<CustomLayer>, Stacking::Areas},

    {Layer::Markers, make<MarkersLayer>, Stacking::Marks},
    {Layer::Erbl, make<ErblLayer>, Stacking::Tools, false},
    {Layer::ZoomTool, make<ZoomToolLayer>, Stacking::Tools},

    {Layer::LogbookTrack, make<LogbookTrackLayer>, Stacking::Tracks},
    {Layer::Alerts, make<AlertsLayer>, Stacking::Marks},

    {Layer::LoupeOutline, make<LoupeOutlineLayer>, Stacking::Tools, false},

    {Layer::EventMarks, make<EventMarksLayer>, Stacking::Marks},
    {Layer::Reserved8, make<CustomLayer>, Stacking::Areas},
    {Layer::PointsOfInterest, make<PointsOfInterestLayer>, Stacking::Marks},

    {Layer::CellBoundary, make<CellBoundaryLayer>, Stacking::Areas},
    {Layer::GeometryEdit, make<GeometryEditLayer>, Stacking::Tools},

    {Layer::Sar, make<SarLayer>, Stacking::Areas},

    {Layer::Observations, make<ObservationLayer>, Stacking::Marks},

    {Layer::SulvaneTargets, make<RadioStationsLayer>, Stacking::Targets},
    {Layer::Rendezvous, make<RendezvousLayer>, Stacking::Targets},

    {Layer::RadarModeChart, make<CustomLayer>, Stacking::Radar, false},

    {Layer::GroundingCheckGeometry, make<GroundingCheckGeometryLayer>, Stacking::Areas},
};

} // namespace

bool CustomLayer::setVisible(bool visible)
{
    // exchange swaps and returns the old value in one atomic step, so a repaint is asked for only
    // on a real change. The result is true either way.
    if (m_visible.exchange(visible) != visible)
        update();
    return true;
}

std::shared_ptr<CustomLayer> makeCustomLayer(Layer index)
{
    for (const LayerKind &kind : kLayers) {
        if (kind.index != index)
            continue;
        auto layer = kind.make(kind.stacking);
        layer->setVisible(kind.visible);
        return layer;
    }
    return nullptr;
}

} // namespace host
