#pragma once

#include "host/engine/layers/Overlay.h"
#include "platform/engine/IOverlayManager.h"

#include <QGeoCoordinate>
#include <QImage>

namespace host {

/// Echo strengths around an antenna, north up, as an 8-bit indexed square whose side is twice the range.
struct RadarPicture {
    int radarId = 0;
    QGeoCoordinate antenna;
    double rangeNm = 0;
    QImage echoes;
};

/// Draws the radar picture in the colour, opacity, brightness and contrast of its radar. Any thread.
class OverlayManager : public IOverlayManager, public Overlay
{
public:
    OverlayManager() : Overlay(Stacking::Radar) {}

    void setScenes(const std::vector<ISDKScene *> &scenes) override { showOn(scenes); }
    /// A radar's own value holds over that for all radars.
    bool setParameter(int radarId, int id, const QVariant &value) override;

    /// One without echoes clears the display.
    void setPicture(RadarPicture picture);
    RadarPicture picture() const { return m_picture.get(); }

    void paint(OverlayCanvas &canvas) const override;

private:
    QVector<QRgb> colourTable(const RadarPicture &picture, const OverlayCanvas &canvas) const;

    Guarded<QMap<std::pair<int, int>, QVariant>> m_parameters;
    Guarded<RadarPicture> m_picture;
};

} // namespace host
