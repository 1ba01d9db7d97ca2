#include "launch/launchscript.h"

#include "app/codepage.h"
#include "app/textfile.h"

namespace {

// Custom maps are listed as file names; the cut removes their extension without
// looking at it. The engine opens a map by the bytes of its file's name, so a listed
// file is named in those bytes, each the character the code page gives it (and so written
// back as that byte).
QString mapName(const LaunchChoices &choices)
{
    if (!choices.Usecustommaps)
        return choices.Mapbox;
    constexpr qsizetype extensionLength = 4;
    if (!choices.Mapfile.isEmpty())
        return Codepage::fromWindows1252(
            choices.Mapfile.first(qMax(qsizetype(0), choices.Mapfile.size() - extensionLength)));
    if (choices.Mapbox.size() < extensionLength)
        return QString();
    return choices.Mapbox.first(choices.Mapbox.size() - extensionLength);
}

QString onOff(const char *name, bool on)
{
    return QLatin1String(name) + (on ? QLatin1String(" 1") : QLatin1String(" 0"));
}

} // namespace

QString frameAddress(const QString &address)
{
    const qsizetype free = qMax(qsizetype(0), qsizetype(BannerFrameWidth) - address.size());
    const qsizetype left = (free + 1) / 2;
    const qsizetype right = free / 2;
    return QStringLiteral("echo *") + QString(left, QLatin1Char('-')) + address +
           QString(right, QLatin1Char('-')) + QLatin1Char('*');
}

QStringList BuildLaunchScript(const LaunchChoices &choices)
{
    QStringList lines;
    lines << QStringLiteral("echo") << QStringLiteral("echo ************************************")
          << QStringLiteral("echo *--==RunBolt variables accepted==--*")
          << QStringLiteral("echo *----------------------------------*")
          << QStringLiteral("echo *--Visit the Runbolt homepage at---*")
          << frameAddress(latin1(RunboltHomepage))
          << QStringLiteral("echo *----------------------------------*")
          << QStringLiteral("echo *-----Visit the Ixo homepage at----*")
          << frameAddress(latin1(IxoHomepage))
          << QStringLiteral("echo ************************************") << QStringLiteral("echo");

    lines << QStringLiteral("maxclients 32");
    if (choices.Deathmatch)
        lines << QStringLiteral("dmflags ") + choices.Total;
    lines << QStringLiteral("map ") + mapName(choices);

    lines << onOff("ixo_teamplay", choices.Useteamplay);
    if (choices.Useteamplay)
        lines << QStringLiteral("cmd ixo_join ") + choices.Playerteam;
    lines << onOff("ixo_fastweaps", choices.Usefastweapons);
    lines << onOff("ixo_viewweaps", choices.Useviewableweapons);
    lines << onOff("ixo_path", choices.Useixopath);

    if (choices.Uselimits && choices.Fragcheckbox)
        lines << QStringLiteral("fraglimit ") + QString::number(choices.Fragbar);
    if (choices.Uselimits && choices.Timecheckbox)
        lines << QStringLiteral("timelimit ") + QString::number(choices.Timebar);

    // The bots come last, one spawn command and a pause each; they take no argument.
    for (int bot = 0; bot < choices.Botbar; ++bot)
        lines << QStringLiteral("ixo") << QStringLiteral("wait 100");
    return lines;
}
