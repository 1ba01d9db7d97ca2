// A start directory of the test program's own. Relative game directories ("Error"
// among them) are taken from the directory Runbolt was started in, which the first
// call of startDirectory() fixes: a test program makes a temporary directory current
// before anything asks, so that decoys may be put there and nothing is written into
// the build tree.
#pragma once

#include "app/gamedir.h"

#include <QDir>
#include <QTemporaryDir>

class TestStartDirectory
{
public:
    // Makes the directory current and Runbolt's start directory; call it from
    // initTestCase(). False when the directory is not the start directory after all.
    bool enter() const
    {
        return m_dir.isValid() && QDir::setCurrent(m_dir.path()) &&
               startDirectory() == QDir::currentPath();
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
