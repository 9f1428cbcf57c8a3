/*
 * Copies strips of the chart picture into OpenGL textures while keeping little of it in memory
 * twice. setRows only notes the picture and the rows; the next bind uploads them in bands, gives
 * each band's memory back through releaseRows and lets go of the picture. Later binds find no
 * picture and merely bind the texture.
 */
#include "host/engine/scene/ChartTexture.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <sys/mman.h>
#include <unistd.h>

namespace host {

namespace {

/// Small enough to leave little of the picture and the texture held twice, large enough to cost no speed.
constexpr int kBandRows = 64;

} // namespace

void releaseRows(QImage &image, int top, int bottom)
{
    if (image.isNull() || !image.isDetached() || top >= bottom)
        return;
    static const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto first = uintptr_t(image.constScanLine(top));
    const uintptr_t end = first + uintptr_t(image.bytesPerLine()) * uintptr_t(bottom - top);
    // Only whole pages may go, as the outer ones can hold neighbouring rows or other data. So the
    // start is rounded up and the end down: with pages of 4096 bytes, 5000 to 13000 becomes 8192
    // to 12288.
    const uintptr_t from = (first + page - 1) & ~(page - 1);
    const uintptr_t to = end & ~(page - 1);
    // Rows that fill no whole page can leave to at or below from, and the unsigned difference
    // would then be huge.
    if (to > from)
        ::madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
}

ChartTexture::~ChartTexture()
{
    if (QOpenGLContext *context = QOpenGLContext::currentContext(); context && m_id)
        context->functions()->glDeleteTextures(1, &m_id);
}

void ChartTexture::setRows(std::shared_ptr<QImage> picture, int top, int count)
{
    // The renderer tells textures apart by their ids, and would draw all strips from one while they had none.
    if (QOpenGLContext *context = QOpenGLContext::currentContext(); context && !m_id)
        context->functions()->glGenTextures(1, &m_id);
    // top and count must lie within the picture, since bind reads the rows without checking. A
    // null picture gives an empty size, for which bind uploads nothing.
    m_size = QSize(picture ? picture->width() : 0, count);
    // The strips share one QImage through the pointer. Copies of the QImage would share its data,
    // and releaseRows would then do nothing.
    m_picture = std::move(picture);
    m_top = top;
}

void ChartTexture::bind()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    QOpenGLFunctions *gl = context->functions();
    if (!m_id)
        gl->glGenTextures(1, &m_id);
    gl->glBindTexture(GL_TEXTURE_2D, m_id);
    if (!m_picture || m_picture->isNull() || m_size.isEmpty()) {
        m_picture.reset();
        updateBindOptions(false);
        return;
    }

    QImage &picture = *m_picture;
    // Desktop OpenGL takes the picture's own byte order; OpenGL ES wants it turned round first.
    const bool asIs = !context->isOpenGLES() && picture.format() == QImage::Format_RGB32;
    const GLenum order = context->isOpenGLES() ? GL_RGBA : GL_BGRA;
    const int width = m_size.width(), height = m_size.height();
    // Pixels take 4 bytes on either path, so rows follow each other without padding and this
    // alignment fits any width.
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Storage is made only when the size changes; otherwise a new picture overwrites the old one
    // in place.
    if (m_allocated != m_size) {
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, order, GL_UNSIGNED_BYTE, nullptr);
        m_allocated = m_size;
    }
    // The last band takes what is left: 150 rows go up as 64, 64 and 22.
    for (int top = 0; top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        const int first = m_top + top;
        // The inner QImage only wraps the picture's rows, so a conversion needs extra memory for
        // one band and not for the whole picture.
        const QImage band =
            asIs ? QImage()
                 : QImage(picture.constScanLine(first), width, rows, picture.bytesPerLine(), picture.format())
                       .convertToFormat(context->isOpenGLES() ? QImage::Format_RGBX8888 : QImage::Format_RGB32);
        gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, order, GL_UNSIGNED_BYTE,
                            asIs ? picture.constScanLine(first) : band.constBits());
        // Must follow the upload, which has read the rows by the time it returns; afterwards their
        // contents are gone.
        releaseRows(picture, first, first + rows);
    }
    m_picture.reset();
    updateBindOptions(true);
}

} // namespace host
