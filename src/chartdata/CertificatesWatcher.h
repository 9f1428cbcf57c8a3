// SKELETON
#pragma once

#include <QObject>

namespace qorvanta::ecs {

class CertificatesWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CertificatesWatcher(QObject *parent = nullptr) : QObject(parent) {}
    void updateCertificates() {}
};

} // namespace qorvanta::ecs
