/*
 * Reads an image from a resource or local file and repaints it in one colour, keeping its
 * transparency. requestImage() splits the id into colour and URL, sets the scaled size before
 * decoding, then fills the decoded pixels.
 */
#include "shell/TintedImages.h"

#include <QImageReader>
#include <QPainter>
#include <QUrl>

namespace qorvanta::ecs::gui {

namespace {

/// As Qt Quick scales an image for its source size: within the size asked for, keeping its shape, and larger only
/// when it is drawn from a vector.
QSize scaledSize(const QImageReader &reader, const QSize &requested)
{
    const QSize natural = reader.size();
    const bool isVector = reader.format().startsWith("svg");
    double ratio = 0;
    if (requested.width() > 0 && (isVector || requested.width() < natural.width()))
        ratio = double(requested.width()) / natural.width();
    // A 200x100 raster image asked for at 50x50 gives the ratios 0.25 and 0.5; the smaller one
    // wins, so it is read at 50x25.
    if (requested.height() > 0 && (isVector || requested.height() < natural.height())) {
        const double heightRatio = double(requested.height()) / natural.height();
        if (ratio == 0 || heightRatio < ratio)
            ratio = heightRatio;
    }
    return ratio > 0 ? QSize(qRound(natural.width() * ratio), qRound(natural.height() * ratio)) : natural;
}

} // namespace

QImage TintedImages::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf('/');
    const QColor colour(QLatin1Char('#') + id.left(slash));
    const QUrl url(QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8()));
    // Qt opens resources by a path with a leading colon: "qrc:/a.svg" becomes ":/a.svg".
    QImageReader reader(url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile());
    if (slash < 0 || !colour.isValid() || !reader.canRead())
        return {};
    if (requestedSize.isValid() || requestedSize.width() > 0 || requestedSize.height() > 0)
        reader.setScaledSize(scaledSize(reader, requestedSize));

    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceIn scales the fill colour by the alpha already in the image, so transparent pixels
    // stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    painter.end();
    if (size)
        *size = image.size();
    return image;
}

} // namespace qorvanta::ecs::gui
