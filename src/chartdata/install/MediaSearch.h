#pragma once

#include <QCoreApplication>
#include <QFileInfo>

#include <functional>

namespace qorvanta::ecs::gui {

/// One walk over removable media for things to install. It blocks, and reports on the thread that runs it.
class MediaSearch
{
    Q_DECLARE_TR_FUNCTIONS(qorvanta::ecs::gui::SencWidgetModel)

public:
    MediaSearch(QStringList roots, std::function<bool()> isActive, std::function<void(const QString &)> report);

    /// Reports folders and archives with charts as "path,kind,encryption".
    void findChartSources() const;
    /// Reports the files, and the entries of archives, whose name contains the text.
    void findFilesNamed(const QString &part) const;

private:
    void walk(const std::function<void(const QFileInfo &)> &visit) const;
    static QString kindText(int kind);

    QStringList m_roots;
    std::function<bool()> m_isActive;
    std::function<void(const QString &)> m_report;
};

} // namespace qorvanta::ecs::gui
