// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class WindQmlModel : public QObject
{
    Q_OBJECT

public:
    explicit WindQmlModel(QObject *parent = nullptr) : QObject(parent) {}
    // Needs no instance, so it can run before any object is built.
    static void registerQml() {}
};

} // namespace qorvanta::ecs::gui
