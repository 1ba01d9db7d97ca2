// Finds a window's controls by the names the windows give them (objectName), the way
// tests, the benchmarks and the screenshot tool reach a control: the windows keep their
// controls private.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The control called `name` under `window`, of the kind asked for. A window without
// such a control ends the program with a message naming both: a test can go no further.
template <class Control> Control *findControl(const QObject *window, const QString &name)
{
    if (window == nullptr)
        qFatal("no window to look for the control %s in", qPrintable(name));
    auto *found = window->findChild<Control *>(name);
    if (found == nullptr)
        qFatal("the window %s has no control %s of the kind asked for",
               qPrintable(window->objectName()), qPrintable(name));
    return found;
}

template <class Control> Control *findControl(const QObject *window, const char *name)
{
    return findControl<Control>(window, QString::fromLatin1(name));
}
