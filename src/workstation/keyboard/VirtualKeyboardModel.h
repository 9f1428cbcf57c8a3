#pragma once

#include "platform/support/Timer.h"
#include "workstation/keyboard/XKeyboard.h"

#include <QObject>

#include <string>
#include <vector>

namespace qorvanta::ecs::gui {

/// Decides when the on-screen keyboard shows and in which language, and types its keys. GUI thread.
class VirtualKeyboardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isKeyboardVisible READ isKeyboardVisible WRITE setIsKeyboardVisible NOTIFY isKeyboardVisibleChanged)
    Q_PROPERTY(bool isRussian READ isRussian WRITE setIsRussian NOTIFY isRussianChanged)

public:
    /// The X layouts under which the keyboard is offered.
    static inline const std::vector<std::string> m_supportedSymbols = {"us", "ru", "en"};

    explicit VirtualKeyboardModel(QObject *parent = nullptr);

    void initialize();

    bool isKeyboardVisible() const { return m_requests > 0; }
    /// True adds a request and false takes one back, so that fields can hand the keyboard on in any order.
    void setIsKeyboardVisible(bool requested);
    bool isRussian() const { return m_isRussian; }
    /// The X display follows, if it has such a layout.
    void setIsRussian(bool russian);

    /// Presses and releases a key in the focused window. With a text, `key` may be 0.
    Q_INVOKABLE void sendKey(int key, const QString &text = {});

signals:
    void isKeyboardVisibleChanged();
    void isRussianChanged();

private:
    void readSetting();
    void followLayout();

    XKeyboard m_display;
    QString m_layout;
    support::Timer m_layoutTimer;
    bool m_isEnabled = false;
    bool m_isRussian = false;
    int m_requests = 0;
};

} // namespace qorvanta::ecs::gui
