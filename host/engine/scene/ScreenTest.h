#pragma once

#include "host/engine/portrayal/Palette.h"

#include <QPointer>
#include <QRasterWindow>

namespace host {

/// The picture that the screen is checked with: every chart colour of a palette over a grid of one-pixel lines. It
/// covers the screen of the program's window until a click or a key, or an alert that sounds, then gives that window
/// back. GUI thread.
class ScreenTest : public QRasterWindow
{
public:
    /// Shows it at once; it deletes itself at the end.
    static ScreenTest *show(Palette palette, QWindow *window);
    /// Gives the screen back to the window.
    void end();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    ScreenTest(Palette palette, QWindow *window);

    const Palette m_palette;
    const QPointer<QWindow> m_window;
};

} // namespace host
