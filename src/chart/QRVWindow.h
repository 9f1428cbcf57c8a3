// SKELETON
#pragma once

#include <QQuickWindow>

namespace qorvanta::ecs::gui {

class QRVWindow : public QQuickWindow
{
    Q_OBJECT

public:
    QRVWindow();
    Q_INVOKABLE void activateState(int) {}
};

} // namespace qorvanta::ecs::gui
