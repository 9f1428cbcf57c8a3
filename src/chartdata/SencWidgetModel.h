// SKELETON
#pragma once

#include "chartdata/SencUpdateListModel.h"
#include <QObject>

namespace qorvanta::ecs::gui {

class SencWidgetModel : public QObject
{
    Q_OBJECT

public:
    explicit SencWidgetModel(QObject *parent = nullptr) : QObject(parent) {}
    void initialize() {}
    QObject *GetSACertsModel() { return {}; }
    QObject *GetSencTreeModel() { return {}; }
    QObject *GetJournalTable() { return {}; }
    SencUpdateListModel *GetSencUpdateListModel() { return {}; }
};

} // namespace qorvanta::ecs::gui
