// Every screen from a 320 x 480 window to 1920 x 1200, portrait and
// landscape, and with the desktop's text up to twice the designed size: no
// two controls lie over each other, and no text or control is cut off by
// its button, its box, its scrolled content or the window.
#include "Device.h"
#include "Motion.h"
#include "ScreenProbe.h"
#include "ScreenStages.h"
#include "Theme.h"

#include <QFont>
#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

using namespace ScreenStages;

namespace {

struct WindowSize
{
    const char* name;
    QSize size;
    bool tablet;
};

const WindowSize windowSizes[] = {
    {"320x480", QSize(320, 480), false},
    {"phone portrait", QSize(393, 852), false},
    {"phone landscape", QSize(852, 393), false},
    {"tablet portrait", QSize(820, 1180), true},
    {"tablet landscape", QSize(1180, 820), true},
    {"1920x1200", QSize(1920, 1200), true},
};

// The application font at `scale` times the designed size, as a desktop's
// larger text sets it.
void setFontScale(qreal scale)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(Theme::designedPointSize * scale);
    QGuiApplication::setFont(font);
}

QString describe(const QStringList& problems)
{
    return QStringLiteral("\n  ") + problems.join(QStringLiteral("\n  "));
}

QQuickItem* openStage(UiHarness& ui, const QString& stage)
{
    QQuickItem* root = stages().value(stage)(ui);
    if (root)
        ScreenProbe::waitUntilStill(ui.quickWindow());
    return root;
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepareBank();
        // Screens come and go at once; what is laid out at rest is the same.
        Motion::instance()->setReduced(true);
    }
    void cleanup()
    {
        setFontScale(1);
        Device::setIdiom(Device::Idiom::phone);
    }

    void nothingOverlapsOrIsCutOff_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tablet");
        const QStringList names = stages().keys();
        for (const WindowSize& window : windowSizes)
            for (const QString& name : names)
                QTest::addRow("%s, %s", window.name, qPrintable(name)) << name << window.size << window.tablet;
    }
    void nothingOverlapsOrIsCutOff()
    {
        QFETCH(QString, stage);
        QFETCH(QSize, size);
        QFETCH(bool, tablet);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        Device::setIdiom(tablet ? Device::Idiom::tablet : Device::Idiom::phone);
        UiHarness ui(size);
        QQuickItem* root = openStage(ui, stage);
        QVERIFY(root);

        const QStringList overlaps = ScreenProbe::overlappingControls(root) + ScreenProbe::overlappingTexts(root);
        QVERIFY2(overlaps.isEmpty(), qPrintable(describe(overlaps)));
        const QStringList clipped = ScreenProbe::clippedItems(root);
        QVERIFY2(clipped.isEmpty(), qPrintable(describe(clipped)));
    }

    // Larger desktop text makes the cards, rows, lifelines and Next taller
    // (and wider) rather than cutting their titles.
    void largerTextGrowsTheControls_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<qreal>("scale");
        const QStringList names = {QStringLiteral("menu"), QStringLiteral("mode picker"), QStringLiteral("classic, geography"),
                                   QStringLiteral("classic, right answer"), QStringLiteral("statistics"),
                                   QStringLiteral("statistics, empty"), QStringLiteral("settings")};
        for (const QString& stage : names)
            for (const bool tablet : {false, true})
                for (const qreal scale : {1.0, 1.5, 2.0})
                    QTest::addRow("%s, %s, %.1f", qPrintable(stage), tablet ? "tablet" : "phone", scale)
                        << stage << tablet << scale;
    }
    void largerTextGrowsTheControls()
    {
        QFETCH(QString, stage);
        QFETCH(bool, tablet);
        QFETCH(qreal, scale);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        setFontScale(scale);
        QCOMPARE(Theme::instance()->fontScale(), scale);
        Device::setIdiom(tablet ? Device::Idiom::tablet : Device::Idiom::phone);
        UiHarness ui(Device::screenSize());
        QQuickItem* root = openStage(ui, stage);
        QVERIFY(root);

        const QStringList clipped = ScreenProbe::clippedItems(root);
        QVERIFY2(clipped.isEmpty(), qPrintable(describe(clipped)));
        const QStringList overlaps = ScreenProbe::overlappingControls(root) + ScreenProbe::overlappingTexts(root);
        QVERIFY2(overlaps.isEmpty(), qPrintable(describe(overlaps)));

        // At the designed size the controls keep their designed heights;
        // a card grows only as far as its texts need (a two-line
        // description), never shrinks.
        const auto heights = [&](const QString& name) {
            QList<qreal> all;
            for (QQuickItem* item : ui.findAll(name, root))
                if (item->isVisible())
                    all.append(item->height());
            return all;
        };
        if (scale == 1.0) {
            const auto designed = [&](const QString& name, qreal height) {
                for (const qreal h : heights(name))
                    QVERIFY2(qFuzzyCompare(h, height), qPrintable(QStringLiteral("%1 is %2 tall").arg(name).arg(h)));
            };
            for (const QString& category : allCategories)
                for (const qreal h : heights(QStringLiteral("category_") + category))
                    QVERIFY2(h >= (tablet ? 200 : 160), qPrintable(QStringLiteral("%1 is %2 tall").arg(category).arg(h)));
            designed(QStringLiteral("nextButton"), tablet ? 80 : 50);
            for (const char* lifeline : {"fiftyFiftyButton", "doubleDipButton", "expertOpinionButton"})
                designed(QString::fromLatin1(lifeline), tablet ? 150 : 100);
        }
    }

    // The lifeline bar and Next take turns, after a Double Dip answer too:
    // no badge or title of the bar is drawn while Next is shown.
    void nextTakesTheLifelineBarsPlace_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::newRow("right answer") << QStringLiteral("classic, right answer");
        QTest::newRow("wrong answer") << QStringLiteral("classic, wrong answer");
        QTest::newRow("double dip") << QStringLiteral("double dip, answered");
    }
    void nextTakesTheLifelineBarsPlace()
    {
        QFETCH(QString, stage);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        QVERIFY(openStage(ui, stage));
        QQuickItem* next = ui.find(QStringLiteral("nextButton"));
        QVERIFY(next && next->isVisible());
        QQuickItem* bar = ui.find(QStringLiteral("lifelinesStackView"));
        QVERIFY(bar);
        QTRY_VERIFY(!bar->isVisible());
    }

    // "No More Questions Left!" opens over neither an empty card nor a
    // lifeline bar that looks as if it could be pressed.
    void noQuestionLeftShowsNoEmptyCard()
    {
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        QQuickItem* message = openStage(ui, QStringLiteral("no more questions"));
        QVERIFY(message);
        QCOMPARE(shownText(ui, QStringLiteral("alertTitle")), QStringLiteral("🎮 No More Questions Left!"));
        QQuickItem* card = ui.find(QStringLiteral("questionView"));
        QVERIFY(card);
        QVERIFY(!card->isVisible());
        QVERIFY(!ui.find(QStringLiteral("lifelinesStackView"))->isVisible());
        QVERIFY(!ui.find(QStringLiteral("nextButton"))->isVisible());

        // Play Again brings the card and the bar back with a question.
        QVERIFY(tapAlertButton(ui, QStringLiteral("primaryButton")));
        QTRY_VERIFY(card->isVisible());
        QTRY_VERIFY(ui.find(QStringLiteral("lifelinesStackView"))->isVisible());
        QVERIFY(!shownText(ui, QStringLiteral("questionLabel")).isEmpty());
    }

    // The lifeline symbols are drawn at the designed point size: 40 on
    // phones, 70 on tablets.
    void lifelineSymbolsAtTheirDesignedSize_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<qreal>("pointSize");
        QTest::newRow("phone") << false << 40.0;
        QTest::newRow("tablet") << true << 70.0;
    }
    void lifelineSymbolsAtTheirDesignedSize()
    {
        QFETCH(bool, tablet);
        QFETCH(qreal, pointSize);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        Device::setIdiom(tablet ? Device::Idiom::tablet : Device::Idiom::phone);
        UiHarness ui(Device::screenSize());
        QVERIFY(openStage(ui, QStringLiteral("classic, geography")));
        const QList<QQuickItem*> symbols = ui.findAll(QStringLiteral("lifelineSymbol"));
        QCOMPARE(symbols.size(), 3);
        for (QQuickItem* symbol : symbols) {
            QCOMPARE(symbol->property("pointSize").toReal(), pointSize);
            QCOMPARE(symbol->property("font").value<QFont>().pixelSize(), qRound(pointSize * 1.2));
            QVERIFY(symbol->property("fontSizeMode").toInt() == 0); // never shrunk to a smaller box
        }
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
