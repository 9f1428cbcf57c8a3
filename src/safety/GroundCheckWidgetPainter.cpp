#include "safety/GroundCheckWidgetPainter.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "safety/GroundCheckWidgetModel.h"

#include <QPainter>

#include <algorithm>

namespace qorvanta::ecs::gui {

namespace {

/// A point rises to half the height. Anything wider rises to a third, and is never too thin to be seen.
QRect barOf(const BowHazard &hazard, const QSize &size, double spannedAngle, int pointWidth)
{
    const double pixelsPerDegree = size.width() / spannedAngle;
    const bool isPoint = hazard.width == 0;
    const int left = int(hazard.angle * pixelsPerDegree + size.width() / 2) - (isPoint ? pointWidth / 2 : 0);
    const int width = isPoint ? pointWidth : std::max(1, int(hazard.width * pixelsPerDegree));
    const int height = size.height() / (isPoint ? 2 : 3);
    return {left, size.height() - height, width, height};
}

} // namespace

void GroundCheckWidgetPainter::paint(QPainter *painter)
{
    const auto *model = guiModel<GroundCheckWidgetModel>();
    ECS_REQUIRE(model, "grounding check widget model is nullptr", return);
    // Alarms last, so that no warning covers one.
    for (const bool isAlarm : {false, true}) {
        for (const BowHazard &hazard : model->hazards()) {
            if (hazard.inManoeuvreZone == isAlarm)
                painter->fillRect(barOf(hazard, size().toSize(), model->widgetScanAngle(), m_pointHazardWidth),
                                  isAlarm ? m_alarmColor : m_warningColor);
        }
    }
}

} // namespace qorvanta::ecs::gui
