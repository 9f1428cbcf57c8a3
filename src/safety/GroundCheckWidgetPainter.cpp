/*
 * Turns each hazard of the model into a filled rectangle, placed by its angle and the span of the
 * strip. Warnings and alarms differ only in colour and painting order, not in geometry.
 */
#include "safety/GroundCheckWidgetPainter.h"

#include "core/GuiBase.h"
#include "core/Log.h"
#include "safety/GroundCheckWidgetModel.h"

#include <QPainter>

#include <algorithm>

namespace qorvanta::ecs::gui {

QRect hazardBar(const BowHazard &hazard, QSize size, double spannedAngle, int pointWidth)
{
    // Angle 0 falls in the middle. With 360 pixels for 180 degrees, a hazard at 30 that is 10 wide
    // gives x = 240 and 20 pixels; a point there, 4 pixels wide, starts at 238, before the shift
    // below.
    const double x = hazard.angle * size.width() / spannedAngle + size.width() / 2;
    const bool isPoint = hazard.width == 0;
    const int start = isPoint ? int(x - pointWidth / 2) : int(x);
    const int width = isPoint ? pointWidth : std::max(1, int(hazard.width * size.width() / spannedAngle));
    const int top = isPoint ? size.height() / 2 : size.height() - size.height() / 3;
    // One pixel to the left, where the scale above centres its labels.
    return {start - 1, top, width, size.height() - top};
}

void GroundCheckWidgetPainter::paint(QPainter *painter)
{
    const auto *model = guiModel<GroundCheckWidgetModel>();
    ECS_REQUIRE(model, "grounding check widget model is nullptr", return);
    // Alarms last, so that no warning covers one.
    for (const bool isAlarm : {false, true}) {
        for (const BowHazard &hazard : model->hazards()) {
            if (hazard.inManoeuvreZone == isAlarm)
                painter->fillRect(hazardBar(hazard, size().toSize(), model->widgetScanAngle(), m_pointHazardWidth),
                                  isAlarm ? m_alarmColor : m_warningColor);
        }
    }
}

} // namespace qorvanta::ecs::gui
