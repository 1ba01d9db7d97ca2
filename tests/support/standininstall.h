// The stand-in game (tests/support/standin_game.cpp): a tiny program that records where
// and how it was started, put into a game directory in place of the engine.
#pragma once

#include <QFile>
#include <QString>

// The stand-in's own path, from the environment ctest gives every test.
inline QString standinGame()
{
    return QString::fromLocal8Bit(qgetenv("RUNBOLT_STANDIN_GAME"));
}

// Copies the stand-in game to directory/name, runnable.
inline bool installStandin(const QString &directory, const QString &name)
{
    const QString target = directory + QLatin1Char('/') + name;
    QFile::remove(target);
    if (standinGame().isEmpty() || !QFile::copy(standinGame(), target))
        return false;
    return QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                             QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                             QFile::ExeOther);
}
