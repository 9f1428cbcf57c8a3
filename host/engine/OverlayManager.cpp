/*
 * Keeps the latest radar picture and the display parameters, and paints the one by means of the
 * other. Setters store their value and ask for a redraw; paint() takes a copy of the picture,
 * builds a colour table for it from the current parameters and palette, and draws it around the
 * antenna. A change of colour therefore needs no new picture.
 */
#include "host/engine/OverlayManager.h"

#include "host/engine/geo/Geodesy.h"
#include "host/engine/layers/OverlayCanvas.h"
#include "platform/radar/RadarKeys.h"

#include <QPainter>

#include <algorithm>

namespace host {
namespace {

/// By colour scheme (green, yellow, red). By day the echoes are dark enough to show on white water; at dusk and night
/// they take the chart's colour of their hue, so that they are no brighter than the chart around them.
constexpr QRgb kDayEchoColours[] = {0x00A81E, 0xE6B400, 0xE61E14};
// Same order and length as the day colours, since one scheme number indexes both and its clamp
// uses this length.
constexpr Colour kEchoColours[] = {Colour::RADHI, Colour::CHYLW, Colour::CHRED};

QColor echoColour(int scheme, Palette palette)
{
    return palette == Palette::Day ? QColor(kDayEchoColours[scheme]) : colourOf(kEchoColours[scheme], palette);
}

constexpr int kLevels = 256;
constexpr double kNeutralPercent = 50;

} // namespace

// Values are stored as they come, for any id, and brought into range when the colour table is
// built.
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
        // The radar's own value comes first, then that for all radars, then the fallback. A stored
        // value that is not a number reads as 0, not as the fallback.
        return parameters.value({picture.radarId, key}, parameters.value({kAllRadars, key}, fallback)).toDouble();
    };
    const int scheme = std::clamp<int>(parameter(RadarKeys::ColorScheme, 0), 0, std::size(kEchoColours) - 1);
    const double opacity = std::clamp(parameter(RadarKeys::ColorOpacity, 100) / 100, 0.0, 1.0);
    const double brightness = parameter(RadarKeys::ColorBrightness, kNeutralPercent);
    const double contrast = parameter(RadarKeys::ColorContrast, kNeutralPercent);

    // The factor is a percentage: brightness 50 gives 100 and leaves the colour as it is, 100
    // gives 150, and 0 gives 50, which halves it.
    QColor colour = echoColour(scheme, canvas.settings.palette()).lighter(kNeutralPercent + brightness);
    // Contrast fades the weak echoes against the strong.
    const double gamma = 0.1 + contrast / 100;
    // Entries start as zero, which is fully transparent. The loop begins at 1, so level 0, no
    // echo, lets the chart show through.
    QVector<QRgb> table(kLevels);
    for (int level = 1; level < kLevels; ++level) {
        // The strongest level has the full opacity at any contrast. Level 128 gets about 0.66 of
        // it at contrast 50 (gamma 0.6) and about 0.47 at contrast 100 (gamma 1.1). The lower
        // bound keeps a negative exponent from raising weak echoes above the strong.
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
    // Range in pixels, at the chart's scale where the antenna is.
    const double radius = picture.rangeNm * geodesy::kMetresPerNm * canvas.pixelsPerMetreAt(picture.antenna);
    if (!canvas.isInView(centre, radius))
        return;

    // Changes just the local copy; the image detaches from the stored one.
    picture.echoes.setColorTable(colourTable(picture, canvas));
    canvas.painter.setRenderHint(QPainter::Antialiasing, false);
    canvas.painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moving the origin to the antenna first makes the rotation turn about it. The picture is
    // north up and so turns with the chart.
    canvas.painter.translate(centre);
    canvas.painter.rotate(canvas.viewport.rotationDeg);
    canvas.painter.drawImage(QRectF(-radius, -radius, 2 * radius, 2 * radius),
                             picture.echoes.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace host
