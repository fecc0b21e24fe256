// Every text of every screen as a player sees it, light and dark, phone and
// tablet: its colour composited over what is really drawn behind it, pixel
// by pixel, reads at WCAG AA (4.5:1, 3:1 for large text and symbols).
#include "CategoryMenuViewController.h"
#include "Device.h"
#include "FakeAds.h"
#include "FakeServices.h"
#include "Motion.h"
#include "NavigationController.h"
#include "PlayFixture.h"
#include "QuizModeViewController.h"
#include "ScreenProbe.h"
#include "ScreenStages.h"
#include "SettingsViewController.h"
#include "Theme.h"

#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// Runs one test for each combination of stage name, device kind and appearance. The row's idiom
// and appearance go into the shared Device and Theme first; then the window is made, the stage's
// function from stages() opens its screen there and returns the root item, and ScreenProbe reads
// the texts under that root once the window is still. Readings below their required ratio are
// gathered and reported together. cleanup() puts the shared settings back to phone and light, so
// no row leaves them changed.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

using namespace ScreenStages;

namespace {

// The colour is written with its alpha, since a translucent text is judged by what it gives over
// its background. The text goes in last: a "%4" inside it would be taken for a place marker by a
// later arg().
QString describe(const QList<ScreenProbe::TextReading>& failures)
{
    QStringList lines;
    for (const auto& f : failures)
        lines.append(QStringLiteral("  %1 %2 on %3: %4 (needs %5) \"%6\"")
                         .arg(f.path, f.colour.name(QColor::HexArgb), f.worstBackground.name())
                         .arg(f.ratio, 0, 'f', 2)
                         .arg(f.required, 0, 'f', 1)
                         .arg(f.text.left(30)));
    return lines.join(u'\n');
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepareBank();
        // Colours at rest are the same either way; screens come and go at once.
        Motion::instance()->setReduced(true);
    }
    void cleanup()
    {
        Device::setIdiom(Device::Idiom::phone);
        Theme::instance()->setAppearance(Theme::Appearance::light);
    }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<bool>("dark");
        const QStringList names = stages().keys();
        for (const QString& name : names)
            for (const bool tablet : {false, true})
                for (const bool dark : {false, true})
                    QTest::addRow("%s, %s, %s", qPrintable(name), tablet ? "tablet" : "phone", dark ? "dark" : "light")
                        << name << tablet << dark;
    }
    void everyTextIsReadable()
    {
        QFETCH(QString, stage);
        QFETCH(bool, tablet);
        QFETCH(bool, dark);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        Device::setIdiom(tablet ? Device::Idiom::tablet : Device::Idiom::phone);
        Theme::instance()->setAppearance(dark ? Theme::Appearance::dark : Theme::Appearance::light);
        // The menu's window is tall enough to show every card at once, the
        // statistics' every block.
        const QSize screen = Device::screenSize();
        const bool tall = stage == QLatin1String("menu") || stage == QLatin1String("statistics");
        const int tallHeight = stage == QLatin1String("menu") ? (tablet ? 2000 : 1600) : (tablet ? 3400 : 5000);
        // Made after the idiom is set, because its size comes from the current device, and after
        // the fakes, so it is destroyed before them.
        UiHarness ui(tall ? QSize(screen.width(), tallHeight) : screen);
        QQuickItem* root = stages().value(stage)(ui);
        QVERIFY(root);
        QVERIFY(ScreenProbe::waitUntilStill(ui.quickWindow()));

        const QList<ScreenProbe::TextReading> readings = ScreenProbe::readTexts(ui.quickWindow(), root);
        // A probe that found no text would leave the failure list empty, and the row would pass
        // without having checked anything.
        QVERIFY(!readings.isEmpty());
        QList<ScreenProbe::TextReading> failures;
        for (const auto& reading : readings) {
            qInfo().noquote() << QStringLiteral("contrast %1 %2: %3 %4 on %5")
                                     .arg(reading.path)
                                     .arg(reading.ratio, 0, 'f', 2)
                                     .arg(reading.required, 0, 'f', 1)
                                     .arg(reading.colour.name(QColor::HexArgb), reading.worstBackground.name());
            // A ratio equal to the requirement passes. The loop goes on after a failure, so one
            // run names every text of the screen that is too faint.
            if (reading.ratio < reading.required)
                failures.append(reading);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("below AA:\n") + describe(failures)));
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
