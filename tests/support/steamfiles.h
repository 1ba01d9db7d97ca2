// Steam's files as Steam writes them, for the tests and benchmarks of the search for
// installed games: a library list (steamapps/libraryfolders.vdf) and app manifests
// (steamapps/appmanifest_<id>.acf), and Quake II installed in a library.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace steamfiles {

// A text in key-values' quotes: backslashes and quotes escaped, as Steam writes paths.
inline QByteArray quoted(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace("\\", "\\\\").replace("\"", "\\\"");
    return '"' + bytes + '"';
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// steamapps/libraryfolders.vdf of a Steam installation in today's form, one entry per
// library with its path and a few of its apps.
inline bool writeLibraryList(const QString &steamRoot, const QStringList &libraries)
{
    QByteArray text = "\"libraryfolders\"\n{\n";
    for (qsizetype i = 0; i < libraries.size(); ++i) {
        text += "\t\"" + QByteArray::number(i) + "\"\n\t{\n";
        text += "\t\t\"path\"\t\t" + quoted(libraries.at(i)) + "\n";
        text += "\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"4181713371352385071\"\n";
        text += "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"447714880\"\n\t\t}\n\t}\n";
    }
    text += "}\n";
    return write(steamRoot + QStringLiteral("/steamapps/libraryfolders.vdf"), text);
}

// An app manifest as Steam writes it for an installed app.
inline bool writeManifest(const QString &library, int appId, const QString &name,
                          const QString &installdir)
{
    const QByteArray text = "\"AppState\"\n{\n\t\"appid\"\t\t\"" + QByteArray::number(appId) +
                            "\"\n\t\"Universe\"\t\t\"1\"\n\t\"name\"\t\t" + quoted(name) +
                            "\n\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t" +
                            quoted(installdir) +
                            "\n\t\"SizeOnDisk\"\t\t\"395847392\"\n\t\"UserConfig\"\n\t{\n"
                            "\t\t\"language\"\t\t\"english\"\n\t}\n}\n";
    return write(library + QStringLiteral("/steamapps/appmanifest_%1.acf").arg(appId), text);
}

// Quake II's manifest (app 2320) in the library; gives the game's directory, which the
// caller fills.
inline QString installQuakeII(const QString &library,
                              const QString &installdir = QStringLiteral("Quake 2"))
{
    if (!writeManifest(library, 2320, QStringLiteral("Quake II"), installdir))
        return {};
    const QString game = library + QStringLiteral("/steamapps/common/") + installdir;
    QDir().mkpath(game + QStringLiteral("/baseq2"));
    return game;
}

} // namespace steamfiles

#ifdef Q_OS_WIN
#include <QSettings>
#include <QVariant>

namespace steamfiles {

// Points the registry's Steam folder for the current user (SteamPath, as Steam writes
// it: forward slashes) at a Steam installation of the test's own, and puts back what
// was there when it goes.
class SteamPathInRegistry
{
public:
    explicit SteamPathInRegistry(const QString &steamRoot)
    {
        QSettings key(Key, QSettings::NativeFormat);
        m_before = key.value(QStringLiteral("SteamPath"));
        key.setValue(QStringLiteral("SteamPath"), QDir::fromNativeSeparators(steamRoot));
    }
    ~SteamPathInRegistry()
    {
        QSettings key(Key, QSettings::NativeFormat);
        if (m_before.isValid())
            key.setValue(QStringLiteral("SteamPath"), m_before);
        else
            key.remove(QStringLiteral("SteamPath"));
    }
    SteamPathInRegistry(const SteamPathInRegistry &) = delete;
    SteamPathInRegistry &operator=(const SteamPathInRegistry &) = delete;

private:
    static inline const QString Key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam");
    QVariant m_before;
};

} // namespace steamfiles
#endif
