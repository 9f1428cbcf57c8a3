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
    const uintptr_t from = (first + page - 1) & ~(page - 1);
    const uintptr_t to = end & ~(page - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
}

ChartTexture::~ChartTexture()
{
    if (QOpenGLContext *context = QOpenGLContext::currentContext(); context && m_id)
        context->functions()->glDeleteTextures(1, &m_id);
}

void ChartTexture::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    m_size = m_picture.size();
}

void ChartTexture::bind()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    QOpenGLFunctions *gl = context->functions();
    if (!m_id)
        gl->glGenTextures(1, &m_id);
    gl->glBindTexture(GL_TEXTURE_2D, m_id);
    if (m_picture.isNull()) {
        updateBindOptions(false);
        return;
    }

    // Desktop OpenGL takes the picture's own byte order; OpenGL ES wants it turned round first.
    GLenum order = GL_BGRA;
    if (context->isOpenGLES()) {
        m_picture = std::move(m_picture).convertToFormat(QImage::Format_RGBX8888);
        order = GL_RGBA;
    } else if (m_picture.format() != QImage::Format_RGB32) {
        m_picture = std::move(m_picture).convertToFormat(QImage::Format_RGB32);
    }
    const int width = m_picture.width(), height = m_picture.height();
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (m_allocated != m_picture.size()) {
        gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, order, GL_UNSIGNED_BYTE, nullptr);
        m_allocated = m_picture.size();
    }
    for (int top = 0; top < height; top += kBandRows) {
        const int bottom = std::min(height, top + kBandRows);
        gl->glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, bottom - top, order, GL_UNSIGNED_BYTE,
                            m_picture.constScanLine(top));
        releaseRows(m_picture, top, bottom);
    }
    m_picture = QImage();
    updateBindOptions(true);
}

} // namespace host
