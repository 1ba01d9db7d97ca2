#include "app/gamedir.h"

#include "app/settingsstore.h"
#include "app/textfile.h"

#include <QDir>

QString storedGameDirectory()
{
    return SettingsStore().read(Stored::Quakelocation);
}

bool noGameDirectoryStored(const QString &stored)
{
    return stored == latin1(Stored::Quakelocation.missing);
}

QString startDirectory()
{
    static const QString directory = QDir::currentPath();
    return directory;
}

QString gamePath(const QString &gameDir, const QString &suffix)
{
    const QString joined = gameDir + suffix;
    if (QDir::isAbsolutePath(joined))
        return joined;
    return startDirectory() + QLatin1Char('/') + joined;
}

static QString native(const char *suffix)
{
    return QDir::toNativeSeparators(QString::fromLatin1(suffix));
}

QString baseq2Suffix()
{
    return native("/baseq2");
}

QString mapsSuffix()
{
    return native("/baseq2/maps");
}

QString ixoSuffix()
{
    return native("/ixo");
}
