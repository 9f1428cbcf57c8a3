// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class WindPaintedItem : public QObject
{
    Q_OBJECT

public:
    explicit WindPaintedItem(QObject *parent = nullptr) : QObject(parent) {}
    // Static, so it can be called before any object of the class exists.
    static void registerQml() {}
};

} // namespace qorvanta::ecs::gui
