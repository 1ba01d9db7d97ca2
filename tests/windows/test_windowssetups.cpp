// Setups on Windows: each a string value of the key Setups below the program's own key,
// named as the setup; the program's own values beside that key stay as they are.
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "setups/setupstore.h"
#include "testhome.h"

#include <QtTest>

#include <windows.h>

namespace {

const wchar_t *const SetupsKey = L"SOFTWARE\\Runbolt\\Ixo\\Setups";

// The setup's value as the registry holds it: its type and its text (for REG_SZ).
std::pair<DWORD, QString> setupValue(const QString &name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SetupsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {REG_NONE, QStringLiteral("<no key>")};
    wchar_t data[4096] = {};
    // The size given is one wchar_t short of the zero-filled buffer, so the last character stays
    // zero and fromWCharArray finds an end even when the stored text has no terminator of its own.
    DWORD size = sizeof data - sizeof(wchar_t);
    DWORD type = REG_NONE;
    // This text stays when the value is absent, and the rename check below relies on it.
    QString text = QStringLiteral("<missing>");
    if (RegQueryValueExW(key, reinterpret_cast<const wchar_t *>(name.utf16()), nullptr, &type,
                         reinterpret_cast<BYTE *>(data), &size) == ERROR_SUCCESS)
        text = QString::fromWCharArray(data);
    RegCloseKey(key);
    return {type, text};
}

} // namespace

class TestWindowsSetups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_home = std::make_unique<TestHome>(); }
    void cleanup() { m_home.reset(); }

    void setupIsAStringValueOfTheSetupsKey()
    {
        QCOMPARE(SetupStore::location(),
                 QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Runbolt\\Ixo\\Setups"));
        {
            SettingsStore settings;
            seedFirstRun(settings);
        }
        // The snapshot is taken after the first-run seeding but before any setup exists, so the
        // later comparison shows that saving, renaming and removing change nothing outside Setups.
        const QByteArray settings = m_home->storeSnapshot();
        Setup setup;
        setup.Mapbox = QStringLiteral("q2dm2");
        SetupStore().save(QStringLiteral("Duel q2dm2"), setup);
        // The name is read back in another case than it was saved in; registry value names match
        // regardless of case, so this finds the saved value.
        const auto [type, text] = setupValue(QStringLiteral("duel Q2DM2"));
        QCOMPARE(type, DWORD(REG_SZ));
        QCOMPARE(text.toUtf8(), writeSetupText(setup));

        // Rename and read are also called with names in other cases, and they must still find the
        // setup.
        SetupStore().rename(QStringLiteral("DUEL q2dm2"), QStringLiteral("Zweikampf"));
        QCOMPARE(setupValue(QStringLiteral("Duel q2dm2")).second, QStringLiteral("<missing>"));
        QVERIFY(SetupStore().read(QStringLiteral("zweikampf")).setup == setup);
        SetupStore().remove(QStringLiteral("Zweikampf"));
        QVERIFY(SetupStore().names().isEmpty());

        // The settings beside the key are what they were, the Setups key aside.
        QByteArray values;
        for (const QByteArray &line : m_home->storeSnapshot().split('\n')) {
            // Lines under Setups/ are left out of the comparison; every other line is kept.
            if (!line.startsWith("Setups/"))
                values += line + '\n';
        }
        QByteArray before;
        // Both sides are rebuilt the same way, split and rejoined with a newline after each piece,
        // so a trailing newline ends up in the same form in each.
        for (const QByteArray &line : settings.split('\n'))
            before += line + '\n';
        QCOMPARE(values, before);
    }

    void setupOfAnotherTypeIsNamed()
    {
        HKEY key = nullptr;
        QCOMPARE(RegCreateKeyExW(HKEY_CURRENT_USER, SetupsKey, 0, nullptr, 0, KEY_WRITE, nullptr,
                                 &key, nullptr),
                 LONG(ERROR_SUCCESS));
        const DWORD number = 7;
        // A REG_DWORD value placed among the setups must make names() throw a RunboltError that
        // names it, not pass over it in silence.
        QCOMPARE(RegSetValueExW(key, L"Odd", 0, REG_DWORD, reinterpret_cast<const BYTE *>(&number),
                                sizeof number),
                 LONG(ERROR_SUCCESS));
        RegCloseKey(key);
        try {
            SetupStore().names();
            QFAIL("a setup of another type was read");
        } catch (const RunboltError &error) {
            QCOMPARE(error.message(), QStringLiteral("Invalid data type for 'Odd'"));
        }
    }

private:
    std::unique_ptr<TestHome> m_home;
};

QTEST_GUILESS_MAIN(TestWindowsSetups)
#include "test_windowssetups.moc"
