#pragma once

#include "platform/support/Timer.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <vector>

namespace qorvanta::ecs::gui {

/// The notices over the chart: timed ones, of which the newest is shown, and permanent ones, filed by key. GUI thread.
class MessagesModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList permanentMessagesList READ permanentMessagesList WRITE setPermanentMessagesList NOTIFY
                   permanentMessagesListChanged)
    /// While something covers the screen, such as the user agreement, no timed message ages: each is shown as long as
    /// it would have been once the screen is free.
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY heldChanged)

public:
    explicit MessagesModel(QObject *parent = nullptr);

    QStringList permanentMessagesList() const { return m_permanentMessagesList; }
    void setPermanentMessagesList(const QStringList &list);
    bool held() const { return m_held; }
    void setHeld(bool held);

    /// The timed message now shown; empty when there is none.
    Q_INVOKABLE QString currentMessage() const;

public slots:
    /// A message with a negative lifetime stays until it is closed.
    void addMessage(const QString &message, int live_time_seconds);
    void addMessage(const QString &message);
    void removeNewestMessage();
    void addPermanentMessage(const QString &key, const QString &message);
    void removePermanentMessage(const QString &key);

signals:
    /// An empty text means that no timed message is left.
    void showMessage(QString message);
    void messageTimeChanged(int sec);
    void permanentMessagesListChanged();
    void heldChanged();

private:
    struct ShowingMessage {
        QString text;
        quint64 startTick;
        int lifetimeS;
    };

    void tick();
    void publishAfterRemoval();

    std::vector<ShowingMessage> m_timed;
    quint64 m_ticks = 0;
    bool m_held = false;
    support::Timer m_timer;
    QMap<QString, QString> m_permanent;
    QStringList m_permanentMessagesList;
};

} // namespace qorvanta::ecs::gui
