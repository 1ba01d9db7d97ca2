// The one error type of Runbolt. It carries the message the user sees; the
// application's error box shows it with a full stop appended.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>

class RunboltError : public std::exception
{
public:
    explicit RunboltError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

    // The file errors, word for word as users know them; the file name is never
    // translated.
    static RunboltError cannotOpen(const QString &fileName)
    {
        return RunboltError(
            QCoreApplication::translate("Files", "Cannot open file %1").arg(fileName));
    }
    static RunboltError cannotCreate(const QString &fileName)
    {
        return RunboltError(
            QCoreApplication::translate("Files", "Cannot create file %1").arg(fileName));
    }
    static RunboltError streamWrite()
    {
        return RunboltError(QCoreApplication::translate("Files", "Stream write error"));
    }

private:
    QString m_message;
    QByteArray m_utf8;
};
