/*
 * Reads the built-in guide once, on construction, cuts it into chapters at its second-level
 * headings and serves them as table rows with a title and a text.
 */
#include "preferences/DocsModel.h"

#include "platform/support/AtomicFile.h"

namespace qorvanta::ecs::gui {
namespace {

constexpr const char *kGuidePath = ":/docs/operator-guide.md";
constexpr const char *kChapterMark = "\n## ";

const Column<GuideChapter> kColumns[] = {
    {"titleRole", QT_TR_NOOP("Chapter"), [](const GuideChapter &chapter) { return chapter.title; }},
    {"textRole", QT_TR_NOOP("Text"), [](const GuideChapter &chapter) { return chapter.markdown; }},
};

/// What stands before the first chapter is for those who read the file itself.
std::vector<GuideChapter> chaptersOf(const QString &guide)
{
    std::vector<GuideChapter> chapters;
    // The mark ends in a space, so deeper headings stay in the text. "Intro\n## A\nBody" gives one
    // chapter, titled "A" with the text "Body".
    for (const QString &text : guide.split(kChapterMark).mid(1))
        chapters.push_back({text.section('\n', 0, 0), text.section('\n', 1).trimmed()});
    return chapters;
}

} // namespace

DocsModel::DocsModel(QObject *parent) : TableModel(kColumns, parent)
{
    // A guide that cannot be read counts as empty and gives no rows.
    setRows(chaptersOf(QString::fromUtf8(support::readFile(kGuidePath).value_or(QByteArray()))));
}

} // namespace qorvanta::ecs::gui
