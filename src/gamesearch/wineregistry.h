// Wine's registry files, the text form a Wine prefix keeps its registry in: system.reg
// for HKEY_LOCAL_MACHINE, user.reg for the user's HKEY_CURRENT_USER. The first line is
// "WINE REGISTRY Version 2"; then each key stands in brackets, its path relative to the
// file's root, followed by its values, one a line: "name"=value, or @=value for the
// key's default. Texts are quoted, "\\" escaping a backslash, a quote, a control
// character (\n, \t, ...), a character by its code (\x followed by up to four hex digits,
// or up to three octal ones); a key's name is escaped alike and ends at its closing
// bracket. String values are "..." or str:"...", str(2):"..." (to be expanded) and
// str(7):"..." (several); other kinds (dword:, hex:, hex(n):, whose lines may continue
// with a backslash) hold no text and are passed over, as are comments (# and ;).
//
// The files come from anyone: the reader keeps only string values of the keys asked for,
// and never fails. A text without the first line holds nothing; a key or value that does
// not parse is passed over, and values after a key that does not parse belong to no key.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct RegistryValue
{
    QString key;  // the key's path relative to the file's root, e.g. Software\Valve\Steam
    QString name; // the value's name, empty for the key's default
    QString text;

    bool operator==(const RegistryValue &) const = default;
};

// The largest registry file read, in MiB: a prefix's system.reg holds a few MiB.
inline constexpr int WineRegistryMiB = 64;

// The string values of the keys at or below the paths in `under`, compared without
// regard to case as the registry compares them, in the order they stand.
QList<RegistryValue> readWineRegistry(const QByteArray &text, const QStringList &under);
