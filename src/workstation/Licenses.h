// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

class Licenses : public QObject
{
    Q_OBJECT

public:
    explicit Licenses(QObject *parent = nullptr) : QObject(parent) {}
    bool loadLicenses(const QString &) { return true; }
};

} // namespace qorvanta::ecs::gui
