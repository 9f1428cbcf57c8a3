#pragma once

#include "platform/support/Timer.h"

#include <QObject>

namespace qorvanta::ecs::gui {

/// The local date and time as texts, the way out of the program, and the length of a mile on screen. GUI thread.
class CommonModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY timeChanged)

public:
    explicit CommonModel(QObject *parent = nullptr);

    void initialize();

    QString date() const { return m_date; }
    void setDate(const QString &date);
    QString time() const { return m_time; }
    void setTime(const QString &time);

    /// The chosen date pattern, in Qt's syntax.
    Q_INVOKABLE QString getDateFormat() const;
    /// A name that came from outside, such as a file's on a removable medium, as it is shown.
    Q_INVOKABLE QString shownName(const QString &name) const;

public slots:
    /// Asks the host to end the program; the code is an ExitCode.
    void exitApp(int exitCode);
    /// 0 when it is not known.
    double getOneNmInPixels(const QString &sceneName) const;

signals:
    void dateChanged();
    void timeChanged();

private:
    void refresh();

    int m_dateFormat = 0;
    QString m_date;
    QString m_time;
    support::Timer m_refreshTimer;
};

} // namespace qorvanta::ecs::gui
