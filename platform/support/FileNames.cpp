/*
 * Turns outside text into names to store or to show, and checks names that are to be used
 * unchanged. Cleaning and cutting work on whole code points, not UTF-16 units, so that no
 * character is split. One test for invisible characters serves both cleaners and the strict check.
 */
#include "platform/support/FileNames.h"

#include <QVector>

#include <algorithm>

namespace support {
namespace {

bool isInvisible(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

bool isReserved(char32_t character)
{
    // The range test comes first: cast to char, U+013A would pass for a colon.
    return character < 0x80 && QByteArrayLiteral(R"(/\:*?"<>|)").contains(char(character));
}

} // namespace

QString fileNameOf(const QString &text, const QString &fallback, int longest)
{
    QVector<uint> kept;
    for (const uint character : text.toUcs4()) {
        if (!isInvisible(character))
            kept.push_back(isReserved(character) ? uint('_') : character);
    }
    QString name = QString::fromUcs4(kept.constData(), kept.size()).trimmed();
    // Trimmed before this, so that blanks cannot hide a leading dot.
    if (name.startsWith('.'))
        name[0] = '_';
    name = leftCharacters(name, longest).trimmed();
    return name.isEmpty() ? fallback : name;
}

QString shownNameOf(const QString &text)
{
    QVector<uint> kept;
    for (const uint character : text.toUcs4()) {
        // Tested first, since tabs and line breaks count as invisible too.
        if (QChar::isSpace(character))
            kept.push_back(uint(' '));
        else if (!isInvisible(character))
            kept.push_back(character);
    }
    return QString::fromUcs4(kept.constData(), kept.size());
}

bool isPlainFileName(const QString &text)
{
    if (text.isEmpty() || text == "." || text == ".." || text.contains('/') || text.contains('\\'))
        return false;
    const QVector<uint> characters = text.toUcs4();
    return std::none_of(characters.begin(), characters.end(), isInvisible);
}

bool isPathStep(const QString &text)
{
    return !text.isEmpty() && text != "." && text != ".." && !text.contains('/') && !text.contains(QChar(0));
}

QString leftCharacters(const QString &text, int longest)
{
    // UTF-16 units are never fewer than characters, so short text needs no conversion.
    if (text.size() <= longest)
        return text;
    const QVector<uint> characters = text.toUcs4();
    return QString::fromUcs4(characters.constData(), std::min<int>(longest, characters.size()));
}

} // namespace support
