// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class SencUpdateListModel : public QObject
{
    Q_OBJECT

public:
    explicit SencUpdateListModel(QObject *parent = nullptr) : QObject(parent) {}
    QObject *getUpdateRecordsModel() { return {}; }
};

} // namespace qorvanta::ecs::gui
