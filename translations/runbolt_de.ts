<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <location filename="../src/app/errorreport.cpp" line="+13"/>
        <source>Runbolt for Ixo II 0.3</source>
        <extracomment>The program&apos;s name and version: the task-bar entry and every error box&apos;s caption.</extracomment>
        <translation>Runbolt für Ixo II 0.3</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <location filename="../src/app/application.cpp" line="+174"/>
        <source>Starts Quake 2 deathmatches against the bots of the Ixo add-on.</source>
        <translation>Startet Quake-2-Deathmatches gegen die Bots des Ixo-Add-ons.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start with the saved setup &lt;name&gt; chosen.</source>
        <translation>Mit dem gespeicherten Setup &lt;name&gt; starten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Launch the game once the window shows.</source>
        <translation>Das Spiel starten, sobald das Fenster erscheint.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
</context>
<context>
    <name>Deathmatch flags</name>
    <message>
        <location filename="../src/gameplay/flags.h" line="+42"/>
        <source>No Health</source>
        <translation>Keine Heilung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Powerups</source>
        <translation>Keine Power-ups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weapons Stay</source>
        <translation>Waffen bleiben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Falling Damage</source>
        <translation>Kein Fallschaden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant Powerups</source>
        <translation>Sofortige Power-ups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Same map</source>
        <translation>Gleiche Karte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teams by skin</source>
        <translation>Teams je Skin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Teams by model</source>
        <translation>Teams je Modell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No Friendly Fire</source>
        <translation>Kein Teamschaden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spawn furthest</source>
        <translation>Entfernt spawnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force respawn</source>
        <translation>Zwangs-Respawn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No armour</source>
        <translation>Keine Rüstung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Allow exit</source>
        <translation>Ausgang erlauben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Infinite ammo</source>
        <translation>Endlose Munition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quad drop</source>
        <translation>Quad abwerfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed FOV</source>
        <translation>Festes Sichtfeld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CTF forced join</source>
        <translation>CTF-Teamzwang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Armour protect</source>
        <translation>Rüstungsschutz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CTF no tech powerups</source>
        <translation>CTF: keine Tech-Power-ups</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/app/runbolterror.h" line="+24"/>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
    <message>
        <location filename="../src/app/textfile.cpp" line="+16"/>
        <source>%1 is not a regular file; Runbolt reads only regular files</source>
        <translation>%1 ist keine gewöhnliche Datei; Runbolt liest nur gewöhnliche Dateien</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is larger than %2 MiB, the most Runbolt reads</source>
        <translation>%1 ist größer als %2 MiB, mehr als Runbolt liest</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The text &quot;%1&quot; cannot be written to %2 with one byte per character</source>
        <translation>Der Text „%1“ kann nicht mit einem Byte je Zeichen in %2 geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Game check</name>
    <message>
        <location filename="../src/gamesearch/gamecheck.cpp" line="+44"/>
        <source>No directory entered.</source>
        <translation>Kein Verzeichnis eingegeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no such directory.</source>
        <translation>Dieses Verzeichnis gibt es nicht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No Quake 2 program here.</source>
        <translation>Hier ist kein Quake-2-Programm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quake 2 found, but its program may not be run.</source>
        <translation>Quake 2 gefunden, aber sein Programm darf nicht ausgeführt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quake 2 for Windows found, but Wine is not installed to run it.</source>
        <translation>Quake 2 für Windows gefunden, aber Wine, das es ausführt, ist nicht installiert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quake 2 found, but baseq2 and the ixo add-on are missing.</source>
        <translation>Quake 2 gefunden, aber baseq2 und das Add-on ixo fehlen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quake 2 found, but baseq2 is missing.</source>
        <translation>Quake 2 gefunden, aber baseq2 fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quake 2 found, but the ixo add-on is missing.</source>
        <translation>Quake 2 gefunden, aber das Add-on ixo fehlt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quake 2 and the Ixo add-on found.</source>
        <translation>Quake 2 und das Ixo-Add-on gefunden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>It runs through Wine.</source>
        <translation>Es läuft über Wine.</translation>
    </message>
</context>
<context>
    <name>Game search</name>
    <message>
        <location filename="../src/gamesearch/gamefinder.cpp" line="+619"/>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GOG</source>
        <translation>GOG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Common folder</source>
        <translation>Üblicher Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Package</source>
        <translation>Paket</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <location filename="../src/gamesearch/gamecheck.cpp" line="+11"/>
        <source>the program may not be run</source>
        <translation>das Programm darf nicht ausgeführt werden</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>no Quake 2 program</source>
        <translation>kein Quake-2-Programm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Windows program, Wine is not installed</source>
        <translation>Windows-Programm, Wine ist nicht installiert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no pak0.pak</source>
        <translation>keine pak0.pak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no Ixo add-on</source>
        <translation>kein Ixo-Add-on</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>baseq2 is read-only</source>
        <translation>baseq2 ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ixo add-on found</source>
        <translation>Ixo-Add-on gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows program, runs through Wine · %1</source>
        <translation>Windows-Programm, läuft über Wine · %1</translation>
    </message>
    <message>
        <location filename="../src/gamesearch/gamefinder.cpp" line="+11"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <location filename="../src/launch/launchsequence.cpp" line="+70"/>
        <source>The script line &quot;%1…&quot; would be %2 bytes long, more than the %3 the game&apos;s console reads in one line. Shorten the text, then launch again</source>
        <translation>Die Skriptzeile „%1…“ wäre %2 Bytes lang, mehr als die %3, die die Konsole des Spiels in einer Zeile liest. Kürzen Sie den Text und starten Sie dann erneut</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The map name must not contain a line break or a null character</source>
        <translation>Der Kartenname darf keinen Zeilenumbruch und kein Nullzeichen enthalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The map name &quot;%1&quot; holds the character &quot;%2&quot;, which the game&apos;s console reads as the end of a command. Rename the map without it, then launch again</source>
        <translation>Der Kartenname „%1“ enthält das Zeichen „%2“, das die Konsole des Spiels als Ende eines Befehls liest. Benennen Sie die Karte ohne dieses Zeichen um und starten Sie dann erneut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The map name &quot;%1&quot; opens a double quote that it does not close, and the game&apos;s console drops a line that does. Rename the map without it, then launch again</source>
        <translation>Der Kartenname „%1“ öffnet ein doppeltes Anführungszeichen, das er nicht schließt, und die Konsole des Spiels verwirft eine solche Zeile. Benennen Sie die Karte ohne dieses Zeichen um und starten Sie dann erneut</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The map name &quot;%1&quot; holds characters that cannot be written to %2</source>
        <translation>Der Kartenname „%1“ enthält Zeichen, die nicht in %2 geschrieben werden können</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The players team must not contain a line break or a null character</source>
        <translation>Das Team des Spielers darf keinen Zeilenumbruch und kein Nullzeichen enthalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The players team &quot;%1&quot; holds the character &quot;%2&quot;, which the game&apos;s console reads as the end of a command. Remove it under Customize, then launch again</source>
        <translation>Das Team des Spielers „%1“ enthält das Zeichen „%2“, das die Konsole des Spiels als Ende eines Befehls liest. Entfernen Sie es unter „Anpassen“ und starten Sie dann erneut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The players team &quot;%1&quot; opens a double quote that it does not close, and the game&apos;s console drops a line that does. Remove it under Customize, then launch again</source>
        <translation>Das Team des Spielers „%1“ öffnet ein doppeltes Anführungszeichen, das es nicht schließt, und die Konsole des Spiels verwirft eine solche Zeile. Entfernen Sie es unter „Anpassen“ und starten Sie dann erneut</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The players team &quot;%1&quot; holds characters that cannot be written to %2</source>
        <translation>Das Team des Spielers „%1“ enthält Zeichen, die nicht in %2 geschrieben werden können</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The stored flags value must not contain a line break or a null character</source>
        <translation>Der gespeicherte Flags-Wert darf keinen Zeilenumbruch und kein Nullzeichen enthalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The stored flags value &quot;%1&quot; holds the character &quot;%2&quot;, which the game&apos;s console reads as the end of a command. Store the flags again with OK under Options, Deathmatch flags, then launch again</source>
        <translation>Der gespeicherte Flags-Wert „%1“ enthält das Zeichen „%2“, das die Konsole des Spiels als Ende eines Befehls liest. Speichern Sie die Flags unter Optionen, Deathmatch-Flags mit OK neu und starten Sie dann erneut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The stored flags value &quot;%1&quot; opens a double quote that it does not close, and the game&apos;s console drops a line that does. Store the flags again with OK under Options, Deathmatch flags, then launch again</source>
        <translation>Der gespeicherte Flags-Wert „%1“ öffnet ein doppeltes Anführungszeichen, das er nicht schließt, und die Konsole des Spiels verwirft eine solche Zeile. Speichern Sie die Flags unter Optionen, Deathmatch-Flags mit OK neu und starten Sie dann erneut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The stored flags value &quot;%1&quot; holds characters that cannot be written to %2</source>
        <translation>Der gespeicherte Flags-Wert „%1“ enthält Zeichen, die nicht in %2 geschrieben werden können</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is a link; Runbolt does not write through links. Remove it and launch again</source>
        <translation>%1 ist eine Verknüpfung; Runbolt folgt beim Schreiben keinen Verknüpfungen. Entfernen Sie sie und starten Sie erneut</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Runbolt does not know where Quake 2 is. Enter the Quake 2 directory under Options, Settings, then launch again</source>
        <translation>Runbolt weiß nicht, wo Quake 2 ist. Geben Sie das Quake-2-Verzeichnis unter Optionen, Einstellungen ein und starten Sie dann erneut</translation>
    </message>
    <message>
        <location filename="../src/launch/launchsequence.h" line="+22"/>
        <source>Quake2 directory not found!</source>
        <translation>Quake2-Verzeichnis nicht gefunden!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/launch/gamerun.cpp" line="+130"/>
        <source>%1 is a Windows program, and the Wine program %2 named under Options, Settings cannot be run. Name another one there, or leave the box empty for the wine that is installed, then launch again</source>
        <translation>%1 ist ein Windows-Programm, und das unter Optionen, Einstellungen genannte Wine-Programm %2 kann nicht ausgeführt werden. Nennen Sie dort ein anderes oder lassen Sie das Feld leer für das installierte wine und starten Sie dann erneut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is a Windows program, and Wine, which runs Windows programs, is not installed. Install it (on Debian and Ubuntu the package &quot;wine&quot;: sudo apt install wine), then launch again</source>
        <translation>%1 ist ein Windows-Programm, und Wine, das Windows-Programme ausführt, ist nicht installiert. Installieren Sie es (unter Debian und Ubuntu das Paket „wine“: sudo apt install wine) und starten Sie dann erneut</translation>
    </message>
    <message>
        <location filename="../src/launch/gamestart.cpp" line="+81"/>
        <source>Quake 2 ended at once, ended by signal %1.</source>
        <translation>Quake 2 endete sofort, beendet durch das Signal %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quake 2 ended at once with exit status %1.</source>
        <translation>Quake 2 endete sofort mit dem Exit-Status %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>It printed nothing.</source>
        <translation>Es gab nichts aus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last lines it printed:</source>
        <translation>Die letzten Zeilen, die es ausgab:</translation>
    </message>
    <message>
        <location filename="../src/main/ixo1.cpp" line="+461"/>
        <source>Quake 2</source>
        <translation>Quake 2</translation>
    </message>
</context>
<context>
    <name>Maps</name>
    <message>
        <location filename="../src/main/maplist.cpp" line="+16"/>
        <source>Cannot read the map directory %1: %2</source>
        <translation>Das Kartenverzeichnis %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <location filename="../src/auxwin/printing.cpp" line="+109"/>
        <source>No printer is available</source>
        <translation>Kein Drucker verfügbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer %1 cannot be used</source>
        <translation>Der Drucker %1 kann nicht verwendet werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer %1 is paused</source>
        <translation>Der Drucker %1 ist angehalten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer %1 could not print</source>
        <translation>Der Drucker %1 konnte nicht drucken</translation>
    </message>
</context>
<context>
    <name>Readme</name>
    <message>
        <location filename="../src/readmetext/textheight.cpp" line="+32"/>
        <source>The text is too long to show: the viewer lays out at most about %1 lines</source>
        <translation>Der Text ist zu lang für die Anzeige: Das Anzeigefenster stellt höchstens etwa %1 Zeilen dar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is too long to show: the viewer lays out at most about %2 lines</source>
        <translation>%1 ist zu lang für die Anzeige: Das Anzeigefenster stellt höchstens etwa %2 Zeilen dar</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <location filename="../src/bots/roster.cpp" line="+31"/>
        <source>%1 holds more than %2 bots, the most Runbolt can keep</source>
        <translation>%1 enthält mehr als %2 Bots, mehr als Runbolt verwalten kann</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 holds a null character in line %2, which Runbolt cannot keep</source>
        <translation>%1 enthält in Zeile %2 ein Nullzeichen, das Runbolt nicht bewahren kann</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>The text &quot;%1&quot; cannot be written to %2: the add-on&apos;s files hold only the characters of the Western Windows code page (Windows-1252), and &quot;%3&quot; is not one of them</source>
        <translation>Der Text „%1“ kann nicht in %2 geschrieben werden: Die Dateien des Add-ons enthalten nur die Zeichen der westeuropäischen Windows-Codepage (Windows-1252), und „%3“ gehört nicht dazu</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>A roster of %1 bots cannot be written to %2; the most Runbolt can keep is %3</source>
        <translation>Eine Bot-Liste mit %1 Bots kann nicht in %2 geschrieben werden; Runbolt verwaltet höchstens %3</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1 is a link; Runbolt does not write through links. Remove it and save the bots again</source>
        <translation>%1 ist eine Verknüpfung; Runbolt folgt beim Schreiben keinen Verknüpfungen. Entfernen Sie sie und speichern Sie die Bots erneut</translation>
    </message>
    <message>
        <location filename="../src/bots/rostereditor.cpp" line="+157"/>
        <source>List index out of bounds</source>
        <translation>Listenindex außerhalb des gültigen Bereichs</translation>
    </message>
</context>
<context>
    <name>Settings store</name>
    <message>
        <location filename="../src/app/settingsdisk.cpp" line="+45"/>
        <source>The settings file %1 is not a regular file</source>
        <translation>Die Einstellungsdatei %1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to set data for &apos;%1&apos;: storing it would make the settings file larger than 1 MiB, more than Runbolt reads</source>
        <translation>Fehler beim Setzen der Daten für &apos;%1&apos;: Das Speichern würde die Einstellungsdatei größer als 1 MiB machen, mehr als Runbolt liest</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The settings file %1 is larger than 1 MiB, more than Runbolt reads</source>
        <translation>Die Einstellungsdatei %1 ist größer als 1 MiB, mehr als Runbolt liest</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>not a value (no &quot;=&quot;)</source>
        <translation>kein Wert (kein „=“)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a well-formed section header</source>
        <translation>keine gültige Abschnittsüberschrift</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not in the [General] section</source>
        <translation>nicht im Abschnitt [General]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a name Runbolt can use</source>
        <translation>kein Name, den Runbolt verwenden kann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bytes that are not UTF-8</source>
        <translation>Bytes, die kein UTF-8 sind</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a backslash before a character that it does not escape</source>
        <translation>ein umgekehrter Schrägstrich vor einem Zeichen, das er nicht maskiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a backslash at the end of the line</source>
        <translation>ein umgekehrter Schrägstrich am Zeilenende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an escape beyond \xffff</source>
        <translation>eine Maskierung jenseits von \xffff</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a quote that is not closed</source>
        <translation>ein nicht geschlossenes Anführungszeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a comma outside quotes (a list, not one text)</source>
        <translation>ein Komma außerhalb von Anführungszeichen (eine Liste, kein einzelner Text)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a &quot;;&quot; outside quotes</source>
        <translation>ein „;“ außerhalb von Anführungszeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a value that is not a text</source>
        <translation>ein Wert, der kein Text ist</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Runbolt does not take these lines of its settings file %1. They stay in the file as they are; a value whose line cannot be read starts as on a first run until you store it.</source>
        <translation>Runbolt übernimmt diese Zeilen seiner Einstellungsdatei %1 nicht. Sie bleiben in der Datei, wie sie sind; ein Wert, dessen Zeile nicht gelesen werden kann, beginnt wie beim ersten Start, bis Sie ihn speichern.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its name is given again on line %1, which counts</source>
        <translation>ihr Name steht noch einmal in Zeile %1, und diese gilt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>and %n more line(s)</source>
        <translation>
            <numerusform>und %n weitere Zeile</numerusform>
            <numerusform>und %n weitere Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/app/settingsstore.cpp" line="+58"/>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Fehler beim Setzen der Daten für &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>%1.
Runbolt carries on with its first-run choices and leaves the settings as they are: nothing you store can be saved there until they can be read.</source>
        <translation>%1.
Runbolt macht mit den Vorgaben des ersten Starts weiter und lässt die Einstellungen, wie sie sind: Was Sie speichern, kann dort erst gesichert werden, wenn sie sich lesen lassen.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>%1. Runbolt carries on with its first-run choices, for this run only</source>
        <translation>%1. Runbolt macht mit den Vorgaben des ersten Starts weiter, nur für diesen Lauf</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist kein gültiger Integerwert</translation>
    </message>
</context>
<context>
    <name>Setups</name>
    <message>
        <location filename="../src/setups/setup.cpp" line="+87"/>
        <location line="+4"/>
        <source>%1 is neither 0 nor 1</source>
        <translation>%1 ist weder 0 noch 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a number from %2 to %3</source>
        <translation>%1 ist keine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a text Runbolt can read</source>
        <translation>%1 ist kein Text, den Runbolt lesen kann</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>not a value (no &quot;=&quot;)</source>
        <translation>kein Wert (kein „=“)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not a value of a setup</source>
        <translation>%1 ist kein Wert eines Setups</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is given a second time, first on line %2</source>
        <translation>%1 steht ein zweites Mal da, zuerst in Zeile %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A setup needs a name</source>
        <translation>Ein Setup braucht einen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A setup&apos;s name must not begin or end with a blank</source>
        <translation>Der Name eines Setups darf nicht mit einem Leerzeichen beginnen oder enden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A setup&apos;s name may be at most %1 characters long</source>
        <translation>Der Name eines Setups darf höchstens %1 Zeichen lang sein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A setup&apos;s name must not hold a line break, a control character, &quot;[&quot;, &quot;]&quot;, &quot;/&quot; or &quot;\&quot;</source>
        <translation>Der Name eines Setups darf keinen Zeilenumbruch, kein Steuerzeichen und kein „[“, „]“, „/“ oder „\“ enthalten</translation>
    </message>
    <message>
        <location filename="../src/setups/setupsdisk.cpp" line="+65"/>
        <source>The setups file %1 is not a regular file</source>
        <translation>Die Setup-Datei %1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The setups file %1 is larger than 1 MiB, more than Runbolt reads</source>
        <translation>Die Setup-Datei %1 ist größer als 1 MiB, mehr als Runbolt liest</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Storing the setup would make the setups file %1 larger than 1 MiB, more than Runbolt reads</source>
        <translation>Das Setup zu speichern würde die Setup-Datei %1 größer als 1 MiB machen, mehr als Runbolt liest</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The setups file %1 is a link; Runbolt does not write through links. Remove it and try again</source>
        <translation>Die Setup-Datei %1 ist eine Verknüpfung; Runbolt schreibt nicht durch Verknüpfungen. Entfernen Sie sie und versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <location filename="../src/setups/setupstore.cpp" line="+39"/>
        <source>There is no setup named &quot;%1&quot;</source>
        <translation>Es gibt kein Setup namens „%1“</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>There is a setup named &quot;%1&quot; already</source>
        <translation>Es gibt schon ein Setup namens „%1“</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 is a link; Runbolt does not write through links. Choose another name</source>
        <translation>%1 ist eine Verknüpfung; Runbolt schreibt nicht durch Verknüpfungen. Wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 is not a regular file; Runbolt reads only regular files</source>
        <translation>%1 ist keine gewöhnliche Datei; Runbolt liest nur gewöhnliche Dateien</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is larger than 64 KiB, more than a setup file holds</source>
        <translation>%1 ist größer als 64 KiB, mehr als eine Setup-Datei enthält</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 holds %2 setups; a setup file holds exactly one</source>
        <translation>%1 enthält %2 Setups; eine Setup-Datei enthält genau eines</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Runbolt cannot read everything in the setup &quot;%1&quot; (%2); the first run&apos;s value stands in for each value named here:</source>
        <translation>Runbolt kann nicht alles im Setup „%1“ (%2) lesen; für jeden hier genannten Wert gilt der Wert des ersten Starts:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>TAboutform</name>
    <message>
        <location filename="../src/auxwin/about.cpp" line="+117"/>
        <source>About Runbolt for Ixo II 0.3</source>
        <translation>Über Runbolt für Ixo II 0.3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>By the Runbolt developers, December 2026</source>
        <translation>Von den Runbolt-Entwicklern, Dezember 2026</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The Ixo bots are the work of the Ixo add-on team.</source>
        <translation>Die Ixo-Bots sind das Werk des Ixo-Add-on-Teams.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Runbolt is made and given away by the Runbolt developers</source>
        <translation>Runbolt wird von den Runbolt-Entwicklern erstellt und verschenkt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Runbolt homepage:</source>
        <translation>Runbolt-Homepage:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ixo homepage:</source>
        <translation>Ixo-Homepage:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>If you have any praise, money or bugs please email me at: </source>
        <translation>Lob, Geld und Fehlerberichte bitte per E-Mail an: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TCustomizeform</name>
    <message>
        <location filename="../src/bots/customize.cpp" line="+51"/>
        <source>Spaces, tabs and line breaks cannot go into a bot&apos;s name, sex or team: they would split its line in botnames.cfg.</source>
        <translation>Leerzeichen, Tabulatoren und Zeilenumbrüche können nicht in Name, Geschlecht oder Team eines Bots stehen: Sie würden seine Zeile in botnames.cfg zerteilen.</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Customize bots</source>
        <translation>Bots anpassen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Bots</source>
        <translation>Bots</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bot name must be under 20 characters &amp; contain no spaces</source>
        <translation>Der Botname muss kürzer als 20 Zeichen sein und darf keine Leerzeichen enthalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose male or female</source>
        <translation>Male (männlich) oder Female (weiblich) wählen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Skill:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skill 1 is low, 3 is high</source>
        <translation>Stärke 1 ist niedrig, 3 ist hoch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skin:</source>
        <translation>Skin:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slide to select skin number</source>
        <translation>Schieben, um die Skin-Nummer zu wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minimum health:</source>
        <translation>Mindestgesundheit:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slide to select the minimum health level bots will fight to before looking for health</source>
        <translation>Schieben, um die Gesundheit zu wählen, bis zu der Bots kämpfen, bevor sie nach Gesundheit suchen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Team:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter team here</source>
        <translation>Team hier eingeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Note: Names must not contain spaces</source>
        <translation>Hinweis: Namen ohne Leerzeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Players team</source>
        <translation>Team des Spielers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter the players team here</source>
        <translation>Team des Spielers hier eingeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>The last line of %1, &quot;%2&quot;, holds a bot, but the file&apos;s last line is never listed. Runbolt keeps that line as it is; to list the bot, end the file with one more line.</source>
        <translation>Die letzte Zeile von %1, „%2“, enthält einen Bot, doch die letzte Zeile der Datei wird nie aufgeführt. Runbolt lässt diese Zeile, wie sie ist; damit der Bot aufgeführt wird, schließen Sie die Datei mit einer weiteren Zeile ab.</translation>
    </message>
</context>
<context>
    <name>TGameplaysettings</name>
    <message>
        <location filename="../src/gameplay/limits.cpp" line="+109"/>
        <source>Gameplay Settings</source>
        <translation>Spieleinstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Frag limit</source>
        <translation>Fraglimit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use frag limit</source>
        <translation>Fraglimit verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select to use frag limit</source>
        <translation>Auswählen, um das Fraglimit zu verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move slider to select frag limit</source>
        <translation>Schieberegler bewegen, um das Fraglimit zu wählen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>frags</source>
        <translation>Frags</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use time limit</source>
        <translation>Zeitlimit verwenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select to use time limit</source>
        <translation>Auswählen, um das Zeitlimit zu verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move slider to select time limit</source>
        <translation>Schieberegler bewegen, um das Zeitlimit zu wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Deathmatch flags</source>
        <translation>Deathmatch-Flags</translation>
    </message>
</context>
<context>
    <name>TIxomain</name>
    <message>
        <location filename="../src/main/ixo1.cpp" line="-414"/>
        <source>Quake2 directory message</source>
        <translation>Hinweis zum Quake2-Verzeichnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please input the location of the Quake2 directory in Options-Settings</source>
        <translation>Bitte geben Sie den Ort des Quake2-Verzeichnisses unter Optionen-Einstellungen ein</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>&amp;Launch Quake2</source>
        <translation>Quake2 &amp;starten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Bots</source>
        <translation>Bots</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of bots:</source>
        <translation>Anzahl der Bots:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The number of bots to be spawned</source>
        <translation>Die Anzahl der Bots, die ins Spiel kommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slide to change the number of bots spawned</source>
        <translation>Schieben, um die Anzahl der Bots zu ändern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Customize</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Click to edit the bots</source>
        <translation>Klicken, um die Bots zu bearbeiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Select the map you wish to play</source>
        <translation>Wählen Sie die Karte, auf der Sie spielen möchten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Use custom maps</source>
        <translation>Eigene Karten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to use custom maps</source>
        <translation>Klicken, um eigene Karten zu verwenden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable teamplay</source>
        <translation>Teamspiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enables teamplay - use customize to view teams</source>
        <translation>Schaltet das Teamspiel ein – die Teams zeigt „Anpassen“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable fast weapons</source>
        <translation>Schneller Waffenwechsel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Allows fast weapon switching</source>
        <translation>Erlaubt den schnellen Waffenwechsel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable viewable weapons</source>
        <translation>Sichtbare Waffen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enables viewable weapons</source>
        <translation>Macht die Waffen der Spieler sichtbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enable dynamic pathing</source>
        <translation>Dynamische Wegfindung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enables or disables dynamic pathing</source>
        <translation>Schaltet die dynamische Wegfindung ein oder aus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Limits</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use deathmatch flags</source>
        <translation>Deathmatch-Flags</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable limits</source>
        <translation>Limits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Setups</source>
        <translation>&amp;Setups</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save setup as…</source>
        <translation>Setup &amp;speichern unter…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Manage setups…</source>
        <translation>Setups &amp;verwalten…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deathmatch flags</source>
        <translation>Deathmatch-Flags</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ixo readme.txt</source>
        <translation>Ixo readme.txt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close on launch</source>
        <translation>Beim Start schließen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Show launch script</source>
        <translation>Startskript anzeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>No setups saved</source>
        <translation>Keine Setups gespeichert</translation>
    </message>
</context>
<context>
    <name>TManagesetups</name>
    <message>
        <location filename="../src/setups/managesetups.cpp" line="+21"/>
        <source>Setup files (*.txt);;All files (*)</source>
        <translation>Setup-Dateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;Name of the setup:</source>
        <translation>&amp;Name des Setups:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>There is a setup named &quot;%1&quot; already. Replace it?</source>
        <translation>Es gibt schon ein Setup namens „%1“. Ersetzen?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save setup as</source>
        <translation>Setup speichern unter</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Manage setups</source>
        <translation>Setups verwalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The saved setups; choose one under File, Setups</source>
        <translation>Die gespeicherten Setups; wählen Sie eines unter Datei, Setups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give the selected setup another name</source>
        <translation>Dem gewählten Setup einen anderen Namen geben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected setup</source>
        <translation>Das gewählte Setup löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write the selected setup into a file of its own, to share it</source>
        <translation>Das gewählte Setup in eine eigene Datei schreiben, um es weiterzugeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a setup from a file exported before</source>
        <translation>Ein Setup aus einer früher exportierten Datei hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Rename setup</source>
        <translation>Setup umbenennen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Delete the setup &quot;%1&quot;?</source>
        <translation>Das Setup „%1“ löschen?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export setup</source>
        <translation>Setup exportieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import setup</source>
        <translation>Setup importieren</translation>
    </message>
</context>
<context>
    <name>TReadmeform</name>
    <message>
        <location filename="../src/auxwin/readme.cpp" line="+56"/>
        <source>Readme.txt</source>
        <translation>Readme.txt</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ixo readme.txt file</source>
        <translation>Datei Ixo readme.txt</translation>
    </message>
</context>
<context>
    <name>TScriptpreview</name>
    <message>
        <location filename="../src/launch/preview.cpp" line="+20"/>
        <source>Launch script</source>
        <translation>Startskript</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The launch script:</source>
        <translation>Das Startskript:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No game directory is stored: a launch would write no script and start no game. Enter the Quake 2 directory under Options, Settings.</source>
        <translation>Es ist kein Spielverzeichnis gespeichert: Ein Start würde kein Skript schreiben und kein Spiel starten. Geben Sie das Quake-2-Verzeichnis unter Optionen, Einstellungen ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The next launch writes %1:</source>
        <translation>Der nächste Start schreibt %1:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>in Wine&apos;s own prefix</source>
        <translation>im eigenen Präfix von Wine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in the Wine prefix %1</source>
        <translation>im Wine-Präfix %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>and starts %1 through Wine (%2) in its directory, %3, with the command line &quot;%4&quot;.</source>
        <translation>und startet %1 über Wine (%2) in seinem Verzeichnis, %3, mit der Befehlszeile „%4“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>and starts %1 in its directory with the command line &quot;%2&quot;.</source>
        <translation>und startet %1 in seinem Verzeichnis mit der Befehlszeile „%2“.</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <location filename="../src/auxwin/settings.cpp" line="+26"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Runbolt Settings</source>
        <translation>Runbolt-Einstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please enter the directory where Quake2 is installed. i.e. c:\quake2</source>
        <translation>Bitte geben Sie das Quake2-Verzeichnis ein, z.&#xa0;B. c:\quake2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Store settings</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter quake2 directory in c:\quake2 format</source>
        <translation>Quake2-Verzeichnis in der Form c:\quake2 eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>&amp;Wine program for a Windows game:</source>
        <translation>&amp;Wine-Programm für ein Windows-Spiel:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Wine program that runs a Windows quake2.exe, e.g. a Wine of your own or a Proton&apos;s files/bin/wine. Leave it empty for the wine that is installed</source>
        <translation>Das Wine-Programm, das eine Windows-quake2.exe ausführt, z.&#xa0;B. ein eigenes Wine oder files/bin/wine eines Proton. Leer lassen für das installierte wine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the Wine program</source>
        <translation>Das Wine-Programm wählen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Wine program</source>
        <translation>Wine-Programm</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;Find</source>
        <translation>&amp;Finden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quake 2 installations found on this computer: choose one to put its directory into the box above</source>
        <translation>Auf diesem Computer gefundene Quake-2-Installationen: Wählen Sie eine, um ihr Verzeichnis in das Feld oben einzutragen</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Quake 2 directory</source>
        <translation>Quake-2-Verzeichnis</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 not searched: it did not answer</source>
        <translation>%1 nicht durchsucht: keine Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 not searched: they did not answer</source>
        <translation>%1 nicht durchsucht: keine Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Quake 2 installation found</source>
        <translation>Keine Quake-2-Installation gefunden</translation>
    </message>
</context>
</TS>
