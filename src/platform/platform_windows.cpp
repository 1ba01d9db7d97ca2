// The platform on Windows: files through Qt's file classes, the game started with
// CreateProcessW and its exact command line, the settings in the registry.
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <cerrno>
#include <string>

#include <windows.h>

namespace {

class WindowsPlatform : public Platform
{
public:
    FileRead readRegularFile(const QString &path, qint64 limit) const override
    {
        const QFileInfo info(path);
        if (info.exists() && !info.isDir() && !info.isFile())
            return {FileRead::NotRegular, {}};
        QFile file(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly))
            return {FileRead::CannotOpen, {}};
        if (file.size() > limit)
            return {FileRead::TooLarge, {}};
        const QByteArray bytes = file.read(limit + 1);
        if (file.error() != QFileDevice::NoError)
            return {FileRead::CannotOpen, {}};
        if (bytes.size() > limit)
            return {FileRead::TooLarge, {}};
        return {FileRead::Read, bytes};
    }

    // Every new file is written to the disk before it takes the earlier one's place.
    FileReplaced replaceFile(const QString &path, const QByteArray &bytes, FileSync) const override
    {
        const QFileInfo info(path);
        if (info.isSymLink() || info.isJunction())
            return FileReplaced::LinkAtName;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return FileReplaced::CannotCreate;
        // QSaveFile::commit() does not notice a failed flush of its buffer (QTBUG-75077),
        // so the bytes are flushed here: a disk that fills up must never replace the old
        // file.
        if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
            return FileReplaced::WriteFailed;
        return FileReplaced::Replaced;
    }

    DirectoryListing listRegularFiles(const QString &directory,
                                      const QString &suffix) const override
    {
        // Windows reports through GetLastError, not errno: a directory that is there but
        // cannot be entered is refused, any other is missing.
        if (!QDir::setCurrent(directory))
            return {QFileInfo(directory).isDir() ? EACCES : ENOENT, {}};
        const QDir listed(directory);
        if (!listed.isReadable())
            return {EACCES, {}};
        DirectoryListing found;
        for (const QString &name : listed.entryList({QLatin1Char('*') + suffix}, QDir::Files,
                                                    QDir::Name | QDir::IgnoreCase))
            found.files.append({name, QByteArray()});
        return found;
    }

    // The command line goes to the game exactly as it stands: no program name before it,
    // its leading blank kept. The program itself is named by its full path, so Windows
    // searches nowhere.
    bool startProgram(const QString &program, const QString &commandLine,
                      const QString &workingDirectory) const override
    {
        const std::wstring application = QDir::toNativeSeparators(program).toStdWString();
        // CreateProcessW may write into the command line, so it gets a copy of its own.
        std::wstring line = commandLine.toStdWString();
        const std::wstring directory = QDir::toNativeSeparators(workingDirectory).toStdWString();
        STARTUPINFOW startup{};
        startup.cb = static_cast<DWORD>(sizeof startup);
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(application.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            directory.c_str(), &startup, &process))
            return false;
        // The launcher neither waits for the game nor watches it.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }

    QString fileNameText(const QByteArray &bytes) const override
    {
        return QString::fromLatin1(bytes);
    }

    bool onNetworkShare(const QString &path) const override
    {
        QString native = QDir::toNativeSeparators(path);
        // A path in the long form (\\?\C:\...) names a drive like any other, unless it is a
        // share's (\\?\UNC\server\share).
        if (native.startsWith(QLatin1String("\\\\?\\")) &&
            !native.startsWith(QLatin1String("\\\\?\\UNC\\"), Qt::CaseInsensitive))
            native = native.mid(4);
        if (native.startsWith(QLatin1String("\\\\")))
            return true;
        if (native.size() < 2 || native.at(1) != QLatin1Char(':'))
            return false;
        const wchar_t root[] = {wchar_t(native.at(0).unicode()), L':', L'\\', L'\0'};
        return GetDriveTypeW(root) == DRIVE_REMOTE;
    }

    QString fileIdentity(const QString &path) const override
    {
        // Opened for its attributes only, a folder too (backup semantics), through any
        // link or junction to what it leads to.
        const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
        const HANDLE file =
            CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return {};
        BY_HANDLE_FILE_INFORMATION information = {};
        const bool known = GetFileInformationByHandle(file, &information);
        CloseHandle(file);
        if (!known)
            return {};
        const quint64 index =
            (quint64(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
        return QStringLiteral("%1:%2").arg(information.dwVolumeSerialNumber).arg(index);
    }

    const SystemFacts &facts() const override { return windowsFacts(); }

    QString registryValue(const QString &key, const QString &name) const override
    {
        const QSettings settings(key, QSettings::Registry64Format);
        return settings.value(name).toString();
    }

    QStringList registrySubkeys(const QString &key) const override
    {
        return QSettings(key, QSettings::Registry64Format).childGroups();
    }

    QStringList fixedDrives() const override
    {
        QStringList drives;
        const DWORD present = GetLogicalDrives();
        for (int letter = 0; letter < 26; ++letter) {
            if ((present & (DWORD(1) << letter)) == 0)
                continue;
            const wchar_t root[] = {wchar_t(L'A' + letter), L':', L'\\', L'\0'};
            if (GetDriveTypeW(root) == DRIVE_FIXED)
                drives.append(QLatin1Char(char('A' + letter)) + QStringLiteral(":/"));
        }
        return drives;
    }

    // The directory is opened asking for the right to add a file to it: Windows grants
    // that by the folder's access list for this user (a standard user's Program Files
    // folders refuse it), which the read-only attribute does not tell. Nothing is
    // written.
    bool canCreateFileIn(const QString &directory) const override
    {
        const std::wstring name = QDir::toNativeSeparators(directory).toStdWString();
        const DWORD attributes = GetFileAttributesW(name.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            return false;
        const HANDLE opened = CreateFileW(
            name.c_str(), FILE_ADD_FILE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (opened == INVALID_HANDLE_VALUE)
            return false;
        CloseHandle(opened);
        return true;
    }

    bool canRun(const QString &program) const override { return QFileInfo(program).isFile(); }

    // Windows runs its programs itself: nothing is asked of Wine here.
    bool isWindowsProgram(const QString &path) const override { return QFileInfo(path).isFile(); }
    QString programOnPath(const QString &) const override { return {}; }
    QString environmentValue(const char *name) const override { return qEnvironmentVariable(name); }

    QString settingsLocation() const override
    {
        return QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Runbolt\\Ixo");
    }

    QString translationDirectory() const override
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    }
};

} // namespace

Platform &systemPlatform()
{
    static WindowsPlatform windows;
    return windows;
}
