#include "settings/ReadableMembers.h"

#include <QJsonDocument>

namespace qorvanta::ecs::settings {
namespace {

/// Positions in the text; -1 where it ends before the thing looked for does.
constexpr int kCut = -1;

int skipBlanks(const QByteArray &text, int at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
        ++at;
    return at;
}

/// Just past the string that begins at `at`.
int endOfString(const QByteArray &text, int at)
{
    for (int next = at + 1; next < text.size(); ++next) {
        if (text[next] == '\\')
            ++next;
        else if (text[next] == '"')
            return next + 1;
    }
    return kCut;
}

/// Just past the value that begins at `at`, as far as its brackets and quotes tell; the JSON reader checks the rest.
int endOfValue(const QByteArray &text, int at)
{
    if (at >= text.size())
        return kCut;
    if (text[at] == '"')
        return endOfString(text, at);
    if (text[at] == '{' || text[at] == '[') {
        int depth = 0;
        for (int next = at; next < text.size(); ++next) {
            const char c = text[next];
            if (c == '"') {
                next = endOfString(text, next);
                if (next == kCut)
                    return kCut;
                --next;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return next + 1;
            }
        }
        return kCut;
    }
    int next = at;
    while (next < text.size() && !QByteArrayLiteral(",}] \t\r\n").contains(text[next]))
        ++next;
    return next == at || next == text.size() ? kCut : next;
}

} // namespace

QJsonObject readableMembersOf(const QByteArray &text)
{
    if (const QJsonDocument whole = QJsonDocument::fromJson(text); whole.isObject())
        return whole.object();

    QJsonObject members;
    int at = skipBlanks(text, 0);
    if (at >= text.size() || text[at] != '{')
        return members;
    for (at = skipBlanks(text, at + 1); at < text.size() && text[at] == '"'; at = skipBlanks(text, at + 1)) {
        const int nameEnd = endOfString(text, at);
        const int colon = nameEnd == kCut ? kCut : skipBlanks(text, nameEnd);
        if (colon == kCut || colon >= text.size() || text[colon] != ':')
            break;
        const int valueEnd = endOfValue(text, skipBlanks(text, colon + 1));
        if (valueEnd == kCut)
            break;
        // The JSON reader, not this scan, says whether the member is one.
        const QJsonDocument member = QJsonDocument::fromJson('{' + text.mid(at, valueEnd - at) + '}');
        if (!member.isObject() || member.object().size() != 1)
            break;
        members.insert(member.object().begin().key(), member.object().begin().value());
        at = skipBlanks(text, valueEnd);
        if (at >= text.size() || text[at] != ',')
            break;
    }
    return members;
}

} // namespace qorvanta::ecs::settings
