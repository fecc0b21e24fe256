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
    void everySymbolHasAGlyphInTheIconFont()
    {
        QVERIFY2(QFontDatabase::families().contains(Symbols::fontFamily()),
                 "the Material Icons font is missing: run scripts/install-deps");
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
