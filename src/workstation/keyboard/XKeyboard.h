#pragma once

#include <QStringList>

struct _XDisplay;

namespace qorvanta::ecs::gui {

/// The keyboard layouts of the X display, through a connection of its own. Without a display there are none.
/// GUI thread.
class XKeyboard
{
public:
    XKeyboard();
    ~XKeyboard();
    Q_DISABLE_COPY_MOVE(XKeyboard)

    /// The layout of each group, e.g. "us" and "ru" for "pc+us+ru(phonetic):2+inet(evdev)".
    static QStringList parseLayouts(const QString &symbols);

    QString activeLayout() const;
    /// Does nothing when the display has no such layout.
    void activate(const QString &layout);

private:
    QString readSymbols() const;

    _XDisplay *m_display = nullptr;
    QStringList m_layouts;
};

} // namespace qorvanta::ecs::gui
