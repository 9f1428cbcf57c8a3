// SKELETON
#include "core/GuiBase.h"

namespace qorvanta::ecs::gui {
void GuiBase::setScaleFactor(double) {}
void GuiBase::setScreenFactor(double) {}
void GuiBase::setScaleBarRightBorderPos(int) {}
void GuiBase::initializeScreen() {}
void GuiBase::processDisplayBright() {}
void GuiBase::followSettings() {}
void GuiBase::restoreDisplayState() {}
bool GuiBase::activateSTDDisplay()
{
    return false;
}
bool GuiBase::deactivateSTDDisplay()
{
    return false;
}
bool GuiBase::setSTDDisplayEnabled(bool)
{
    return false;
}
bool GuiBase::getSTDDisplayEnabled() const
{
    return false;
}
void GuiBase::sceneScaleChanged(const QString &, double) {}
void GuiBase::scenePositionChanged(const QString &, const QGeoCoordinate &) {}
} // namespace qorvanta::ecs::gui
