#pragma once

#include <QImage>
#include <QSGTexture>

#include <memory>

namespace host {

/// A strip of rows of the chart picture on the graphics side. The chart is kept in several, so that a new texture takes
/// its memory while the picture still holds only one strip more than it needs. A new picture is copied into the same
/// strips band by band, and each band's memory goes back to the system once it is copied. Render thread.
class ChartTexture : public QSGTexture
{
public:
    ~ChartTexture() override;

    /// Taken over at the next bind. Nothing else should hold on to the picture: the memory of these rows goes. With the
    /// context current, as while the scene graph is updated.
    void setRows(std::shared_ptr<QImage> picture, int top, int count);

    int textureId() const override { return int(m_id); }
    QSize textureSize() const override { return m_size; }
    bool hasAlphaChannel() const override { return false; }
    bool hasMipmaps() const override { return false; }
    void bind() override;

private:
    unsigned m_id = 0;
    QSize m_size;                      ///< of the rows that are or will be in the texture
    QSize m_allocated;                 ///< of the texture's storage
    std::shared_ptr<QImage> m_picture; ///< until its rows are copied
    int m_top = 0;
};

/// Gives the memory of these rows back to the system, as far as it lies on pages of its own. Nothing may read those
/// rows afterwards. Does nothing to an image that is shared.
void releaseRows(QImage &image, int top, int bottom);

} // namespace host
