#pragma once

#include <QQuickImageProvider>

namespace qorvanta::ecs::gui {

/// Images in one colour, read as "image://tinted/RRGGBB/URL" or with AARRGGBB: the shape of the image at URL, at the
/// size asked for, in that colour. Tinted as they are read, icons need no shader of their own.
class TintedImages : public QQuickImageProvider
{
public:
    static constexpr char kName[] = "tinted";

    TintedImages() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace qorvanta::ecs::gui
