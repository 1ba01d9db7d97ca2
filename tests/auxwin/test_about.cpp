// The about window: its fixed layout, and that opening it reads and writes nothing.
#include "app/windows.h"
#include "auxwin/about.h"
#include "main/ixo1.h"
#include "places.h"
#include "windowtest.h"

#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// Every file and directory below the home with its bytes, to see that nothing changed.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, it.fileInfo().isDir() ? QByteArray("<dir>") : TestHome::readBytes(path));
    }
    return files;
}

bool hasTwoColours(const QPixmap &pixmap)
{
    const QImage image = pixmap.toImage();
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_test = std::make_unique<WindowTest>();
        seedStore({{Stored::Quakelocation, m_test->home.makeGameDir()}});
        m_test->start();
    }
    void cleanup() { m_test.reset(); }

    void windowAsDesigned()
    {
        QCOMPARE(Aboutform->windowTitle(), QStringLiteral("About Runbolt for Ixo II 0.3"));
        // A fixed border around 392 × 409, grown in proportion when the font in use needs
        // more room than the layout gives.
        QCOMPARE(Aboutform->minimumSize(), Aboutform->maximumSize());
        QVERIFY(scale() >= 1.0);
        QVERIFY(qAbs(Aboutform->height() - 409 * scale()) <= 1.0);
        QVERIFY(!(Aboutform->windowFlags() & Qt::WindowMaximizeButtonHint));
        const QImage look = Aboutform->grab().toImage();
        QCOMPARE(look.pixelColor(2, 2), QColor(Qt::white));
        QCOMPARE(look.pixelColor(look.width() - 3, look.height() - 3), QColor(Qt::white));

        QCOMPARE(findControl<QLabel>(Aboutform, "Label1")->text(),
                 QStringLiteral("Runbolt for Ixo II 0.3"));
        QCOMPARE(findControl<QLabel>(Aboutform, "Label4")->text(),
                 QStringLiteral("If you have any praise, money or bugs please email me at: "));
        QCOMPARE(findControl<QLabel>(Aboutform, "Label7")->text(),
                 QStringLiteral("Runbolt homepage:"));
        QCOMPARE(findControl<QLabel>(Aboutform, "Label9")->text(), QStringLiteral("Ixo homepage:"));
        QCOMPARE(findControl<QPushButton>(Aboutform, "Button1")->text(), QStringLiteral("&OK"));
        // Our own credits and neutral addresses.
        for (QLabel *label :
             {findControl<QLabel>(Aboutform, "Label2"), findControl<QLabel>(Aboutform, "Label3"),
              findControl<QLabel>(Aboutform, "Label5")})
            QVERIFY2(label->text().contains(QStringLiteral("Runbolt")) ||
                         label->text().contains(QStringLiteral("Ixo")),
                     qPrintable(label->text()));
        for (QLabel *label :
             {findControl<QLabel>(Aboutform, "Label8"), findControl<QLabel>(Aboutform, "Label10"),
              findControl<QLabel>(Aboutform, "Label6")})
            QVERIFY2(label->text().contains(QStringLiteral("example.org")),
                     qPrintable(label->text()));
        QVERIFY(findControl<QLabel>(Aboutform, "Label6")->text().contains(QLatin1Char('@')));
        // Each caption ends before its address begins.
        QVERIFY(findControl<QLabel>(Aboutform, "Label7")->geometry().right() <
                findControl<QLabel>(Aboutform, "Label8")->x());
        QVERIFY(findControl<QLabel>(Aboutform, "Label9")->geometry().right() <
                findControl<QLabel>(Aboutform, "Label10")->x());
    }

    void controlsAtTheirPlaces()
    {
        // As the user sees it: the window fits its captions when it is first opened.
        findControl<QAction>(Ixomain, "About1")->trigger();
        QVERIFY(Aboutform->isVisible());
        verifyPlaces(Aboutform, {{392, 409},
                                 {{"Label1", {110, 16, 180, 24}},
                                  {"Image1", {80, 56, 57, 57}},
                                  {"Label2", {152, 64, 129, 48}},
                                  {"Image2", {72, 136, 105, 41}},
                                  {"Label5", {184, 136, 161, 48}},
                                  {"Label3", {75, 192, 250, 32}},
                                  {"Label7", {56, 240, 94, 13}},
                                  {"Label8", {152, 240, 0, 13}},
                                  {"Label9", {56, 272, 84, 13}},
                                  {"Label10", {144, 272, 0, 13}},
                                  {"Label4", {56, 304, 305, 32}},
                                  {"Label6", {136, 320, 0, 16}},
                                  {"Button1", {135, 376, 130, 25}}}});
    }

    void controlsLookAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");    // font size; 0 for pictures and the button
        QTest::addColumn<QSize>("picture"); // for pictures
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("wrapped");
        const QColor black(Qt::black), red(Qt::red), navy(0, 0, 128);
        const QSize none;
        QTest::newRow("Label1") << "Label1" << 19 << none << black << false << false;
        QTest::newRow("Image1") << "Image1" << 0 << QSize(57, 57) << black << false << false;
        QTest::newRow("Label2") << "Label2" << 13 << none << black << false << true;
        QTest::newRow("Image2") << "Image2" << 0 << QSize(105, 41) << black << false << false;
        QTest::newRow("Label5") << "Label5" << 13 << none << black << false << true;
        QTest::newRow("Label3") << "Label3" << 13 << none << black << true << true;
        QTest::newRow("Label7") << "Label7" << 11 << none << black << false << false;
        QTest::newRow("Label8") << "Label8" << 11 << none << red << false << false;
        QTest::newRow("Label9") << "Label9" << 11 << none << black << false << false;
        QTest::newRow("Label10") << "Label10" << 11 << none << red << false << false;
        QTest::newRow("Label4") << "Label4" << 13 << none << black << false << true;
        QTest::newRow("Label6") << "Label6" << 13 << none << navy << true << false;
        QTest::newRow("Button1") << "Button1" << 0 << none << black << false << false;
    }
    void controlsLookAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        QFETCH(QSize, picture);
        QFETCH(QColor, colour);
        QFETCH(bool, bold);
        QFETCH(bool, wrapped);
        // As the user sees it: the window fits its captions and paints its pictures when
        // it is first opened.
        findControl<QAction>(Ixomain, "About1")->trigger();
        QVERIFY(Aboutform->isVisible());
        auto *control = Aboutform->findChild<QWidget *>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->parentWidget(), static_cast<QWidget *>(Aboutform));
        auto *label = qobject_cast<QLabel *>(control);
        if (label == nullptr || pixels == 0) {
            if (label != nullptr) {
                QCOMPARE(label->pixmap().size(), picture);
                QVERIFY(label->width() >= picture.width() && label->height() >= picture.height());
                QVERIFY(hasTwoColours(label->pixmap()));
            }
            return;
        }
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->wordWrap(), wrapped);
        // No text is cut off: a single line is as wide as its text, a wrapped text fits
        // in its place.
        if (wrapped)
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                     qPrintable(label->text()));
        else
            QVERIFY(label->width() >= label->sizeHint().width() &&
                    label->height() >= label->fontMetrics().height());
        if (name == QLatin1String("Label3"))
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // The first opening centres the window at the size it shows with, fitted to the font
    // in use, whatever size it had while it was never shown.
    void firstOpeningIsCentredAtTheShownSize()
    {
        findControl<QAction>(Ixomain, "About1")->trigger();
        QVERIFY(Aboutform->isVisible());
        QCOMPARE(Aboutform->minimumSize(), Aboutform->maximumSize());
        QCOMPARE(Aboutform->size(), Aboutform->minimumSize());
        const QPoint centre = Aboutform->screen()->availableGeometry().center();
        const QPoint shown = Aboutform->frameGeometry().center();
        // The frame the window system puts around the window once it shows may move it
        // by the frame's width; a window centred at another size is off by half the
        // difference.
        QVERIFY2(qAbs(shown.x() - centre.x()) <= 3 && qAbs(shown.y() - centre.y()) <= 3,
                 qPrintable(QStringLiteral("centred at %1,%2, not %3,%4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(centre.x())
                                .arg(centre.y())));
    }

    void looksTheSameOnEveryOpeningAndTouchesNothing()
    {
        const QMap<QString, QByteArray> before = snapshot(m_test->home.path());
        const QByteArray settings = m_test->home.storeSnapshot();
        const QString directory = QDir::currentPath();

        findControl<QAction>(Ixomain, "About1")->trigger();
        QVERIFY(Aboutform->isVisible());
        const QImage first = Aboutform->grab().toImage();
        QTest::mouseClick(findControl<QPushButton>(Aboutform, "Button1"), Qt::LeftButton);
        QVERIFY(!Aboutform->isVisible());

        findControl<QAction>(Ixomain, "About1")->trigger();
        QVERIFY(Aboutform->isVisible());
        QCOMPARE(Aboutform->grab().toImage(), first);
        QVERIFY(Aboutform->close());
        QVERIFY(!Aboutform->isVisible());
        findControl<QAction>(Ixomain, "About1")->trigger();
        QCOMPARE(Aboutform->grab().toImage(), first);

        QCOMPARE(m_test->home.storeSnapshot(), settings);
        QCOMPARE(snapshot(m_test->home.path()), before);
        QCOMPARE(QDir::currentPath(), directory);
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

private:
    // How much the layout grew to fit the font in use (1 when it did not).
    static double scale() { return Aboutform->width() / 392.0; }

    std::unique_ptr<WindowTest> m_test;
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
