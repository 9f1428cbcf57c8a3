// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class VirtualKeyboardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isKeyboardVisible MEMBER m_isKeyboardVisible NOTIFY isKeyboardVisibleChanged)

public:
    explicit VirtualKeyboardModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}

signals:
    void isKeyboardVisibleChanged();

private:
    bool m_isKeyboardVisible = false;

public:
    void setIsKeyboardVisible(bool) {}
};

} // namespace qorvanta::ecs::gui
