// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class DocsModel : public QObject
{
    Q_OBJECT

public:
    explicit DocsModel(QObject *parent = nullptr) : QObject(parent) {}
};

} // namespace qorvanta::ecs::gui
