#pragma once

#include "host/engine/layers/Overlay.h"
#include "platform/engine/ILayer.h"

#include <atomic>

namespace host {

/// An overlay that belongs to one scene and that the module reaches by its index. On its own it is only a switch.
/// To make a layer draw, derive from this and from its interface in platform/engine (which derives virtually from
/// ILayer), and name the class in the table of `makeCustomLayer`.
class CustomLayer : public Overlay, public virtual ILayer
{
public:
    using Overlay::Overlay;

    bool setVisible(bool visible) override;
    bool isVisible() const override { return m_visible; }

    bool isShown() const override { return isVisible(); }
    void paint(OverlayCanvas &) const override {}

private:
    std::atomic_bool m_visible = true;
};

/// Null for an index that names no layer.
std::shared_ptr<CustomLayer> makeCustomLayer(Layer index);

} // namespace host
