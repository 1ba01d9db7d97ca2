#include "launch/launchsequence.h"

#include "app/codepage.h"
#include "app/gamedir.h"
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "app/textfile.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>

namespace {

bool breaksLine(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) ||
           text.contains(QChar(0));
}

// The game's console ends a command at a line break and at a semicolon outside double
// quotes, so either would let a text start a command of its own. Quotes cannot shield a
// semicolon here: the text may hold quotes of its own.
constexpr QChar CommandSeparator = QLatin1Char(';');

// A line whose double quotes are not all closed is dropped by the console whole: the
// command would silently not run. Closed quotes, "//" and "$" only change how the rest
// of that one line reads and are left to the user.
constexpr QChar Quote = QLatin1Char('"');

// The four refusals of one text, each a whole sentence for the translators: the first
// says the text breaks the line, the second (given the text and the character) that it
// would end the console's command, the third (given the text) that it leaves a quote
// open, the fourth (given the text and the script's file name) that it holds characters
// the script cannot carry.
struct ScriptTextRefusals
{
    const char *lineBreak;
    const char *commandEnd;
    const char *unclosedQuote;
    const char *characters;
};

void checkScriptText(const QString &text, const ScriptTextRefusals &refusals)
{
    if (breaksLine(text))
        throw RunboltError(QCoreApplication::translate("Launch", refusals.lineBreak));
    if (text.contains(CommandSeparator))
        throw RunboltError(QCoreApplication::translate("Launch", refusals.commandEnd)
                               .arg(text, QString(CommandSeparator)));
    if (text.count(Quote) % 2 != 0)
        throw RunboltError(QCoreApplication::translate("Launch", refusals.unclosedQuote).arg(text));
    if (!heldByCodePage(text))
        throw RunboltError(QCoreApplication::translate("Launch", refusals.characters)
                               .arg(text, latin1(ScriptFileName)));
}

// The game's console takes a script's line into a buffer of 1,024 bytes and drops a
// line that fills it: the line's text, the carriage return the file puts after it (the
// console ends a line only at the line feed) and the closing zero must fit.
constexpr qsizetype LongestConsoleLine = 1022;

// A line holds one character per byte of the code page; where file names are bytes, a
// custom map's line carries its file name's, and the message shows the line as the
// preview does.
void checkLineLengths(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (line.size() > LongestConsoleLine)
            throw RunboltError(QCoreApplication::translate(
                                   "Launch",
                                   "The script line \"%1…\" would be %2 bytes long, more than the "
                                   "%3 the game's console reads in one line. Shorten the text, "
                                   "then launch again")
                                   .arg(shownScriptLine(line).left(40))
                                   .arg(line.size())
                                   .arg(LongestConsoleLine));
    }
}

// Reads what the script needs from the open store and builds it.
QStringList scriptFromStore(const SettingsStore &store, LaunchChoices &choices, QString &gameDir)
{
    gameDir = store.read(Stored::Quakelocation, latin1(Stored::QuakelocationAtLaunch));
    // The flags reach the script only as stored, and only when they are asked for.
    if (choices.Deathmatch)
        choices.Total = choices.Unstoredflags.isEmpty() ? store.readNumberText(Stored::Total)
                                                        : choices.Unstoredflags;
    checkScriptTexts(choices);
    QStringList lines = BuildLaunchScript(choices);
    checkLineLengths(lines);
    return lines;
}

} // namespace

LaunchPreview previewLaunch(LaunchChoices choices)
{
    LaunchPreview preview;
    QString gameDir;
    {
        const SettingsStore store;
        preview.lines = scriptFromStore(store, choices, gameDir);
    }
    preview.scriptPath =
        gamePath(gameDir, baseq2Suffix()) + QDir::separator() + latin1(ScriptFileName);
    if (!gameDir.isEmpty()) {
        preview.run = howGameRuns(gamePath(gameDir));
        preview.program = QDir::toNativeSeparators(preview.run.program.isEmpty()
                                                       ? gameProgramPath(gamePath(gameDir))
                                                       : preview.run.program);
    }
    preview.commandLine = latin1(GameCommandLine);
    return preview;
}

QString shownScriptLine(const QString &line)
{
    const QByteArray bytes = Codepage::toWindows1252(line);
    const QString name = platform().fileNameText(bytes);
    return name == QString::fromLatin1(bytes) ? line : name;
}

void checkScriptTexts(const LaunchChoices &choices)
{
    // A listed map file goes in by its own bytes, which need no second look at the text.
    checkScriptText(
        choices.Usecustommaps && !choices.Mapfile.isEmpty()
            ? Codepage::fromWindows1252(choices.Mapfile)
            : choices.Mapbox,
        {QT_TRANSLATE_NOOP("Launch",
                           "The map name must not contain a line break or a null character"),
         QT_TRANSLATE_NOOP("Launch", "The map name \"%1\" holds the character \"%2\", which the "
                                     "game's console reads as the end of a command. Rename "
                                     "the map without it, then launch again"),
         QT_TRANSLATE_NOOP("Launch", "The map name \"%1\" opens a double quote that it does not "
                                     "close, and the game's console drops a line that does. "
                                     "Rename the map without it, then launch again"),
         QT_TRANSLATE_NOOP("Launch",
                           "The map name \"%1\" holds characters that cannot be written to %2")});
    if (choices.Useteamplay)
        checkScriptText(
            choices.Playerteam,
            {QT_TRANSLATE_NOOP(
                 "Launch", "The players team must not contain a line break or a null character"),
             QT_TRANSLATE_NOOP("Launch",
                               "The players team \"%1\" holds the character \"%2\", which the "
                               "game's console reads as the end of a command. Remove it under "
                               "Customize, then launch again"),
             QT_TRANSLATE_NOOP("Launch",
                               "The players team \"%1\" opens a double quote that it does not "
                               "close, and the game's console drops a line that does. Remove it "
                               "under Customize, then launch again"),
             QT_TRANSLATE_NOOP(
                 "Launch",
                 "The players team \"%1\" holds characters that cannot be written to %2")});
    if (choices.Deathmatch)
        checkScriptText(
            choices.Total,
            {QT_TRANSLATE_NOOP(
                 "Launch",
                 "The stored flags value must not contain a line break or a null character"),
             QT_TRANSLATE_NOOP("Launch",
                               "The stored flags value \"%1\" holds the character \"%2\", "
                               "which the game's console reads as the end of a command. Store "
                               "the flags again with OK under Options, Deathmatch flags, then "
                               "launch again"),
             QT_TRANSLATE_NOOP("Launch",
                               "The stored flags value \"%1\" opens a double quote that it does "
                               "not close, and the game's console drops a line that does. Store "
                               "the flags again with OK under Options, Deathmatch flags, then "
                               "launch again"),
             QT_TRANSLATE_NOOP(
                 "Launch",
                 "The stored flags value \"%1\" holds characters that cannot be written to %2")});
}

void saveLaunchScript(const QString &directory, const QStringList &lines)
{
    // The script is complete and closed before the game can read it; it is not waited
    // onto the disk, since every launch writes it again.
    const QString place = QStringLiteral("baseq2/") + latin1(ScriptFileName);
    writeTextLines(
        directory + QLatin1Char('/') + latin1(ScriptFileName), latin1(ScriptFileName), lines,
        QCoreApplication::translate("Launch", "%1 is a link; Runbolt does not write through "
                                              "links. Remove it and launch again")
            .arg(QDir::toNativeSeparators(place)),
        FileSync::Deferred);
    // The engine opens the script by the name its command line spells.
    if (!platform().makeLowerCaseName(directory, latin1(ScriptFileName), latin1(ScriptLinkName)))
        throw RunboltError::cannotCreate(latin1(ScriptLinkName));
}

GameStart runLaunchSequence(LaunchChoices choices, bool closeOnLaunch,
                            const GameEndReport &endedAtOnce)
{
    QString gameDir;
    QString wineProgram;
    QStringList lines;
    {
        SettingsStore store;
        // The ten choices are kept whatever the rest of the launch comes to: on disk, in
        // one save, before anything else happens.
        store.write(ValuesToStore()
                        .number(Stored::Botbar, choices.Botbar)
                        .text(Stored::Mapbox, choices.Mapbox)
                        .flag(Stored::Usecustommaps, choices.Usecustommaps)
                        .flag(Stored::Useteamplay, choices.Useteamplay)
                        .flag(Stored::Usefastweapons, choices.Usefastweapons)
                        .flag(Stored::Useviewableweapons, choices.Useviewableweapons)
                        .flag(Stored::Useixopath, choices.Useixopath)
                        .flag(Stored::Deathmatch, choices.Deathmatch)
                        .flag(Stored::Uselimits, choices.Uselimits)
                        .flag(Stored::Closeonlaunch, closeOnLaunch));

        // Without a game directory there is nowhere to write the script and nothing to
        // start: an empty one would take baseq2 from the root of the file system.
        if (store.read(Stored::Quakelocation, latin1(Stored::QuakelocationAtLaunch)).isEmpty())
            throw RunboltError(QCoreApplication::translate(
                "Launch", "Runbolt does not know where Quake 2 is. Enter the Quake 2 "
                          "directory under Options, Settings, then launch again"));
        lines = scriptFromStore(store, choices, gameDir);
        wineProgram = store.read(Stored::Wineprogram);
    }

    // A Windows game with no Wine to run it: nothing is written or started.
    const QString gameDirectory = gamePath(gameDir);
    const GameRun run = howGameRuns(gameDirectory, wineProgram);
    if (run.way == GameRun::NoWine)
        throw RunboltError(noWineMessage(run));

    // The script goes into baseq2 and nowhere else: when that directory cannot be
    // entered, the file cannot be made where the game looks for it.
    const QString scriptDirectory = gamePath(gameDir, baseq2Suffix());
    if (!QDir::setCurrent(scriptDirectory))
        throw RunboltError::cannotCreate(latin1(ScriptFileName));
    saveLaunchScript(scriptDirectory, lines);

    if (!QDir::setCurrent(gameDirectory))
        return GameStart::NotStarted;
    // A game the launcher stays beside is watched for a moment, so that one that ends at
    // once is told about.
    return startGame(run, gameDirectory, closeOnLaunch ? GameEndReport() : endedAtOnce);
}
