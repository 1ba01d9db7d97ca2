/*
 * Builds the map box's two lists: a fixed list of built-in level names, and a custom list read
 * from a directory's ".bsp" files. listCustomMaps asks the platform in place for the listing and
 * turns a listing failure into a translated RunboltError. Otherwise it copies each file's shown
 * name and bytes into a CustomMap and sorts them without regard to case.
 */
#include "main/maplist.h"

#include "app/runbolterror.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstring>

namespace {

// The message shows the directory with native separators and the system's own text for the error
// number.
RunboltError unreadableMapDirectory(const QString &directory, int code)
{
    return RunboltError(
        QCoreApplication::translate("Maps", "Cannot read the map directory %1: %2")
            .arg(QDir::toNativeSeparators(directory), QString::fromLocal8Bit(std::strerror(code))));
}

} // namespace

const QStringList &builtInMaps()
{
    // Built once on the first call and kept for the program's life; callers get a reference to
    // this one list.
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

QList<CustomMap> listCustomMaps(const QString &directory)
{
    const DirectoryListing listing = platform().listRegularFiles(directory, QStringLiteral(".bsp"));
    // Any nonzero error number throws, so a caller never gets a partial list.
    if (listing.failure != 0)
        throw unreadableMapDirectory(directory, listing.failure);
    QList<CustomMap> maps;
    maps.reserve(listing.files.size());
    for (const ListedFile &file : listing.files)
        maps.append({file.name, file.bytes});
    // Names alike but for case go in the order of their bytes, or, where names come
    // without bytes of their own, in the listing's.
    std::stable_sort(maps.begin(), maps.end(), [](const CustomMap &a, const CustomMap &b) {
        // Example: "base1.bsp" sorts before "Q2dm1.bsp" because 'b' precedes 'q' once case is
        // ignored.
        const int order = a.name.compare(b.name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.fileName < b.fileName;
    });
    return maps;
}
