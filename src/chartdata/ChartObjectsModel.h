// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

// A QObject with its own meta-object, and no data or signals of its own.
class ChartObjectsModel : public QObject
{
    Q_OBJECT

public:
    explicit ChartObjectsModel(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
