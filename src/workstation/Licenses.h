#pragma once

#include <QFileInfo>
#include <QObject>
#include <QStringList>

namespace qorvanta::ecs::gui {

/// The legal texts that are installed with the workstation. GUI thread.
class Licenses : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList titles READ titles NOTIFY loaded)

public:
    explicit Licenses(QObject *parent = nullptr) : QObject(parent) {}

    /// Lists the files of the folder by name. False, leaving no texts, when it cannot be read.
    bool loadLicenses(const QString &folder);
    QStringList titles() const;
    /// Empty when there is no such text.
    Q_INVOKABLE QString text(int index) const;

signals:
    /// Also when there are no texts.
    void loaded();

private:
    QFileInfoList m_files;
};

} // namespace qorvanta::ecs::gui
