// Valve's text key-values, the format of Steam's library list (libraryfolders.vdf) and
// of its app manifests (appmanifest_<id>.acf): a key, quoted or bare, followed by a
// value or by a block of further keys in braces; "//" starts a comment that runs to the
// end of the line, and a bare "[...]" after a key or value is a condition Steam's own
// files do not use and the reader passes over.
//
// The files come from anyone (the search reads each up to a bound), so the reader keeps
// only the values it was asked for (those no deeper than a given number of
// keys), and it never fails: where the text stops making sense (an unclosed quote, an
// opening brace where a key belongs, a key without a value), the reading ends and what
// was read before stays; a closing brace too many is passed over.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A value, with the keys that lead to it from the outermost block down to its own.
struct KeyValue
{
    QStringList keys;
    QString value;

    bool operator==(const KeyValue &) const = default;
};

// The deepest nesting the reader follows (a deeper block ends the reading). Steam's files
// hold a few kilobytes, four levels deep.
inline constexpr int KeyValuesMostDepth = 64;

// The text's values in the order they stand, those under more than `depth` keys left
// out. The text is UTF-8 (a byte order mark is passed over) and ends at its first NUL
// byte. In quoted texts \\, \", \n, \t and \r stand for the character; any other
// backslash is kept as it is.
QList<KeyValue> readKeyValues(const QByteArray &text, int depth);

// The first value whose keys are the path, compared without regard to case, as Steam
// compares them. Empty when there is none.
QString keyValue(const QList<KeyValue> &values, const QStringList &path);
