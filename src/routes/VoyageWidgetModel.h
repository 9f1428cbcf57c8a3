// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

// Adds only a parent and an initialize call without effect to QObject.
class VoyageWidgetModel : public QObject
{
    Q_OBJECT

public:
    explicit VoyageWidgetModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
};

} // namespace qorvanta::ecs::gui
