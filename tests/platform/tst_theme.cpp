/*
 * Checks the bundled fonts, the icon glyph table and the colour rules of Theme against Qt's font
 * database and tables of expected values. Fonts::install() runs once before the tests, because the
 * glyph and weight tests look the families up by name. The data-driven tests take their rows from
 * the function of the same name ending in _data. Theme::instance() is shared by the rows of the
 * appearance test, so that test sets the appearance it starts from instead of relying on the one
 * left behind.
 */
#include "Fonts.h"
#include "Symbols.h"
#include "Theme.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

class TestTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }

    void everySymbolHasAGlyphInTheIconFont()
    {
        // This check comes first because Qt silently substitutes another family for a missing one,
        // and the glyph checks below would then examine the wrong font.
        QVERIFY2(QFontDatabase::families().contains(Symbols::fontFamily()),
                 "the bundled Material Icons font is missing");
        // A QRawFont stands for one physical face, without the fallback fonts a QFont draws on, so
        // a glyph found here is really in this face.
        const QRawFont font = QRawFont::fromFont(QFont(Symbols::fontFamily()));
        QVERIFY(Symbols::knownNames().size() >= 20);
        for (const QString& name : Symbols::knownNames()) {
            const QString glyph = Symbols::glyph(name);
            // One UTF-16 unit is required, since the next line looks only at glyph.at(0); a code
            // point above U+FFFF would take two.
            QCOMPARE(glyph.size(), 1);
            QVERIFY2(font.supportsCharacter(glyph.at(0)), qPrintable(name));
        }
        QCOMPARE(Symbols::glyph(QStringLiteral("no.such.symbol")), QString());
        QCOMPARE(Symbols::glyph(QString()), QString());
    }

    // Text is drawn with the bundled TrueType faces at each weight the
    // screens use, never a system face or a synthesised bold.
    void textWeightsComeFromTheBundledFaces_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<QString>("style");
        QTest::newRow("regular") << int(QFont::Normal) << QStringLiteral("Regular");
        QTest::newRow("medium") << int(QFont::Medium) << QStringLiteral("Medium");
        QTest::newRow("semibold") << int(QFont::DemiBold) << QStringLiteral("Semi Bold");
        QTest::newRow("bold") << int(QFont::Bold) << QStringLiteral("Bold");
    }
    void textWeightsComeFromTheBundledFaces()
    {
        QFETCH(int, weight);
        QFETCH(QString, style);
        QFont font(Fonts::textFamily());
        font.setWeight(QFont::Weight(weight));
        const QRawFont raw = QRawFont::fromFont(font);
        QCOMPARE(raw.familyName(), Fonts::textFamily());
        QCOMPARE(raw.styleName(), style);
        QCOMPARE(raw.weight(), weight);
        QVERIFY(!raw.fontTable("glyf").isEmpty()); // TrueType outlines
        QVERIFY(raw.supportsCharacter(QChar(0x00E9))); // é: a full text face, not a subset
    }

    void coloursFollowTheAppearance_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");
        QTest::newRow("systemBlue") << "systemBlue" << QColor(0x007AFF) << QColor(0x0A84FF);
        QTest::newRow("systemGray2") << "systemGray2" << QColor(0xAEAEB2) << QColor(0x636366);
        QTest::newRow("systemGray5") << "systemGray5" << QColor(0xE5E5EA) << QColor(0x2C2C2E);
        QTest::newRow("systemBackground") << "systemBackground" << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("secondaryLabel") << "secondaryLabel" << QColor(60, 60, 67, 153) << QColor(235, 235, 245, 153);
    }
    void coloursFollowTheAppearance()
    {
        QFETCH(QString, name);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        Theme* theme = Theme::instance();
        theme->setAppearance(Theme::Appearance::light);
        // The spy is created after the switch to light, so only the switch to dark is counted,
        // whatever appearance the previous row left.
        QSignalSpy changed(theme, &Theme::appearanceChanged);
        QCOMPARE(theme->property(qPrintable(name)).value<QColor>(), light);
        theme->setAppearance(Theme::Appearance::dark);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(theme->property(qPrintable(name)).value<QColor>(), dark);
        theme->setAppearance(Theme::Appearance::dark);
        QCOMPARE(changed.size(), 1); // no change, no signal
    }

    // The WCAG 2.1 ratio: known pairs from the guidelines' own examples.
    void contrastRatioFollowsTheGuidelines_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // With relative luminance 1 for white and 0 for black, the ratio is (1 + 0.05) / (0 +
        // 0.05) = 21; the swapped row below shows that the order of the arguments does not matter.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(0x336699) << QColor(0x336699) << 1.0;
        QTest::newRow("#767676 on white, the lightest AA grey") << QColor(0x767676) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white, just below") << QColor(0x777777) << QColor(Qt::white) << 4.48;
        QTest::newRow("white on system blue") << QColor(Qt::white) << QColor(0x007AFF) << 4.02;
    }
    void contrastRatioFollowsTheGuidelines()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(Theme::contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(Theme::contrastRatio(a, b))));
    }

    // A fill under white text keeps its hue and is darkened only as far as
    // 4.5:1 takes; a fill that is dark enough stays as it is.
    void aReadableFillKeepsTheHue_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("geography green") << QColor::fromRgbF(0.2f, 0.8f, 0.4f);
        QTest::newRow("rapid fire orange") << QColor::fromRgbF(1.0f, 0.6f, 0.2f);
        QTest::newRow("system yellow") << QColor(0xFFCC00);
        QTest::newRow("already dark") << QColor(0x5E1B89);
        QTest::newRow("grey") << QColor(0x8E8E93);
    }
    void aReadableFillKeepsTheHue()
    {
        QFETCH(QColor, colour);
        const QColor fill = Theme::readableFill(colour);
        QVERIFY(Theme::contrastRatio(Qt::white, fill) >= 4.5);
        // A colour between 4.5 and 4.6 takes the second branch, which it passes whether it is left
        // alone or darkened slightly, so rounding near the limit does not decide the result.
        if (Theme::contrastRatio(Qt::white, colour) >= 4.6)
            QCOMPARE(fill, colour.toRgb());
        else
            QVERIFY(Theme::contrastRatio(Qt::white, fill) < 4.8); // no darker than it takes
        QVERIFY(std::abs(fill.hsvHueF() - colour.hsvHueF()) < 0.02);
        QVERIFY(std::abs(fill.hsvSaturationF() - colour.hsvSaturationF()) < 0.02);
    }
};

// Fonts need a GUI application object, which QTEST_MAIN creates before the tests run; the moc
// include is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
