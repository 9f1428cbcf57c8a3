#include "workstation/keyboard/VirtualKeyboardModel.h"

#include "platform/support/Notify.h"
#include "settings/Settings.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

namespace qorvanta::ecs::gui {
namespace {

using settings::EcsSettings;

constexpr int kLayoutPollMs = 200;

} // namespace

VirtualKeyboardModel::VirtualKeyboardModel(QObject *parent) : QObject(parent)
{
    connect(&m_layoutTimer, &support::Timer::timeout, this, &VirtualKeyboardModel::followLayout);
}

void VirtualKeyboardModel::initialize()
{
    settings::watch({EcsSettings::SYSTEM_VIRTUALKBD}, this, [this] { readSetting(); });
    readSetting();
}

void VirtualKeyboardModel::setIsKeyboardVisible(bool requested)
{
    if (!m_isEnabled)
        return;
    followLayout();
    if (std::ranges::count(m_supportedSymbols, m_layout.toStdString()) == 0)
        return;
    m_requests = qMax(0, m_requests + (requested ? 1 : -1));
    emit isKeyboardVisibleChanged();
}

void VirtualKeyboardModel::setIsRussian(bool russian)
{
    m_display.activate(russian ? "ru" : "us");
    m_layout = m_display.activeLayout();
    support::setAndNotify(this, m_isRussian, russian, &VirtualKeyboardModel::isRussianChanged);
}

void VirtualKeyboardModel::sendKey(int key, const QString &text)
{
    if (key == 0 && !text.isEmpty())
        key = text.front().toUpper().unicode();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (QWindow *window = QGuiApplication::focusWindow()) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(window, &event);
        }
    }
}

void VirtualKeyboardModel::readSetting()
{
    m_isEnabled = settings::get(EcsSettings::SYSTEM_VIRTUALKBD).toBool();
    if (m_isEnabled) {
        m_layoutTimer.start(kLayoutPollMs);
    } else {
        m_layoutTimer.stop();
        support::setAndNotify(this, m_requests, 0, &VirtualKeyboardModel::isKeyboardVisibleChanged);
    }
}

void VirtualKeyboardModel::followLayout()
{
    const QString layout = m_display.activeLayout();
    if (std::exchange(m_layout, layout) != layout)
        support::setAndNotify(this, m_isRussian, layout == "ru", &VirtualKeyboardModel::isRussianChanged);
}

} // namespace qorvanta::ecs::gui
