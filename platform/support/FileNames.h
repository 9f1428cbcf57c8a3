#pragma once

#include <QString>

namespace support {

/// In characters: four bytes of UTF-8 each still fit the 255 bytes of a file name, with room for a suffix.
inline constexpr int kLongestFileName = 60;

/// A file name made from text that came from outside, such as a route's name. Characters that would make the name
/// read otherwise than it is (bidirectional controls and other format characters, control characters, line and
/// paragraph separators) are dropped; those that a folder or a removable medium takes as its own, and a leading dot,
/// become "_". Trimmed, and at most `longest` characters; `fallback` when nothing is left. Any thread.
QString fileNameOf(const QString &text, const QString &fallback, int longest = kLongestFileName);

/// Whether the text, taken from outside, can stand as one name in a folder as it is: not empty, not "." or "..", and
/// without a folder separator or a character that fileNameOf drops. Joined to a folder's path, such a name can only
/// name something inside it. Any thread.
bool isPlainFileName(const QString &text);

/// A name that came from outside, such as a route's, a dataset's or a file's, as it is shown: without the characters
/// that fileNameOf drops, so that it reads on screen in the order in which it is stored; a line or paragraph break, or
/// a tab, becomes a blank. Any thread.
QString shownNameOf(const QString &text);

/// Whether the text, taken from a stored path, names one entry of a folder, whatever characters it holds: not empty,
/// not
/// "." or "..", and without a slash or a NUL. Joined to a folder's path, it can only name something inside it. Any
/// thread.
bool isPathStep(const QString &text);

/// At most `longest` characters of the text, never splitting one of them in two. Any thread.
QString leftCharacters(const QString &text, int longest);

} // namespace support
