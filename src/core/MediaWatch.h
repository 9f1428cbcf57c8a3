#pragma once

#include "platform/support/Timer.h"

#include <QStringList>

namespace qorvanta::ecs {

/// Tells when removable media come and go, while anyone follows them: pages that list what the media hold look again
/// without being asked. GUI thread.
class MediaWatch : public QObject
{
    Q_OBJECT

public:
    static constexpr int kLookIntervalMs = 1000;

    explicit MediaWatch(QObject *parent = nullptr);

    /// Calls of true and false are counted, so that each follower may stop on its own. Nothing is looked at while
    /// nobody follows.
    void follow(bool following);
    /// The media now connected are those that a page has looked at; only a change from them is told.
    void takeAsSeen();

signals:
    void mediaChanged();

private:
    void look();

    support::Timer m_timer;
    QStringList m_media;
    int m_followers = 0;
};

} // namespace qorvanta::ecs
