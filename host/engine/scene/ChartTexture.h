#pragma once

#include <QImage>
#include <QSGTexture>

namespace host {

/// The chart picture on the graphics side. A new picture is copied into the same texture band by band, and each band's
/// memory goes back to the system once it is copied, so that a picture and its texture never both hold the whole of
/// it. Render thread.
class ChartTexture : public QSGTexture
{
public:
    ~ChartTexture() override;

    /// Taken over at the next bind. Nothing else should hold on to it: its memory goes.
    void setPicture(QImage picture);

    int textureId() const override { return int(m_id); }
    QSize textureSize() const override { return m_size; }
    bool hasAlphaChannel() const override { return false; }
    bool hasMipmaps() const override { return false; }
    void bind() override;

private:
    unsigned m_id = 0;
    QSize m_size;      ///< of the picture that is or will be in the texture
    QSize m_allocated; ///< of the texture's storage
    QImage m_picture;  ///< until it is copied
};

/// Gives the memory of these rows back to the system, as far as it lies on pages of its own. Nothing may read those
/// rows afterwards. Does nothing to an image that is shared.
void releaseRows(QImage &image, int top, int bottom);

} // namespace host
