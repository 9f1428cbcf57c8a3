// SKELETON
#pragma once

#include "chart/ObjInfoTableModel.h"
#include <QObject>

namespace qorvanta::ecs::gui {

class ObjInfoTreeModel : public QObject
{
    Q_OBJECT

public:
    explicit ObjInfoTreeModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize(ObjInfoTableModel *) {}
};

} // namespace qorvanta::ecs::gui
