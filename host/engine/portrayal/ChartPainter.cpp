// SKELETON
#include "host/engine/portrayal/ChartPainter.h"

namespace host {

class DrawingCache
{
};

ChartPainter::ChartPainter() = default;
ChartPainter::~ChartPainter() = default;

QImage ChartPainter::render(const ChartSnapshot &, const Viewport &viewport, const ChartStyle &style,
                            const std::atomic_bool *) const
{
    QImage picture(viewport.size.toSize(), QImage::Format_RGB32);
    picture.fill(colourOf(Colour::NODTA, style.palette));
    return picture;
}

std::vector<FeatureRef> ChartPainter::pick(const ChartSnapshot &, const Shape &, const Viewport &, const ChartStyle &)
{
    return {};
}

} // namespace host
