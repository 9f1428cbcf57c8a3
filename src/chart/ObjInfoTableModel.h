// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

// A QObject without state of its own, the table type that ObjInfoTreeModel::initialize takes.
class ObjInfoTableModel : public QObject
{
    Q_OBJECT

public:
    explicit ObjInfoTableModel(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
