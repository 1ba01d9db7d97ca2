// What an action reports: the message of the RunboltError it raised, or noError() when it
// raised none; tables of cases compare it with the message the user would read.
#pragma once

#include "app/runbolterror.h"

#include <QString>
#include <functional>

inline QString noError()
{
    return QStringLiteral("<no error>");
}

inline QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const RunboltError &error) {
        return error.message();
    }
    return noError();
}
