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

public:
    enum RadialMenuButtons {
        ViewingState = 1,
        ERBLState = 4,
        ZoomToolState,
        ObjectinspectorState,
        LoupeToolState,
        UserMarkerState,
        POIState = 10,
        ARPAState = 14
    };
    Q_ENUM(RadialMenuButtons)

signals:
    void openRadialMenu(QPointF pos);
    void closeRadialMenu();
    void showObjectSelectionMenu(QPointF pos, QStringList objects);
    void closeObjectSelectionMenu();
    void showCustomButton(QPointF pos, QString text);
    void hideCustomButton();
    void cursorGeoPositionChanged(QVariant c, double b, double d);
    void showPoiEditWidget(QPointF pos, int number);
    void increaseSceneScale(QString scene);
    void decreaseSceneScale(QString scene);
};

} // namespace qorvanta::ecs::gui
