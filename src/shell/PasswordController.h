#pragma once

#include <QObject>

namespace qorvanta::ecs::gui {

/// Checks and changes the operator password, of which only a digest is kept, in a file of the host's password
/// directory. GUI thread.
class PasswordController : public QObject
{
    Q_OBJECT

public:
    /// What `passwordCheck` returns.
    enum CheckResult { Unavailable = -1, Wrong = 0, Right = 1 };

    explicit PasswordController(QObject *parent = nullptr) : QObject(parent) {}

public slots:
    /// A missing file is first created with the host's default password.
    int passwordCheck(const QString &hashFile, const QString &passValue);
    /// After a failure the old password still holds.
    bool passwordChange(const QString &hashFile, const QString &passValue);
};

} // namespace qorvanta::ecs::gui
