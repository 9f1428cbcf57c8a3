#include "host/engine/OverlayManager.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/OverlayCanvas.h"
#include "platform/radar/RadarKeys.h"

#include <QPainter>

#include <algorithm>

namespace host {
namespace {

/// By colour scheme (green, yellow, red), then by palette. The day's are dark enough to show on white water.
constexpr QRgb kEchoColours[][3] = {
    {0x00A81E, 0x14DC32, 0x0A7820},
    {0xE6B400, 0xE6D21E, 0x826E10},
    {0xE61E14, 0xF03C28, 0x8C1E14},
};
constexpr int kLevels = 256;
constexpr double kNeutralPercent = 50;

} // namespace

bool OverlayManager::setParameter(int radarId, int id, const QVariant &value)
{
    m_parameters.with([&](auto &parameters) { parameters.insert({radarId, id}, value); });
    update();
    return true;
}

void OverlayManager::setPicture(RadarPicture picture)
{
    m_picture.set(std::move(picture));
    updateSoon();
}

QVector<QRgb> OverlayManager::colourTable(const RadarPicture &picture, const OverlayCanvas &canvas) const
{
    const auto parameters = m_parameters.get();
    const auto parameter = [&](RadarKeys::E_RadarSettings key, double fallback) {
        return parameters.value({picture.radarId, key}, parameters.value({kAllRadars, key}, fallback)).toDouble();
    };
    const int scheme = std::clamp<int>(parameter(RadarKeys::ColorScheme, 0), 0, std::size(kEchoColours) - 1);
    const double opacity = std::clamp(parameter(RadarKeys::ColorOpacity, 100) / 100, 0.0, 1.0);
    const double brightness = parameter(RadarKeys::ColorBrightness, kNeutralPercent);
    const double contrast = parameter(RadarKeys::ColorContrast, kNeutralPercent);

    QColor colour = QColor(kEchoColours[scheme][int(canvas.settings.palette())]).lighter(kNeutralPercent + brightness);
    // Contrast fades the weak echoes against the strong.
    const double gamma = 0.1 + contrast / 100;
    QVector<QRgb> table(kLevels);
    for (int level = 1; level < kLevels; ++level) {
        colour.setAlphaF(opacity * std::pow(double(level) / (kLevels - 1), std::max(gamma, 0.0)));
        table[level] = colour.rgba();
    }
    return table;
}

void OverlayManager::paint(OverlayCanvas &canvas) const
{
    RadarPicture picture = m_picture.get();
    if (picture.echoes.isNull() || !canvas.settings.flag(PortrayalParameterScene::PP_RadarOverlay))
        return;
    const QPointF centre = canvas.toScreen(picture.antenna);
    const double radius = picture.rangeNm * geodesy::kMetresPerNm * canvas.pixelsPerMetreAt(picture.antenna);
    if (!canvas.isInView(centre, radius))
        return;

    picture.echoes.setColorTable(colourTable(picture, canvas));
    canvas.painter.setRenderHint(QPainter::Antialiasing, false);
    canvas.painter.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.painter.translate(centre);
    canvas.painter.rotate(canvas.viewport.rotationDeg);
    canvas.painter.drawImage(QRectF(-radius, -radius, 2 * radius, 2 * radius),
                             picture.echoes.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace host
