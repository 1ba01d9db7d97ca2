#include "main/maplist.h"

#include "app/runbolterror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

RunboltError unreadableMapDirectory(const QString &directory, int code)
{
    return RunboltError(
        QCoreApplication::translate("Maps", "Cannot read the map directory %1: %2")
            .arg(QDir::toNativeSeparators(directory), QString::fromLocal8Bit(std::strerror(code))));
}

} // namespace

const QStringList &builtInMaps()
{
    static const QStringList maps{
        QStringLiteral("q2dm1"),   QStringLiteral("q2dm2"),  QStringLiteral("q2dm3"),
        QStringLiteral("q2dm4"),   QStringLiteral("q2dm5"),  QStringLiteral("q2dm6"),
        QStringLiteral("q2dm7"),   QStringLiteral("q2dm8"),  QStringLiteral("base1"),
        QStringLiteral("base2"),   QStringLiteral("base3"),  QStringLiteral("train"),
        QStringLiteral("bunk1"),   QStringLiteral("ware1"),  QStringLiteral("ware2"),
        QStringLiteral("jail1"),   QStringLiteral("jail2"),  QStringLiteral("jail3"),
        QStringLiteral("jail4"),   QStringLiteral("jail5"),  QStringLiteral("security"),
        QStringLiteral("mine1"),   QStringLiteral("mine2"),  QStringLiteral("mine3"),
        QStringLiteral("mine4"),   QStringLiteral("fact1"),  QStringLiteral("fact3"),
        QStringLiteral("fact2"),   QStringLiteral("power1"), QStringLiteral("power2"),
        QStringLiteral("cool1"),   QStringLiteral("waste1"), QStringLiteral("waste2"),
        QStringLiteral("waste3"),  QStringLiteral("biggun"), QStringLiteral("hangar1"),
        QStringLiteral("space"),   QStringLiteral("lab"),    QStringLiteral("hangar2"),
        QStringLiteral("command"), QStringLiteral("strike"), QStringLiteral("city1"),
        QStringLiteral("city2"),   QStringLiteral("city3"),  QStringLiteral("boss1"),
        QStringLiteral("boss2"),
    };
    return maps;
}

#ifndef Q_OS_WIN
namespace {

// "*.bsp" as the directory listing matches it: any case, and no hidden file.
bool isMapFileName(const QByteArray &fileName)
{
    return !fileName.startsWith('.') && fileName.size() > 4 &&
           fileName.right(4).toLower() == QByteArrayLiteral(".bsp");
}

QString shownName(const QByteArray &fileName)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = utf8.decode(fileName);
    return utf8.hasError() ? QString::fromLatin1(fileName) : name;
}

// The directory's map files, read from the directory itself: every name, UTF-8 or not,
// comes with its own bytes.
QList<CustomMap> readMapDirectory(const QString &directory)
{
    DIR *const listing = ::opendir(QFile::encodeName(directory).constData());
    if (listing == nullptr)
        throw unreadableMapDirectory(directory, errno);
    QList<CustomMap> maps;
    int failure = 0;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(listing);
        if (entry == nullptr) {
            failure = errno;
            break;
        }
        const QByteArray fileName(entry->d_name);
        if (!isMapFileName(fileName))
            continue;
        // Ordinary files only, a link counting as what it leads to; looking never opens
        // the file, so a special file cannot hold the listing up. The listing itself
        // tells the kind of most entries; a link, or a file system that does not say,
        // is asked.
        if (entry->d_type != DT_REG) {
            struct stat info = {};
            if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
                continue;
            if (::fstatat(::dirfd(listing), entry->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))
                continue;
        }
        maps.append({shownName(fileName), fileName});
    }
    ::closedir(listing);
    if (failure != 0)
        throw unreadableMapDirectory(directory, failure);
    std::sort(maps.begin(), maps.end(), [](const CustomMap &a, const CustomMap &b) {
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.fileName < b.fileName;
    });
    return maps;
}

} // namespace
#endif

QList<CustomMap> listCustomMaps(const QString &directory)
{
    if (!QDir::setCurrent(directory)) {
#ifdef Q_OS_WIN
        // Windows reports through GetLastError, not errno: a directory that is there
        // but cannot be entered is refused, any other is missing.
        const int code = QFileInfo(directory).isDir() ? EACCES : ENOENT;
#else
        const int code = errno != 0 ? errno : ENOENT;
#endif
        throw unreadableMapDirectory(directory, code);
    }
#ifdef Q_OS_WIN
    const QDir maps(directory);
    if (!maps.isReadable())
        throw unreadableMapDirectory(directory, EACCES);
    QList<CustomMap> found;
    for (const QString &name :
         maps.entryList({QStringLiteral("*.bsp")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        found.append({name, QByteArray()});
    return found;
#else
    return readMapDirectory(directory);
#endif
}
