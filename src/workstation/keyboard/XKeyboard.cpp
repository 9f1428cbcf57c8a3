#include "workstation/keyboard/XKeyboard.h"

#include <QRegularExpression>

// Last, because its macros clash with Qt's names.
#include <X11/XKBlib.h>

namespace qorvanta::ecs::gui {

XKeyboard::XKeyboard() : m_display(XkbOpenDisplay(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr))
{
    if (m_display)
        m_layouts = parseLayouts(readSymbols());
}

XKeyboard::~XKeyboard()
{
    if (m_display)
        XCloseDisplay(m_display);
}

QStringList XKeyboard::parseLayouts(const QString &symbols)
{
    static const QRegularExpression form(R"(^([^(:]+)(?:\(.*\))?(?::(\d))?$)");
    QStringList layouts;
    // The first entry is the keyboard's model, and options follow the layouts.
    for (const QString &entry : symbols.split('+').mid(1)) {
        const QRegularExpressionMatch match = form.match(entry);
        const int group = qMax(1, match.captured(2).toInt());
        if (match.hasMatch() && group == layouts.size() + 1)
            layouts << match.captured(1);
    }
    return layouts;
}

QString XKeyboard::activeLayout() const
{
    XkbStateRec state{};
    if (!m_display || XkbGetState(m_display, XkbUseCoreKbd, &state) != Success)
        return {};
    return m_layouts.value(state.group);
}

void XKeyboard::activate(const QString &layout)
{
    if (const int group = m_layouts.indexOf(layout); group >= 0)
        XkbLockGroup(m_display, XkbUseCoreKbd, static_cast<unsigned>(group));
}

QString XKeyboard::readSymbols() const
{
    QString symbols;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (keyboard && XkbGetNames(m_display, XkbSymbolsNameMask, keyboard) == Success && keyboard->names->symbols) {
        char *name = XGetAtomName(m_display, keyboard->names->symbols);
        symbols = QString::fromLatin1(name);
        XFree(name);
    }
    XkbFreeKeyboard(keyboard, 0, True);
    return symbols;
}

} // namespace qorvanta::ecs::gui
