// Every screen in another language: no text stays English under a
// pseudo-language, a change of language redraws the open screen at once,
// German fits at 320 x 480 and at twice the text size, and a right-to-left
// direction mirrors the screens.
#include "AccessibilityTree.h"
#include "Device.h"
#include "Language.h"
#include "Motion.h"
#include "ScreenProbe.h"
#include "ScreenStages.h"
#include "Theme.h"

#include <QFont>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <QtQml/qqmlextensionplugin.h>

// QML modules linked in statically are registered through these imports. Without them the engine
// cannot find the modules when a screen loads.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

using namespace ScreenStages;

namespace {

// Every text 40 % longer and in brackets: "[Next Question~~~~~]". A text a
// player meets without brackets never went through a translation.
class PseudoLanguage : public QTranslator
{
public:
    // The context and the count are ignored, so a text gets the same brackets wherever it is used
    // and whatever its number is.
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        const QString text = QString::fromUtf8(sourceText);
        // The division rounds 40 % up: "Join" has 4 characters, (8 + 4) / 5 gives 2, and the
        // result is "[Join~~]". A text of one character still grows by one tilde.
        return u'[' + text + QString((text.size() * 2 + 4) / 5, u'~') + u']';
    }
    // A QTranslator that has loaded no file calls itself empty, and Qt does not announce a change
    // of language for an empty one. This one makes its texts in code, so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

// The scale is taken from the designed size and not from the font now in use, so calls do not
// multiply: 2 and then 1 ends at the designed size.
void setFontScale(qreal scale)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(Theme::designedPointSize * scale);
    QGuiApplication::setFont(font);
}

// The name has to be a key of stages(), since what is found there is called straight away. The
// wait comes before the return, so callers measure a screen that has stopped moving; a stage that
// did not open returns null, which they must test.
QQuickItem* openStage(UiHarness& ui, const QString& stage)
{
    QQuickItem* root = stages().value(stage)(ui);
    if (root)
        ScreenProbe::waitUntilStill(ui.quickWindow());
    return root;
}

// What a player may meet untranslated: the bank's own texts (an option's
// letter before them too), the names players gave themselves, the party's
// address and room code, numbers and signs, the game's name, and each
// language's name in itself.
bool needsNoTranslation(const QString& shown)
{
    QString text = shown.trimmed();
    // The names are cut out wherever they stand, and the rest is still judged: a name with a score
    // beside it leaves only digits, while a name inside a sentence leaves words that need
    // translating.
    for (const QString& player : partyNames())
        text.replace(player, QString());
    // Cutting out a name can leave spaces at either end, which would defeat the patterns below
    // that are tied to the start and the end.
    text = text.trimmed();
    // "B. Lhasa" becomes "Lhasa", which the list of bank texts then recognises. Only the letters A
    // to J are taken for an option's letter.
    static const QRegularExpression optionLetter(QStringLiteral("^[A-J]\\.\\s+"));
    text.remove(optionLetter);
    // The whole text has to be an address or four capitals. A sentence with an address in it is
    // not excused.
    static const QRegularExpression machineText(QStringLiteral("^(https?://\\S+|[A-Z]{4})$"));
    if (machineText.match(text).hasMatch())
        return true;
    // Compared by their beginnings, so a long question is recognised by its opening words alone.
    static const QStringList fromTheBank = {QStringLiteral("Which of these long-named places"),
                                            QStringLiteral("Ürümqi"), QStringLiteral("Ulaanbaatar"),
                                            QStringLiteral("Kazakhstan's Aral Sea basin"), QStringLiteral("Lhasa")};
    static const QStringList names = {QStringLiteral("Trivora"), QStringLiteral("English"), QStringLiteral("Deutsch"),
                                      QStringLiteral("Español"), QStringLiteral("Français")};
    // These names have to be the whole text. "Trivora" inside a longer sentence does not excuse
    // the sentence.
    if (text.isEmpty() || names.contains(text))
        return true;
    if (std::any_of(fromTheBank.cbegin(), fromTheBank.cend(), [&](const QString& start) { return text.startsWith(start); }))
        return true;
    // Digits, signs and emoji only: "42", "—", "🎮".
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The brackets may stand anywhere, because a screen can join a translated part to something else:
// "3 [points~~~]" counts as translated.
bool isTranslated(const QString& text)
{
    return text.contains(u'[') && text.contains(u']');
}

} // namespace

class TestTranslatedScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepareBank();
        // Set once for the whole run, and cleanup() leaves it alone, so each test opens its
        // screens with motion reduced.
        Motion::instance()->setReduced(true);
    }
    // Qt Test calls this after each row, a failed one too. A failing check leaves the test body at
    // once, so settings that belong to the whole process are put back here and not at the end of a
    // test.
    void cleanup()
    {
        Language::instance()->use(QStringLiteral("en"));
        setFontScale(1);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void everyTextIsTranslatable_data()
    {
        QTest::addColumn<QString>("stage");
        for (const QString& name : stages().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextIsTranslatable()
    {
        QFETCH(QString, stage);
        // The fakes are declared before the harness and so destroyed after it: they still exist
        // while the window and its screens are taken down.
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        // Installed before the window exists, so the screen is built in the pseudo-language from
        // its first text on.
        Language::instance()->useTranslator(std::make_unique<PseudoLanguage>());
        UiHarness ui(QSize(393, 852));
        QQuickItem* root = openStage(ui, stage);
        QVERIFY(root);

        QStringList untranslated;
        // Counts the texts that were really judged. Without it, a screen that shows nothing, or
        // only exempt texts, would pass with an empty list.
        int texts = 0;
        for (QQuickItem* item : ScreenProbe::visibleItems(ui.quickWindow()->contentItem(), ScreenProbe::isText)) {
            const QString text = item->property("text").toString();
            if (ScreenProbe::isSymbol(item) || needsNoTranslation(text))
                continue;
            ++texts;
            if (!isTranslated(text))
                untranslated.append(QStringLiteral("text \"%1\" at %2").arg(text, ScreenProbe::pathOf(item, ui.quickWindow()->contentItem())));
        }
        // What a screen reader says: every name and description.
        for (const AccessibilityTree::Entry& entry : AccessibilityTree::shown(ui.quickWindow())) {
            // The spoken texts are judged apart from the drawn ones, since a button with only a
            // symbol on it may still have a name that was left in English.
            for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
                const QString said = entry.object->text(kind);
                if (needsNoTranslation(said))
                    continue;
                ++texts;
                if (!isTranslated(said))
                    untranslated.append(QStringLiteral("%1 \"%2\" of a %3")
                                            .arg(kind == QAccessible::Name ? QStringLiteral("name") : QStringLiteral("description"),
                                                 said, AccessibilityTree::roleName(entry.object->role())));
            }
        }
        QVERIFY2(texts > 0, "no text on the screen");
        // The same name can be found on several items; one line for it is enough in the failure
        // message.
        untranslated.removeDuplicates();
        QVERIFY2(untranslated.isEmpty(), qPrintable(u'\n' + untranslated.join(u'\n')));
    }

    // Settings open, the player picks Deutsch: the screen, its title and its
    // Close button speak German at once, and so does the picker beneath.
    void aChangeOfLanguageRedrawsTheOpenScreen()
    {
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui(QSize(393, 852));
        QQuickItem* screen = settings(ui);
        QVERIFY(screen);
        QQuickItem* title = ui.findVisible(QStringLiteral("languageTitle"));
        QVERIFY(title);
        QCOMPARE(title->property("text").toString(), QStringLiteral("Language"));
        QCOMPARE(ui.findVisible(QStringLiteral("soundTitle"))->property("text").toString(), QStringLiteral("Sound"));

        // The choices are numbered in the order shown: 0 is the system's language, 1 English, 2
        // Deutsch. The test goes back to English further down through number 1.
        QQuickItem* deutsch = ui.findVisible(QStringLiteral("languageChoice_2"));
        QVERIFY(deutsch);
        QCOMPARE(deutsch->property("text").toString(), QStringLiteral("Deutsch"));
        ui.tap(deutsch);
        // The redraw may need a turn of the event loop, so this check waits. The title item was
        // fetched before the tap, so the open screen itself has to change its text. Once it has,
        // the checks that follow read the other texts without waiting.
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("Sprache"));
        QCOMPARE(ui.findVisible(QStringLiteral("soundTitle"))->property("text").toString(), QStringLiteral("Ton"));
        QCOMPARE(ui.findVisible(QStringLiteral("languageChoice_0"))->property("text").toString(), QStringLiteral("System"));
        QCOMPARE(ui.findVisible(QStringLiteral("appearanceChoice_1"))->property("text").toString(), QStringLiteral("Hell"));
        QCOMPARE(ui.findVisible(QStringLiteral("languageChoice_2"))->property("checked").toBool(), true);
        // The settings screen sits inside a navigation controller, which holds the title and the
        // Close button as properties of its root controller.
        const ViewController* top = ui.window().topViewController();
        auto* navigation = qobject_cast<const NavigationController*>(top);
        QVERIFY(navigation);
        QCOMPARE(navigation->rootViewController()->title(), QStringLiteral("Einstellungen"));
        QCOMPARE(navigation->rootViewController()->leftBarButtonTitle(), QStringLiteral("Schließen"));
        // A screen reader hears the new names too.
        QVERIFY(AccessibilityTree::find(ui.quickWindow(), QAccessible::Button, QStringLiteral("Schließen")));
        QVERIFY(AccessibilityTree::find(ui.quickWindow(), QAccessible::RadioButton, QStringLiteral("Dunkel")));
        // The choice is kept with the other settings.
        QCOMPARE(Preferences(UserDefaults::standard()).language(), QStringLiteral("de"));

        // Back on the picker, its rows speak German too.
        navigation->rootViewController()->leftBarButtonTapped();
        ui.settle();
        // With settings closed, the controller on top is the picker that lay beneath. It was built
        // in English, so German rows mean that it was redrawn too.
        QQuickItem* picker = ui.window().topViewController()->view();
        QStringList shown;
        for (QQuickItem* item : ScreenProbe::visibleItems(picker, ScreenProbe::isText))
            shown.append(item->property("text").toString());
        QVERIFY2(shown.contains(QStringLiteral("Klassischer Modus")), qPrintable(shown.join(u'|')));
        QVERIFY2(shown.contains(QStringLiteral("Modus wählen")), qPrintable(shown.join(u'|')));

        // And back to English, from the same screen.
        auto* pickerController = qobject_cast<QuizModeViewController*>(ui.window().topViewController());
        QVERIFY(pickerController);
        pickerController->openSettings();
        ui.settle();
        ui.tap(ui.findVisible(QStringLiteral("languageChoice_1")));
        QTRY_COMPARE(ui.findVisible(QStringLiteral("languageTitle"))->property("text").toString(), QStringLiteral("Language"));
        // The stored choice would outlast this test, and cleanup() does not write to Preferences
        // itself.
        Preferences(UserDefaults::standard()).setLanguage(QString());
    }

    // German, the longest, and Spanish and French too, at the smallest
    // window and at twice the text size.
    void translatedTextFitsEveryScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stage");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QSize>("size");
        // Each language gets two rows for each stage: the small window at normal text size, and
        // the larger window at twice the text size. The small window with the large text is not
        // among them.
        for (const char* language : {"de", "es", "fr"})
            for (const QString& name : stages().keys()) {
                QTest::addRow("%s, 320x480, %s", language, qPrintable(name))
                    << QString::fromLatin1(language) << name << 1.0 << QSize(320, 480);
                QTest::addRow("%s, twice the text, %s", language, qPrintable(name))
                    << QString::fromLatin1(language) << name << 2.0 << QSize(393, 852);
            }
    }
    void translatedTextFitsEveryScreen()
    {
        QFETCH(QString, language);
        QFETCH(QString, stage);
        QFETCH(qreal, scale);
        QFETCH(QSize, size);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        // Language and font are set before the harness is made, so the first layout already
        // measures the long, large texts.
        Language::instance()->use(language);
        setFontScale(scale);
        UiHarness ui(size);
        QQuickItem* root = openStage(ui, stage);
        QVERIFY(root);
        // The overlaps are checked before the clipped items, so a screen with both faults reports
        // only its overlaps until those are gone.
        const QStringList overlaps = ScreenProbe::overlappingControls(root) + ScreenProbe::overlappingTexts(root);
        QVERIFY2(overlaps.isEmpty(), qPrintable(u'\n' + overlaps.join(u'\n')));
        const QStringList clipped = ScreenProbe::clippedItems(root);
        QVERIFY2(clipped.isEmpty(), qPrintable(u'\n' + clipped.join(u'\n')));
    }

    // Right to left, the screens mirror: what sits on the left moves to the
    // right edge, at the same distance.
    void rightToLeftMirrorsTheScreens_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<QString>("item");
        QTest::newRow("settings, sound switch") << "settings" << "soundSwitch";
        QTest::newRow("settings, sound title") << "settings" << "soundTitle";
        QTest::newRow("settings, first appearance") << "settings" << "appearanceChoice_0";
        QTest::newRow("menu, card icon") << "menu" << "cardIcon";
        QTest::newRow("menu, daily challenge icon") << "menu" << "dailyIcon";
        QTest::newRow("play together, close button") << "play together, set-up" << "closeButton";
        QTest::newRow("mode picker, close button") << "mode picker" << "closeButton";
        QTest::newRow("classic, close button") << "classic, science" << "closeButton";
    }
    void rightToLeftMirrorsTheScreens()
    {
        QFETCH(QString, stage);
        QFETCH(QString, item);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        // Builds the whole screen anew for one direction and returns the item's rectangle as a
        // value, since the item is gone when the harness ends with the call. A stage or an item
        // that is not found gives an empty rectangle, which is caught below.
        const auto place = [&](Qt::LayoutDirection direction) -> QRectF {
            // Set before the window is made, so the screen is laid out in this direction from the
            // start and not turned round while open.
            QGuiApplication::setLayoutDirection(direction);
            UiHarness ui(QSize(393, 852));
            if (!openStage(ui, stage))
                return {};
            QQuickItem* found = ui.findVisible(item);
            if (!found)
                return {};
            // Scene coordinates take in the offsets of all the parents, so the comparison holds
            // however deep the item is nested.
            return found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
        };
        const QRectF rightToLeft = place(Qt::RightToLeft);
        const QRectF leftToRight = place(Qt::LeftToRight);
        QVERIFY2(!leftToRight.isEmpty() && !rightToLeft.isEmpty(), "the item is not on the screen");
        // An item centred in the window stays where it is when mirrored and would pass without
        // proving anything. Its centre has to lie more than 10 away from 196.5.
        QVERIFY2(std::abs(leftToRight.center().x() - 393 / 2.0) > 10, "the item sits in the middle: nothing to mirror");
        QCOMPARE(rightToLeft.width(), leftToRight.width());
        QCOMPARE(rightToLeft.top(), leftToRight.top());
        // With an item from 16 to 60 in the 393 wide window, the gap of 16 moves to the right, so
        // its mirrored left edge is expected at 393 - 60 = 333. The tolerance takes up rounding in
        // the layout.
        QVERIFY2(std::abs(rightToLeft.left() - (393 - leftToRight.right())) < 1.5,
                 qPrintable(QStringLiteral("left to right at x %1, right to left at x %2")
                                .arg(leftToRight.left())
                                .arg(rightToLeft.left())));
    }
};

// The screens need fonts, a window and layout directions, so this test runs on an application with
// a GUI.
QTEST_MAIN(TestTranslatedScreens)
#include "tst_translatedscreens.moc"
