// The translations as committed, translations/runbolt_<language>.ts: every text is
// translated, and each translation keeps what the program fills in or acts on: the
// placeholders (%1, %n), the access key (one "&" before a letter, where the English has
// one) and the spaces at either end. (Whether a file holds exactly the texts of the
// sources is the "translations" test's check.)
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

struct Message
{
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    bool finished = true;
    bool plural = false;
};

QList<Message> messagesOf(const QString &file, QString *language)
{
    QList<Message> messages;
    QFile ts(file);
    if (!ts.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&ts);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            messages.append({context,
                             QString(),
                             {},
                             true,
                             xml.attributes().value(QLatin1String("numerus")) == u"yes"});
        } else if (name == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().finished = type.isEmpty();
            if (!messages.last().plural)
                messages.last().translations.append(xml.readElementText());
        } else if (name == QLatin1String("numerusform")) {
            messages.last().translations.append(xml.readElementText());
        }
    }
    if (xml.hasError())
        messages.append({QStringLiteral("<file>"), xml.errorString(), {}, false, false});
    return messages;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(L?\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// An access key: "&" before anything but a space or a second "&".
int accessKeys(const QString &text)
{
    static const QRegularExpression key(QStringLiteral("&[^ &]"));
    return int(text.count(key));
}

QString spacesAtTheEnds(const QString &text)
{
    static const QRegularExpression ends(QStringLiteral("^\\s*|\\s*$"));
    QStringList found;
    for (const QRegularExpressionMatch &match : ends.globalMatch(text))
        found << match.captured();
    return found.join(QLatin1Char('|'));
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTextTranslatedAsTheProgramNeeds_data()
    {
        QTest::addColumn<QString>("file");
        const QDir translations(QStringLiteral(RUNBOLT_SOURCE_DIR "/translations"));
        const QStringList files =
            translations.entryList({QStringLiteral("runbolt_*.ts")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << translations.filePath(file);
    }
    void everyTextTranslatedAsTheProgramNeeds()
    {
        QFETCH(QString, file);
        QString language;
        const QList<Message> messages = messagesOf(file, &language);
        QVERIFY(!messages.isEmpty());
        QCOMPARE(QStringLiteral("runbolt_") + language + QStringLiteral(".ts"),
                 QFileInfo(file).fileName());

        QStringList problems;
        for (const Message &message : messages) {
            const QString where =
                message.context + QStringLiteral(": \"") + message.source + QStringLiteral("\": ");
            if (!message.finished || message.translations.isEmpty())
                problems << where + QStringLiteral("not translated");
            for (const QString &translation : message.translations) {
                if (translation.isEmpty())
                    problems << where + QStringLiteral("a form is not translated");
                else if (placeholders(translation) != placeholders(message.source))
                    problems << where + QStringLiteral("placeholders ") +
                                    placeholders(translation).join(QLatin1Char(' '));
                else if (accessKeys(translation) != accessKeys(message.source))
                    problems << where + QStringLiteral("access keys in \"%1\"").arg(translation);
                else if (spacesAtTheEnds(translation) != spacesAtTheEnds(message.source))
                    problems << where +
                                    QStringLiteral("spaces at the ends of \"%1\"").arg(translation);
            }
        }
        QCOMPARE(problems, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "test_translationfiles.moc"
