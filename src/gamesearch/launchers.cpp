#include "gamesearch/launchers.h"

#include "gamesearch/gamefinder.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

// The launchers' records are a few KiB each.
constexpr qint64 RecordLimit = qint64(SearchFileMiB) * 1024 * 1024;
// Lutris keeps one file per game: more than this many is no game library.
constexpr int MostGameConfigs = 4096;

QString joined(const QString &directory, const QString &name)
{
    return directory + QLatin1Char('/') + name;
}

QByteArray readRecord(const QString &path)
{
    const FileRead read = platform().readRegularFile(path, RecordLimit);
    return read.outcome == FileRead::Read ? read.bytes : QByteArray();
}

QJsonObject readJsonObject(const QString &path)
{
    return QJsonDocument::fromJson(readRecord(path)).object();
}

bool isDirectory(const QString &path)
{
    return QFileInfo(path).isDir();
}

// A usable directory a record names: absolute, cleaned; otherwise nothing.
QString recordedDirectory(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return {};
    return QDir::cleanPath(path);
}

// Heroic keeps a prefix made for Proton as the folder holding pfx/, and one made for
// Wine as the prefix itself.
QString heroicPrefix(const QString &recorded)
{
    const QString prefix = recordedDirectory(recorded);
    if (prefix.isEmpty())
        return {};
    const QString proton = joined(prefix, QStringLiteral("pfx"));
    return isDirectory(joined(proton, QStringLiteral("drive_c"))) ? proton : prefix;
}

// Heroic: gog_store/installed.json lists the GOG games it installed,
// {"installed": [{"appName": ..., "install_path": ..., "platform": ...}]}, and
// GamesConfig/<appName>.json holds each game's settings under its appName, the prefix
// as "winePrefix".
void heroicInstalls(const QString &config, QList<LauncherInstall> &found)
{
    const QJsonArray installed =
        readJsonObject(joined(config, QStringLiteral("gog_store/installed.json")))
            .value(QLatin1String("installed"))
            .toArray();
    for (const QJsonValue &entry : installed) {
        const QJsonObject game = entry.toObject();
        const QString directory =
            recordedDirectory(game.value(QLatin1String("install_path")).toString());
        const QString appName = game.value(QLatin1String("appName")).toString();
        if (directory.isEmpty())
            continue;
        QString prefix;
        // The appName names a file of GamesConfig: a plain name only.
        if (!appName.isEmpty() && !appName.contains(QLatin1Char('/')) &&
            !appName.startsWith(QLatin1Char('.')))
            prefix = heroicPrefix(
                readJsonObject(joined(config, QStringLiteral("GamesConfig/%1.json").arg(appName)))
                    .value(appName)
                    .toObject()
                    .value(QLatin1String("winePrefix"))
                    .toString());
        found.append({directory, prefix, Launcher::Heroic});
    }
}

// Lutris: one <slug>-<number>.yml per game, whose "game" section names the program
// ("exe"), the prefix ("prefix") and, when it differs from the program's folder, the
// working directory ("working_dir").
void lutrisInstalls(const QString &folder, QList<LauncherInstall> &found)
{
    const QStringList configs =
        QDir(folder).entryList({QStringLiteral("*.yml")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : configs.mid(0, MostGameConfigs)) {
        const auto values =
            readYamlScalars(readRecord(joined(folder, name)),
                            {QStringLiteral("game/exe"), QStringLiteral("game/prefix"),
                             QStringLiteral("game/working_dir")});
        QString exe;
        QString prefix;
        QString workingDirectory;
        for (const auto &[key, value] : values) {
            if (key == QLatin1String("game/exe"))
                exe = value;
            else if (key == QLatin1String("game/prefix"))
                prefix = value;
            else
                workingDirectory = value;
        }
        // A program named relative to the game's folder leaves the folder to Lutris's
        // database: only a recorded absolute place counts.
        QString directory = recordedDirectory(workingDirectory);
        if (directory.isEmpty() && QDir::isAbsolutePath(exe))
            directory = QFileInfo(QDir::cleanPath(exe)).path();
        if (!directory.isEmpty())
            found.append({directory, recordedDirectory(prefix), Launcher::Lutris});
    }
}

// minigalaxy: config.json's "install_dir" (by default ~/GOG Games) holds one folder
// per game; a Windows game's prefix is the folder prefix/ inside it.
void minigalaxyInstalls(const QString &config, const QString &home, QList<LauncherInstall> &found)
{
    if (!QFileInfo(config).isFile())
        return;
    QString installDir =
        recordedDirectory(readJsonObject(config).value(QLatin1String("install_dir")).toString());
    if (installDir.isEmpty())
        installDir = joined(home, QStringLiteral("GOG Games"));
    const QStringList games =
        QDir(installDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &game : games) {
        const QString directory = joined(installDir, game);
        const QString prefix = joined(directory, QStringLiteral("prefix"));
        if (isDirectory(joined(prefix, QStringLiteral("drive_c"))))
            found.append({directory, prefix, Launcher::Minigalaxy});
    }
}

// The Bottles: each bottle is a folder with bottle.yml, itself the prefix; a program
// outside the bottle that runs in it is listed under External_Programs, each with its
// "path".
QStringList bottlesIn(const QString &folder)
{
    QStringList bottles;
    for (const QString &name :
         QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString bottle = joined(folder, name);
        if (QFileInfo(joined(bottle, QStringLiteral("bottle.yml"))).isFile())
            bottles.append(bottle);
    }
    return bottles;
}

void bottlesInstalls(const QString &folder, QList<LauncherInstall> &found)
{
    for (const QString &bottle : bottlesIn(folder)) {
        const auto programs =
            readYamlScalars(readRecord(joined(bottle, QStringLiteral("bottle.yml"))),
                            {QStringLiteral("External_Programs/*/path")});
        for (const auto &[key, path] : programs) {
            Q_UNUSED(key);
            if (QDir::isAbsolutePath(path))
                found.append({QFileInfo(QDir::cleanPath(path)).path(), bottle, Launcher::Bottles});
        }
    }
}

// --- The small YAML reader ---

int indentOf(const QByteArray &line)
{
    int n = 0;
    while (n < line.size() && line.at(n) == ' ')
        ++n;
    return n;
}

// The key of a "key: value" line and where its value starts, or an empty key.
std::pair<QString, qsizetype> splitKey(const QByteArray &content)
{
    qsizetype colon = -1;
    QByteArray key;
    if (content.startsWith('"') || content.startsWith('\'')) {
        const qsizetype end = content.indexOf(content.at(0), 1);
        if (end < 0 || end + 1 >= content.size() || content.at(end + 1) != ':')
            return {};
        key = content.mid(1, end - 1);
        colon = end + 1;
    } else {
        for (qsizetype i = 0; i < content.size(); ++i) {
            if (content.at(i) == ':' && (i + 1 == content.size() || content.at(i + 1) == ' ')) {
                colon = i;
                break;
            }
        }
        if (colon <= 0)
            return {};
        key = content.left(colon).trimmed();
    }
    if (colon + 1 < content.size() && content.at(colon + 1) != ' ')
        return {};
    return {QString::fromUtf8(key), colon + 1};
}

// A double-quoted scalar's text, or nothing when it holds an escape not read here.
std::optional<QString> unescapeDoubleQuoted(const QByteArray &inner)
{
    QByteArray text;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const char c = inner.at(i);
        if (c != '\\') {
            text += c;
            continue;
        }
        if (++i >= inner.size())
            return std::nullopt;
        switch (inner.at(i)) {
        case '\\':
            text += '\\';
            break;
        case '"':
            text += '"';
            break;
        case '/':
            text += '/';
            break;
        case 't':
            text += '\t';
            break;
        case 'n':
            text += '\n';
            break;
        case ' ':
            text += ' ';
            break;
        default:
            return std::nullopt;
        }
    }
    return QString::fromUtf8(text);
}

// A scalar written on one line or folded over several (continuation lines joined by one
// blank), or nothing when it is no scalar this reader takes.
std::optional<QString> scalar(const QByteArray &written)
{
    const QByteArray value = written.trimmed();
    if (value.isEmpty())
        return std::nullopt;
    const char first = value.at(0);
    if (first == '"') {
        if (value.size() < 2 || !value.endsWith('"'))
            return std::nullopt;
        return unescapeDoubleQuoted(value.mid(1, value.size() - 2));
    }
    if (first == '\'') {
        if (value.size() < 2 || !value.endsWith('\''))
            return std::nullopt;
        return QString::fromUtf8(value.mid(1, value.size() - 2).replace("''", "'"));
    }
    if (QByteArrayView("[{|>&*!%@`-").contains(first) &&
        !(first == '-' && value.size() > 1 && value.at(1) != ' '))
        return std::nullopt;
    const qsizetype comment = value.indexOf(" #");
    return QString::fromUtf8(comment < 0 ? value : value.left(comment).trimmed());
}

bool matches(const QStringList &path, const QString &pattern)
{
    const QStringList parts = pattern.split(QLatin1Char('/'));
    if (parts.size() != path.size())
        return false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts.at(i) != QLatin1String("*") && parts.at(i) != path.at(i))
            return false;
    }
    return true;
}

} // namespace

QList<std::pair<QString, QString>> readYamlScalars(const QByteArray &yaml,
                                                   const QStringList &keyPaths)
{
    QList<std::pair<QString, QString>> found;
    QList<std::pair<int, QString>> open; // the mapping keys the line is below
    const QList<QByteArray> lines = yaml.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray line = lines.at(n);
        if (line.endsWith('\r'))
            line.chop(1);
        const int indent = indentOf(line);
        const QByteArray content = line.mid(indent);
        if (content.isEmpty() || content.startsWith('#') || content.startsWith("---") ||
            content.startsWith("..."))
            continue;
        while (!open.isEmpty() && open.last().first >= indent)
            open.removeLast();
        const auto [key, valueAt] = splitKey(content);
        // A sequence, a tab or anything else that is not "key: value" ends nothing
        // below it being read as this mapping's.
        if (key.isEmpty() || content.startsWith('-') || line.contains('\t')) {
            open.append({indent, QString()});
            continue;
        }
        QByteArray written = content.mid(valueAt);
        // Lines indented deeper than the key continue its value (a long text folded).
        while (n + 1 < lines.size()) {
            const QByteArray next = lines.at(n + 1).trimmed();
            if (next.isEmpty() || indentOf(lines.at(n + 1)) <= indent)
                break;
            if (written.trimmed().isEmpty())
                break; // a nested mapping, read line by line
            written += ' ' + next;
            ++n;
        }
        if (written.trimmed().isEmpty()) {
            open.append({indent, key});
            continue;
        }
        QStringList path;
        for (const auto &[level, name] : std::as_const(open))
            path.append(name);
        path.append(key);
        if (path.contains(QString()))
            continue;
        const std::optional<QString> value = scalar(written);
        if (!value)
            continue;
        for (const QString &pattern : keyPaths) {
            if (matches(path, pattern)) {
                found.append({path.join(QLatin1Char('/')), *value});
                break;
            }
        }
    }
    return found;
}

LauncherPlaces launcherPlaces(const QString &home, const QString &configHome,
                              const QString &dataHome)
{
    const QString config =
        configHome.isEmpty() ? joined(home, QStringLiteral(".config")) : configHome;
    const QString data =
        dataHome.isEmpty() ? joined(home, QStringLiteral(".local/share")) : dataHome;
    const auto flatpak = [&](const char *app, const char *rest) {
        return joined(
            home, QStringLiteral(".var/app/%1/%2").arg(QLatin1String(app), QLatin1String(rest)));
    };
    LauncherPlaces places;
    places.home = home;
    places.heroicConfigs = {joined(config, QStringLiteral("heroic")),
                            flatpak("com.heroicgameslauncher.hgl", "config/heroic")};
    // Lutris kept its game configs in its config folder, and keeps them in its data
    // folder since.
    places.lutrisGames = {joined(config, QStringLiteral("lutris/games")),
                          joined(data, QStringLiteral("lutris/games")),
                          flatpak("net.lutris.Lutris", "config/lutris/games"),
                          flatpak("net.lutris.Lutris", "data/lutris/games")};
    places.minigalaxyConfigs = {
        joined(config, QStringLiteral("minigalaxy/config.json")),
        flatpak("io.github.sharkwouter.Minigalaxy", "config/minigalaxy/config.json")};
    places.bottles = {joined(data, QStringLiteral("bottles/bottles")),
                      flatpak("com.usebottles.bottles", "data/bottles/bottles")};
    return places;
}

QList<LauncherInstall> launcherInstalls(const LauncherPlaces &places)
{
    QList<LauncherInstall> found;
    for (const QString &config : places.heroicConfigs)
        heroicInstalls(config, found);
    for (const QString &folder : places.lutrisGames)
        lutrisInstalls(folder, found);
    for (const QString &config : places.minigalaxyConfigs)
        minigalaxyInstalls(config, places.home, found);
    for (const QString &folder : places.bottles)
        bottlesInstalls(folder, found);
    return found;
}

QStringList launcherPrefixes(const LauncherPlaces &places)
{
    QStringList prefixes;
    for (const QString &folder : places.bottles)
        prefixes += bottlesIn(folder);
    for (const LauncherInstall &install : launcherInstalls(places)) {
        if (!install.winePrefix.isEmpty() &&
            isDirectory(joined(install.winePrefix, QStringLiteral("drive_c"))))
            prefixes.append(install.winePrefix);
    }
    prefixes.removeDuplicates();
    return prefixes;
}

QString steamCompatPrefix(const QString &gameDirectory)
{
    // <library>/steamapps/common/<folder>, SteamApps in older libraries.
    const QString clean = QDir::cleanPath(gameDirectory);
    const QStringList parts = clean.split(QLatin1Char('/'));
    if (parts.size() < 4 ||
        parts.at(parts.size() - 2).compare(QLatin1String("common"), Qt::CaseInsensitive) != 0 ||
        parts.at(parts.size() - 3).compare(QLatin1String("steamapps"), Qt::CaseInsensitive) != 0)
        return {};
    const QString steamapps = parts.mid(0, parts.size() - 2).join(QLatin1Char('/'));
    const QString prefix =
        joined(steamapps, QStringLiteral("compatdata/%1/pfx").arg(QuakeIISteamAppId));
    return isDirectory(prefix) ? prefix : QString();
}

QString launcherName(Launcher launcher)
{
    switch (launcher) {
    case Launcher::Heroic:
        return QStringLiteral("Heroic");
    case Launcher::Lutris:
        return QStringLiteral("Lutris");
    case Launcher::Minigalaxy:
        return QStringLiteral("minigalaxy");
    case Launcher::Bottles:
        return QStringLiteral("Bottles");
    case Launcher::Steam:
        return QStringLiteral("Steam");
    }
    return {};
}
