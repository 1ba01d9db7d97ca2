// runbolt.exe as Windows reads it, through Windows' own calls: the version details its
// Properties page shows, the icon Explorer, the task bar and every window show, in each
// size the desktops ask for, and its one application manifest.
#include "app/errorreport.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <windows.h>

namespace {

const QString Program = QStringLiteral(RUNBOLT_PROGRAM);
const QString Version = QStringLiteral(RUNBOLT_VERSION);

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// The program's version block, as the Properties page reads it.
QByteArray versionBlock()
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(wide(Program), &handle);
    QByteArray block(qsizetype(size), '\0');
    if (size == 0 || !GetFileVersionInfoW(wide(Program), 0, size, block.data()))
        return QByteArray();
    return block;
}

// A text of the version details, in US English and Unicode (the block's one language).
QString versionText(const QByteArray &block, const QString &name)
{
    const QString path = QStringLiteral("\\StringFileInfo\\040904B0\\") + name;
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.constData(), wide(path), &value, &length) || value == nullptr)
        return QStringLiteral("<missing>");
    // The length counts the closing null.
    return QString::fromWCharArray(static_cast<const wchar_t *>(value), qMax(0, int(length) - 1));
}

// The program file opened for its resources only.
class Resources
{
public:
    Resources()
        : m_module(LoadLibraryExW(wide(Program), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
    {}
    ~Resources()
    {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    Resources(const Resources &) = delete;
    Resources &operator=(const Resources &) = delete;

    bool isOpen() const { return m_module != nullptr; }

    QByteArray bytes(const wchar_t *name, const wchar_t *type) const
    {
        HRSRC found = FindResourceW(m_module, name, type);
        if (found == nullptr)
            return QByteArray();
        HGLOBAL loaded = LoadResource(m_module, found);
        const auto *data = static_cast<const char *>(LockResource(loaded));
        return data != nullptr ? QByteArray(data, qsizetype(SizeofResource(m_module, found)))
                               : QByteArray();
    }

    // The names of the resources of a type, numbers as "#1".
    QStringList names(const wchar_t *type) const
    {
        QStringList found;
        EnumResourceNamesW(
            m_module, type,
            [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) -> BOOL {
                auto *names = reinterpret_cast<QStringList *>(list);
                if (IS_INTRESOURCE(name))
                    names->append(QStringLiteral("#%1").arg(quintptr(name)));
                else
                    names->append(QString::fromWCharArray(name));
                return TRUE;
            },
            reinterpret_cast<LONG_PTR>(&found));
        return found;
    }

private:
    HMODULE m_module;
};

// The size, in pixels, of the picture Windows picks from the program's icon when it asks
// for the given size, or an empty size when none comes.
QSize iconPicked(const Resources &resources, int size)
{
    QByteArray group = resources.bytes(L"IDI_ICON1", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    if (group.isEmpty())
        return QSize();
    const int id = LookupIconIdFromDirectoryEx(reinterpret_cast<BYTE *>(group.data()), TRUE, size,
                                               size, LR_DEFAULTCOLOR);
    QByteArray picture = resources.bytes(MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(3)); // RT_ICON
    if (picture.isEmpty())
        return QSize();
    HICON icon =
        CreateIconFromResourceEx(reinterpret_cast<BYTE *>(picture.data()), DWORD(picture.size()),
                                 TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
    if (icon == nullptr)
        return QSize();
    QSize made;
    ICONINFO info = {};
    if (GetIconInfo(icon, &info)) {
        BITMAP bitmap = {};
        if (GetObjectW(info.hbmColor, sizeof bitmap, &bitmap) != 0)
            made = QSize(bitmap.bmWidth, bitmap.bmHeight);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
    DestroyIcon(icon);
    return made;
}

} // namespace

class TestProgramFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionDetails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("product") << "ProductName"
                                 << "Runbolt";
        QTest::newRow("product version") << "ProductVersion" << Version;
        QTest::newRow("file version") << "FileVersion" << Version;
        QTest::newRow("original file name") << "OriginalFilename"
                                            << "runbolt.exe";
        QTest::newRow("company") << "CompanyName"
                                 << "The Runbolt developers";
        QTest::newRow("copyright") << "LegalCopyright"
                                   << "Copyright © 2026 The Runbolt developers";
    }
    void versionDetails()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        const QByteArray block = versionBlock();
        QVERIFY2(!block.isEmpty(), "runbolt.exe holds no version details");
        QCOMPARE(versionText(block, name), value);
    }

    // What Explorer and the task manager name the program by.
    void descriptionNamesTheProgram()
    {
        QVERIFY(versionText(versionBlock(), QStringLiteral("FileDescription"))
                    .startsWith(QStringLiteral("Runbolt, ")));
    }

    // The version numbers Windows compares are the version the program shows in its title.
    void versionNumbersAreTheProgramsVersion()
    {
        QVERIFY(applicationTitle().endsWith(QLatin1Char(' ') + Version));
        const QByteArray block = versionBlock();
        void *value = nullptr;
        UINT length = 0;
        QVERIFY(VerQueryValueW(block.constData(), L"\\", &value, &length));
        QCOMPARE(length, UINT(sizeof(VS_FIXEDFILEINFO)));
        const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(value);
        QCOMPARE(fixed->dwSignature, DWORD(0xFEEF04BD));
        const QStringList parts = Version.split(QLatin1Char('.'));
        const DWORD major = MAKELONG(parts.value(1).toUShort(), parts.value(0).toUShort());
        QCOMPARE(fixed->dwFileVersionMS, major);
        QCOMPARE(fixed->dwFileVersionLS, DWORD(0));
        QCOMPARE(fixed->dwProductVersionMS, major);
        QCOMPARE(fixed->dwProductVersionLS, DWORD(0));
        QCOMPARE(fixed->dwFileType, DWORD(VFT_APP));
    }

    void iconInEverySize_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d pixels", size) << size;
    }
    void iconInEverySize()
    {
        QFETCH(int, size);
        Resources resources;
        QVERIFY(resources.isOpen());
        QCOMPARE(iconPicked(resources, size), QSize(size, size));
    }

    // One manifest, the one Windows reads for a program (resource 1), and in it the
    // Windows versions the program was made for and the per-monitor DPI awareness Qt 6
    // works with.
    void oneManifest()
    {
        Resources resources;
        QVERIFY(resources.isOpen());
        const wchar_t *manifestType = MAKEINTRESOURCEW(24); // RT_MANIFEST
        QCOMPARE(resources.names(manifestType), QStringList{QStringLiteral("#1")});

        QXmlStreamReader manifest(resources.bytes(MAKEINTRESOURCEW(1), manifestType));
        QStringList systems;
        QString dpiAwareness;
        QString level;
        while (!manifest.atEnd()) {
            if (manifest.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto name = manifest.name();
            if (name == QLatin1String("supportedOS"))
                systems << manifest.attributes().value(QLatin1String("Id")).toString();
            else if (name == QLatin1String("requestedExecutionLevel"))
                level = manifest.attributes().value(QLatin1String("level")).toString();
            else if (name == QLatin1String("dpiAwareness"))
                dpiAwareness = manifest.readElementText();
        }
        QVERIFY2(!manifest.hasError(), qPrintable(manifest.errorString()));
        QCOMPARE(systems, QStringList({
                              QStringLiteral("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"), // 7
                              QStringLiteral("{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"), // 8
                              QStringLiteral("{1f676c76-80e1-4239-95bb-83d0f6d0da78}"), // 8.1
                              QStringLiteral("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), // 10, 11
                          }));
        QCOMPARE(dpiAwareness, QStringLiteral("PerMonitorV2"));
        QCOMPARE(level, QStringLiteral("asInvoker"));
    }
};

QTEST_GUILESS_MAIN(TestProgramFile)
#include "test_programfile.moc"
