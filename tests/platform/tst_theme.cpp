#include "Fonts.h"
#include "Symbols.h"
#include "Theme.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>

class TestTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }

    void everySymbolHasAGlyphInTheIconFont()
    {
        QVERIFY2(QFontDatabase::families().contains(Symbols::fontFamily()),
                 "the bundled Material Icons font is missing");
        const QRawFont font = QRawFont::fromFont(QFont(Symbols::fontFamily()));
        QVERIFY(Symbols::knownNames().size() >= 20);
        for (const QString& name : Symbols::knownNames()) {
            const QString glyph = Symbols::glyph(name);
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
        QSignalSpy changed(theme, &Theme::appearanceChanged);
        QCOMPARE(theme->property(qPrintable(name)).value<QColor>(), light);
        theme->setAppearance(Theme::Appearance::dark);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(theme->property(qPrintable(name)).value<QColor>(), dark);
        theme->setAppearance(Theme::Appearance::dark);
        QCOMPARE(changed.size(), 1); // no change, no signal
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
