// The readme viewer, opened through the main window's menu item against a real game
// directory in a temporary home; its printing against a print system of the test's own.
#include "app/errorreport.h"
#include "app/windows.h"
#include "auxwin/readme.h"
#include "childtest.h"
#include "main/ixo1.h"
#include "privatecups.h"
#include "windowtest.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray plainReadme = "Ixo readme, top line\r\nSecond line\r\n";
const QString plainReadmeShown = QStringLiteral("Ixo readme, top line\nSecond line\n");

QTextCharFormat formatOf(const QTextDocument *document, const QString &text)
{
    const QTextCursor found = document->find(text);
    if (found.isNull())
        return {};
    // The format of the found text's last character.
    return found.charFormat();
}

// The height, in points, of each word pdftotext finds on the printed pages (its -bbox
// page gives every word's box).
QHash<QString, double> printedWordHeights(const QString &pdftotext, const QString &pdf)
{
    QProcess reader;
    reader.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {};
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[-0-9.]+\" yMin=\"([-0-9.]+)\" xMax=\"[-0-9.]+\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    QHash<QString, double> heights;
    const QString page = QString::fromUtf8(reader.readAllStandardOutput());
    for (auto it = word.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        heights.insert(found.captured(3),
                       found.captured(2).toDouble() - found.captured(1).toDouble());
    }
    return heights;
}

} // namespace

class TestReadme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_startDir = QDir::currentPath();
        QVERIFY(m_cupsDir.isValid());
        // Every printer this test sees is the private print system's, running or not;
        // libcups reads this once, before the first question about printers.
        qputenv("CUPS_SERVER", QFile::encodeName(PrivateCups::socketPath(m_cupsDir.path())));
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }
    void init() { m_test = std::make_unique<WindowTest>(); }
    void cleanup()
    {
        QGuiApplication::clipboard()->clear();
        m_test.reset();
        QDir::setCurrent(m_startDir);
    }

    void windowAsDesigned()
    {
        start(makeGame(plainReadme));
        QCOMPARE(Readmeform->windowTitle(), QStringLiteral("Readme.txt"));
        QCOMPARE(Readmeform->minimumSize(), QSize(0, 0));
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->lineWrapMode(),
                 QTextEdit::WidgetWidth);
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->verticalScrollBarPolicy(),
                 Qt::ScrollBarAlwaysOn);
        QVERIFY(!findControl<QTextEdit>(Readmeform, "Richedit1")->isReadOnly());
        // One empty line until the first load.
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->document()->blockCount(), 1);
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(), QString());
        QCOMPARE(findControl<QPushButton>(Readmeform, "OKbutton")->text(), QStringLiteral("&OK"));
        QVERIFY(findControl<QPushButton>(Readmeform, "Printbutton")->text().isEmpty());
        QVERIFY(!findControl<QPushButton>(Readmeform, "Printbutton")->icon().isNull());
        QCOMPARE(findControl<QPushButton>(Readmeform, "Printbutton")->toolTip(),
                 QStringLiteral("Print"));

        openReadme();
        QCOMPARE(Readmeform->size(), QSize(498, 418));
        QCOMPARE(findControl<QPushButton>(Readmeform, "OKbutton")->geometry(),
                 QRect(0, 0, 457, 25));
        QCOMPARE(findControl<QPushButton>(Readmeform, "Printbutton")->geometry(),
                 QRect(457, 0, 41, 25));
        checkPanels();

        // The panels keep their places when the window is resized.
        Readmeform->resize(640, 300);
        QTRY_COMPARE(findControl<QFrame>(Readmeform, "Panel2")->geometry(), QRect(0, 275, 640, 25));
        checkPanels();
        Readmeform->resize(300, 500);
        QTRY_COMPARE(findControl<QFrame>(Readmeform, "Panel2")->geometry(), QRect(0, 475, 300, 25));
        checkPanels();
    }

    void showsThePlainFileAndEntersTheAddOnDirectory()
    {
        const QString game = makeGame(plainReadme);
        start(game);
        openReadme();
        QVERIFY(m_test->answerer.boxes().isEmpty());
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(), plainReadmeShown);
        QCOMPARE(QDir::currentPath(), QDir(game + QStringLiteral("/ixo")).canonicalPath());
    }

    void plainTextIsShownAsItStands()
    {
        start(makeGame("  {\\rtf1 not rich: it does not begin with the brace}\r\n<b>no markup</b> "
                       "&amp;\rcaf\xE9\n\tend"));
        openReadme();
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(),
                 QStringLiteral("  {\\rtf1 not rich: it does not begin with the brace}\n<b>no "
                                "markup</b> &amp;\ncaf\u00e9\n\tend"));
        QVERIFY(formatOf(findControl<QTextEdit>(Readmeform, "Richedit1")->document(),
                         QStringLiteral("no markup"))
                    .fontWeight() != QFont::Bold);
    }

    void plainTextIsReadInTheWindowsCodePage()
    {
        start(makeGame("It\x92s \x93quoted\x94 \x96 caf\xE9 \x80 5"));
        openReadme();
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(),
                 QStringLiteral("It\u2019s \u201Cquoted\u201D \u2013 caf\u00e9 \u20AC 5"));
    }

    void caretStartsAtTheTopOfTheLoadedText_data()
    {
        QTest::addColumn<QByteArray>("readme");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << plainReadme << plainReadmeShown;
        QTest::newRow("rich") << QByteArray("{\\rtf1 First\\par Last}")
                              << QStringLiteral("First\nLast");
    }
    void caretStartsAtTheTopOfTheLoadedText()
    {
        QFETCH(QByteArray, readme);
        QFETCH(QString, shown);
        start(makeGame(readme));
        openReadme();
        QTest::keyClicks(findControl<QTextEdit>(Readmeform, "Richedit1"), QStringLiteral(">> "));
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(),
                 QStringLiteral(">> ") + shown);

        // And again after the next load, wherever the caret was left.
        QTest::keyClick(findControl<QTextEdit>(Readmeform, "Richedit1"), Qt::Key_End,
                        Qt::ControlModifier);
        QTest::mouseClick(findControl<QPushButton>(Readmeform, "OKbutton"), Qt::LeftButton);
        openReadme();
        QTest::keyClicks(findControl<QTextEdit>(Readmeform, "Richedit1"), QStringLiteral(">> "));
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(),
                 QStringLiteral(">> ") + shown);
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->verticalScrollBar()->value(), 0);
    }

    void richTextIsShownWithItsFormatting()
    {
        start(makeGame("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                       "\\f0 Plain words {\\b Bold words} {\\cf1 Red words}\\par Next paragraph}"));
        openReadme();
        const QTextDocument *document = findControl<QTextEdit>(Readmeform, "Richedit1")->document();
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(),
                 QStringLiteral("Plain words Bold words Red words\nNext paragraph"));
        QCOMPARE(formatOf(document, QStringLiteral("Plain words")).fontWeight(),
                 int(QFont::Normal));
        QCOMPARE(formatOf(document, QStringLiteral("Bold words")).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatOf(document, QStringLiteral("Red words")).foreground().color(),
                 QColor(255, 0, 0));
        QVERIFY(formatOf(document, QStringLiteral("Plain words")).foreground().color() !=
                QColor(255, 0, 0));
    }

    void typedTextIsGoneAfterHidingAndShowing()
    {
        const QString game = makeGame(plainReadme);
        start(game);
        openReadme();
        typeAtEnd(QStringLiteral("typed by the user"));
        QVERIFY(findControl<QTextEdit>(Readmeform, "Richedit1")
                    ->toPlainText()
                    .contains(QStringLiteral("typed by the user")));

        QTest::mouseClick(findControl<QPushButton>(Readmeform, "OKbutton"), Qt::LeftButton);
        QVERIFY(!Readmeform->isVisible());
        openReadme();
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(), plainReadmeShown);

        // The close box hides it too, and the next showing reloads as well.
        typeAtEnd(QStringLiteral("typed again"));
        TestHome::writeBytes(game + QStringLiteral("/ixo/readme.txt"), "A newer readme");
        QVERIFY(Readmeform->close());
        openReadme();
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(),
                 QStringLiteral("A newer readme"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void bringingToTheFrontDoesNotReload()
    {
        const QString game = makeGame(plainReadme);
        start(game);
        openReadme();
        typeAtEnd(QStringLiteral("typed by the user"));
        const QString shown = findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText();
        TestHome::writeBytes(game + QStringLiteral("/ixo/readme.txt"), "A newer readme");
        QDir::setCurrent(m_startDir);

        findControl<QAction>(Ixomain, "Ixoreadme")->trigger();
        QVERIFY(Readmeform->isVisible());
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(), shown);
        QCOMPARE(QDir::currentPath(), m_startDir);
    }

    void missingReadmeIsReportedAndTheViewerShownEmpty()
    {
        start(m_test->home.makeGameDir());
        openReadme();
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        const AnsweredBox box = m_test->answerer.boxes().first();
        QCOMPARE(box.text, QStringLiteral("Cannot open file readme.txt."));
        QCOMPARE(box.caption, applicationTitle());
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(Readmeform->isVisible());
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(), QString());
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->document()->blockCount(), 1);
    }

    void failedLoadKeepsWhatTheBoxHeld()
    {
        const QString game = makeGame(plainReadme);
        start(game);
        openReadme();
        typeAtEnd(QStringLiteral(" and more"));
        const QString shown = findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText();
        QTest::mouseClick(findControl<QPushButton>(Readmeform, "OKbutton"), Qt::LeftButton);
        QVERIFY(QFile::remove(game + QStringLiteral("/ixo/readme.txt")));

        openReadme();
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{QStringLiteral("Cannot open file readme.txt.")});
        QVERIFY(Readmeform->isVisible());
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(), shown);
    }

    void unreadableReadmeIsReported()
    {
        const QString game = m_test->home.makeGameDir();
        QVERIFY(QDir().mkpath(game + QStringLiteral("/ixo/readme.txt")));
        start(game);
        openReadme();
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{QStringLiteral("Cannot open file readme.txt.")});
    }

    // A readme too large, or too long for the box to lay out, is refused with a message
    // that says so; the box keeps what it held.
    void refusedReadmeKeepsWhatTheBoxHeld_data()
    {
        QTest::addColumn<QByteArray>("readme");
        QTest::addColumn<QString>("message");
        QTest::newRow("one byte over 4 MiB")
            << QByteArray((4 << 20) + 1, 'x')
            << "ixo/readme.txt is larger than 4 MiB, the most Runbolt reads.";
        QTest::newRow("a million empty lines")
            << QByteArray(1 << 20, '\n') << "readme.txt is too long to show: the viewer lays out";
    }
    void refusedReadmeKeepsWhatTheBoxHeld()
    {
        QFETCH(QByteArray, readme);
        QFETCH(QString, message);
        const QString game = makeGame(plainReadme);
        start(game);
        openReadme();
        QTest::mouseClick(findControl<QPushButton>(Readmeform, "OKbutton"), Qt::LeftButton);
        TestHome::writeBytes(game + QStringLiteral("/ixo/readme.txt"), readme);
        openReadme();
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        QVERIFY2(m_test->answerer.texts().first().startsWith(message),
                 qPrintable(m_test->answerer.texts().first()));
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(), plainReadmeShown);
    }

    // A readme as large as may be is shown, from the top.
    void readmeOfFourMebibytesIsShownFromTheTop()
    {
        const QByteArray line = "A line of the readme, as long as the lines of a readme are.";
        const QByteArray readme =
            (line + QByteArray(63 - line.size(), ' ') + '\n').repeated((4 << 20) / 64);
        QCOMPARE(readme.size(), 4 << 20);
        start(makeGame(readme));
        openReadme();
        QVERIFY(m_test->answerer.boxes().isEmpty());
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText().size(),
                 readme.size());
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->textCursor().position(), 0);
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->verticalScrollBar()->value(), 0);
        // The caret types as any caret does.
        QTest::keyClicks(findControl<QTextEdit>(Readmeform, "Richedit1"), QStringLiteral("ab"));
        QVERIFY(findControl<QTextEdit>(Readmeform, "Richedit1")
                    ->toPlainText()
                    .startsWith(QStringLiteral("abA line")));
    }

    // Lines are broken at word boundaries, or anywhere when the text holds a run that
    // word-boundary wrapping would take minutes over.
    void longRunsAreWrappedAnywhere()
    {
        const QString game = makeGame("y " + QByteArray(5000, 'x'));
        start(game);
        openReadme();
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->wordWrapMode(),
                 QTextOption::WrapAnywhere);
        QTest::mouseClick(findControl<QPushButton>(Readmeform, "OKbutton"), Qt::LeftButton);
        TestHome::writeBytes(game + QStringLiteral("/ixo/readme.txt"), plainReadme);
        openReadme();
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->wordWrapMode(),
                 QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    // Special files where the readme should be: refused at once, never waited on. Runs
    // in a child with a deadline (specialReadmesAreRefused), so that a FIFO that blocked
    // fails instead of hanging the suite.
    void specialReadme_data()
    {
        QTest::addColumn<QString>("target"); // empty: a FIFO
        QTest::newRow("FIFO") << "";
        QTest::newRow("link to /dev/zero") << "/dev/zero";
        QTest::newRow("link to /dev/urandom") << "/dev/urandom";
    }
    void specialReadme()
    {
        if (!inTestChild())
            QSKIP("runs in a child process, from specialReadmesAreRefused");
        QFETCH(QString, target);
        const QString game = m_test->home.makeGameDir();
        const QByteArray name = QFile::encodeName(game + QStringLiteral("/ixo/readme.txt"));
        if (target.isEmpty())
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), name.constData()), 0);
        start(game);
        openReadme();
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{QStringLiteral(
                     "ixo/readme.txt is not a regular file; Runbolt reads only regular files.")});
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(), QString());
    }
    void specialReadmesAreRefused()
    {
        const QString failure = runTestFunctionInChild(QStringLiteral("specialReadme"), 60000);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void noAddOnDirectoryIsReportedAndNoOtherReadmeShown()
    {
        const QString game = m_test->home.makeGameDir();
        QVERIFY(QDir(game + QStringLiteral("/ixo")).removeRecursively());
        // A readme.txt in whatever directory is current is not the add-on's.
        const QString elsewhere = m_test->home.path(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        TestHome::writeBytes(elsewhere + QStringLiteral("/readme.txt"), "decoy readme");
        start(game);
        QVERIFY(QDir::setCurrent(elsewhere));

        openReadme();
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{QStringLiteral("Cannot open file readme.txt.")});
        QVERIFY(!findControl<QTextEdit>(Readmeform, "Richedit1")
                     ->toPlainText()
                     .contains(QStringLiteral("decoy")));
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(), QString());
    }

    void printingWithoutAPrinterIsReported()
    {
        // The private print system is not running: the system has no printer at all
        // (unless Qt prints through something other than CUPS here).
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("a printer outside this test's print system is the default one");
        start(makeGame(plainReadme));
        openReadme();
        QTest::mouseClick(findControl<QPushButton>(Readmeform, "Printbutton"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.texts(), QStringList{QStringLiteral("No printer is available.")});
        QCOMPARE(m_test->answerer.boxes().first().icon, QMessageBox::Critical);
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(), plainReadmeShown);
        QVERIFY(Readmeform->isVisible());
    }

    void aRefusedPrintJobIsReported_data()
    {
        QTest::addColumn<QByteArray>("queue");
        QTest::addColumn<QString>("message");
        QTest::newRow("paused queue") << QByteArray(PrivateCups::pausedQueue)
                                      << QStringLiteral("The printer %1 is paused.")
                                             .arg(QLatin1String(PrivateCups::queueName));
        QTest::newRow("queue that rejects jobs")
            << QByteArray(PrivateCups::rejectingQueue)
            << QStringLiteral("The printer %1 could not print.")
                   .arg(QLatin1String(PrivateCups::queueName));
    }
    void aRefusedPrintJobIsReported()
    {
        QFETCH(QByteArray, queue);
        QFETCH(QString, message);
        QTcpServer printer;
        QVERIFY(printer.listen(QHostAddress::LocalHost));
        PrivateCups cups(m_cupsDir.path());
        const QString failure = cups.start(printer.serverPort(), queue.constData());
        if (!failure.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no print system for this test: ") + failure));

        start(makeGame(plainReadme));
        openReadme();
        QTest::mouseClick(findControl<QPushButton>(Readmeform, "Printbutton"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.texts(), QStringList{message});
        QCOMPARE(m_test->answerer.boxes().first().icon, QMessageBox::Critical);
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->toPlainText(), plainReadmeShown);
        QVERIFY(Readmeform->isVisible());
        cups.stop();
    }

    void printsWhatTheBoxShowsAsOneJob()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext not found (Debian package poppler-utils): the printed text cannot be "
                  "read");

        // The printer: whatever the print queue sends arrives here. (What it gathers
        // outlives it, so that no late signal reaches a gone variable.)
        QByteArray received;
        int connections = 0;
        bool jobEnded = false;
        QTcpServer printer;
        QVERIFY(printer.listen(QHostAddress::LocalHost));
        connect(&printer, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *job = printer.nextPendingConnection()) {
                ++connections;
                connect(job, &QTcpSocket::readyRead, this,
                        [&received, job] { received += job->readAll(); });
                // The queue has sent all: take the rest and hang up, as a printer does.
                connect(job, &QTcpSocket::readChannelFinished, this, [&received, &jobEnded, job] {
                    received += job->readAll();
                    jobEnded = true;
                    job->close();
                });
            }
        });

        PrivateCups cups(m_cupsDir.path());
        const QString failure = cups.start(printer.serverPort());
        if (!failure.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no print system for this test: ") + failure));
        QCOMPARE(QPrinterInfo::defaultPrinterName(), QLatin1String(PrivateCups::queueName));

        // Long enough for several pages.
        start(makeGame(plainReadme +
                       QByteArray("Another plain line of the readme\r\n").repeated(150)));
        openReadme();
        typeAtEnd(QStringLiteral("Typed before printing"));
        // Rich text pasted from elsewhere, sized in pixels of its own.
        auto *pasted = new QMimeData;
        pasted->setHtml(QStringLiteral("<p><span style=\"font-size:22px\">Pasted</span></p>"));
        QGuiApplication::clipboard()->setMimeData(pasted);
        QTest::keyClick(findControl<QTextEdit>(Readmeform, "Richedit1"), Qt::Key_Return);
        QTest::keyClick(findControl<QTextEdit>(Readmeform, "Richedit1"), Qt::Key_V,
                        Qt::ControlModifier);
        QVERIFY(findControl<QTextEdit>(Readmeform, "Richedit1")
                    ->toPlainText()
                    .endsWith(QStringLiteral("Pasted")));
        QTest::mouseClick(findControl<QPushButton>(Readmeform, "Printbutton"), Qt::LeftButton);
        QVERIFY2(m_test->answerer.boxes().isEmpty(),
                 qPrintable(m_test->answerer.texts().join(QLatin1Char('|'))));

        QTRY_VERIFY2_WITH_TIMEOUT(jobEnded, qPrintable(cups.errorLog()), 60000);
        QCOMPARE(connections, 1);
        QVERIFY2(received.startsWith("%PDF-"), received.left(40).constData());

        // One job, under the viewer's title.
        QTRY_COMPARE_WITH_TIMEOUT(cups.pageLog(), QByteArray("job 1 Ixo readme.txt file\n"), 30000);

        // What the box showed, typed text included, is what was printed.
        const QString pdf = m_test->home.path(QStringLiteral("printed.pdf"));
        TestHome::writeBytes(pdf, received);
        QProcess reader;
        reader.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        const QString printed = QString::fromUtf8(reader.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("Ixo readme, top line")), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Second line")), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Typed before printing")), qPrintable(printed));
        // The box's content only, page after page: no page number or anything else is added.
        QVERIFY2(printed.count(QLatin1Char('\f')) >= 2, qPrintable(printed));
        const QRegularExpression blanks(QStringLiteral("\\s+"));
        QCOMPARE(printed.split(blanks, Qt::SkipEmptyParts),
                 findControl<QTextEdit>(Readmeform, "Richedit1")
                     ->toPlainText()
                     .split(blanks, Qt::SkipEmptyParts));

        // At the size the text has on the screen: the box's 11-pixel font and the pasted
        // 22-pixel text in points.
        const QHash<QString, double> heights = printedWordHeights(pdftotext, pdf);
        const std::pair<const char *, int> words[] = {
            {"Second", 11}, {"Typed", 11}, {"Pasted", 22}};
        for (const auto &[word, pixels] : words) {
            const double points =
                pixels * 72.0 / findControl<QTextEdit>(Readmeform, "Richedit1")->logicalDpiY();
            const double height = heights.value(QLatin1String(word));
            QVERIFY2(height > 0.85 * points && height < 1.5 * points,
                     qPrintable(QStringLiteral("\"%1\" printed %2 pt high, the text is %3 pt")
                                    .arg(QLatin1String(word))
                                    .arg(height)
                                    .arg(points)));
        }
        // The box still shows what it showed.
        QVERIFY(findControl<QTextEdit>(Readmeform, "Richedit1")
                    ->toPlainText()
                    .endsWith(QStringLiteral("Pasted")));
        cups.stop();
    }

private:
    QString makeGame(const QByteArray &readme)
    {
        const QString game = m_test->home.makeGameDir();
        TestHome::writeBytes(game + QStringLiteral("/ixo/readme.txt"), readme);
        return game;
    }
    void start(const QString &game)
    {
        seedStore({{Stored::Quakelocation, game}});
        m_test->start();
        QVERIFY(findControl<QAction>(Ixomain, "Ixoreadme")->isEnabled());
    }
    void openReadme()
    {
        findControl<QAction>(Ixomain, "Ixoreadme")->trigger();
        QVERIFY(Readmeform->isVisible());
    }
    static void typeAtEnd(const QString &text)
    {
        QTest::keyClick(findControl<QTextEdit>(Readmeform, "Richedit1"), Qt::Key_End,
                        Qt::ControlModifier);
        QTest::keyClicks(findControl<QTextEdit>(Readmeform, "Richedit1"), text);
    }
    static void checkPanels()
    {
        const QRect client = Readmeform->rect();
        QCOMPARE(findControl<QFrame>(Readmeform, "Panel2")->height(), 25);
        QCOMPARE(findControl<QFrame>(Readmeform, "Panel2")->geometry().bottom(), client.bottom());
        QCOMPARE(findControl<QFrame>(Readmeform, "Panel1")->geometry(),
                 QRect(0, 0, client.width(), client.height() - 25));
        QCOMPARE(findControl<QTextEdit>(Readmeform, "Richedit1")->geometry(),
                 findControl<QFrame>(Readmeform, "Panel1")->rect());
        QCOMPARE(findControl<QPushButton>(Readmeform, "Printbutton")->geometry(),
                 QRect(client.width() - 41, 0, 41, 25));
        QCOMPARE(findControl<QPushButton>(Readmeform, "OKbutton")->geometry(),
                 QRect(0, 0, client.width() - 41, 25));
    }

    QString m_startDir;
    QTemporaryDir m_cupsDir;
    std::unique_ptr<WindowTest> m_test;
};

QTEST_MAIN(TestReadme)
#include "test_readme.moc"
