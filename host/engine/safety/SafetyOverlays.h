/*
 * Declares the overlays that show safety information on the chart. Each keeps what it was last
 * given in Guarded members, which its setters replace and its const paint reads, so painting
 * changes no state. The two custom layers also implement platform interfaces, through which they
 * are fed.
 */
#pragma once

#include "host/engine/layers/CustomLayer.h"
#include "platform/safety/IGroundCheckManager.h"
#include "platform/safety/SafetyLayers.h"

namespace host {

// Declared only, as a shared pointer to it needs no more; code that casts to it or reads it needs
// the full type.
class GroundingCheckResults;

/// The last check zone of a scene, with the hazards in it.
class CheckResultsOverlay : public Overlay
{
public:
    CheckResultsOverlay() : Overlay(Stacking::Areas) {}

    /// Null shows nothing.
    void setResults(const std::shared_ptr<IGroundingCheckResults> &results, bool showZone);
    void paint(OverlayCanvas &canvas) const override;

private:
    // Results and flag are kept as one value, so that a reader cannot get new results with an old
    // flag.
    struct Shown {
        std::shared_ptr<const GroundingCheckResults> results;
        bool withZone = false;
    };

    Guarded<Shown> m_shown;
};

/// The look-ahead sector and the two beams.
class GroundingCheckGeometryLayer : public CustomLayer, public IGroundingCheckGeometryLayer
{
public:
    using CustomLayer::CustomLayer;

    void setAlertBeams(const QGeoCoordinate &start1, const QGeoCoordinate &end1, const QGeoCoordinate &start2,
                       const QGeoCoordinate &end2) override;
    void setSector(const std::list<QGeoCoordinate> &outline) override;
    void paint(OverlayCanvas &canvas) const override;

private:
    // One entry for each beam, holding its start and its end.
    Guarded<std::vector<std::vector<QGeoCoordinate>>> m_beams;
    Guarded<std::vector<QGeoCoordinate>> m_sector;
};

/// The commence search point and the search area.
class SarLayer : public CustomLayer, public qorvanta::qrv_sdk::ISARLayer
{
public:
    using CustomLayer::CustomLayer;

    void setCommencePoint(const QGeoCoordinate &point) override;
    void setSearchArea(const std::vector<QGeoCoordinate> &points) override;
    void clear() override;
    void paint(OverlayCanvas &canvas) const override;

private:
    // Not valid until it is set and again after clear, which is how paint knows that there is no
    // mark to draw.
    Guarded<QGeoCoordinate> m_commencePoint;
    Guarded<std::vector<QGeoCoordinate>> m_area;
};

} // namespace host
