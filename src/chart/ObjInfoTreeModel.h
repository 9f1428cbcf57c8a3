// SKELETON
#pragma once

#include "chart/ObjInfoTableModel.h"
#include "platform/engine/ObjectInspectorInfo.h"
#include <QObject>

namespace qorvanta::ecs::gui {

// Accepts inspector information and a table model without keeping either; QML can call
// clearHighlight, and openObjectInfo is declared for listeners to connect to.
class ObjInfoTreeModel : public QObject
{
    Q_OBJECT

public:
    explicit ObjInfoTreeModel(QObject *parent = nullptr) : QObject(parent) {}
    void setObjectInfo(const ObjectInspectorInfo &) {}
    void initialize(ObjInfoTableModel *) {}

public:
    Q_INVOKABLE void clearHighlight() {}

signals:
    void openObjectInfo();
};

} // namespace qorvanta::ecs::gui
