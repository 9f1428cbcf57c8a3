#pragma once

#include "host/engine/layers/Overlay.h"

namespace host {

/// The one highlighted object of a scene.
class ObjectHighlight : public Overlay
{
public:
    ObjectHighlight() : Overlay(Stacking::Highlight) {}

    /// Null clears the highlight.
    void setObject(std::shared_ptr<IChartObject> object);
    void paint(OverlayCanvas &canvas) const override;

    /// Draws an object's geometry in a colour: brackets around a point, a bold line, a tinted area.
    static void draw(OverlayCanvas &canvas, const IChartObject &object, Colour colour);

private:
    Guarded<std::shared_ptr<IChartObject>> m_object;
};

} // namespace host
