// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

// Offers a null ENC model and a widget mode that stays 0, which is why the property can be
// CONSTANT and needs no notify signal.
class RoutesListModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int widgetMode READ widgetMode CONSTANT)

public:
    explicit RoutesListModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    QObject *getEncsModel() { return {}; }

public:
    int widgetMode() const { return 0; }
};

} // namespace qorvanta::ecs::gui
