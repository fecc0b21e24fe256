/*
 * Shows one question card in a test window, taps its buttons and checks what the card's model and
 * its QML items make of it. A small host plays the part of the play screen: the card forwards a
 * tap to didSelectOption, which judges it and calls back into the same card. The tests then read
 * the result from options() at once, or from items found by object name, which are mostly polled
 * because drawing follows later. A question is configured only after the host is on screen, since
 * the helper that does it waits for laid out buttons. Tests that use random choices seed the
 * shared source first.
 */
#include "QuestionView.h"
#include "RandomSource.h"
#include "Theme.h"
#include "UiHarness.h"
#include "ViewController.h"

#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// These modules are linked in statically, so their plugin classes have to be referenced here;
// otherwise the linker may drop them and the engine would not find the modules.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)

namespace {
using Background = OptionButtonModel::Background;
using Icon = OptionButtonModel::Icon;

// Shows one question card and judges taps the way the play screen does.
class CardHost : public ViewController, public QuestionViewDelegate
{
    Q_OBJECT
public:
    QuestionView& card = *new QuestionView(this); // a child: goes after the view that shows it
    // Holds the index of each tap the card forwarded, in order, forgiven tries included. A tap the
    // card swallows leaves no entry, which is how the tests tell the two apart.
    QList<int> taps;
    // Grants one free wrong try. didSelectOption clears it when it is used, so a second wrong tap
    // ends the question as usual.
    bool doubleDip = false;

    CardHost() { card.setDelegate(this, this); }

    // Judges a tap against the configured question, so the card must have one. With 1 as the right
    // index, a tap on 1 gives only showAnswer(1, true); a tap on 3 gives showAnswer(3, false) and
    // then highlightCorrectAnswer(1). With doubleDip set, a tap on 3 gives markWrongAttempt(3) and
    // nothing else, and the question stays open.
    void didSelectOption(int index) override
    {
        taps.append(index);
        const qint64 correct = card.question()->correctAnswerIndex;
        if (doubleDip && index != correct) {
            doubleDip = false;
            card.markWrongAttempt(index);
            return;
        }
        card.showAnswer(index, index == correct);
        if (index != correct)
            card.highlightCorrectAnswer(correct);
    }

protected:
    QUrl viewSource() const override { return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Play/QuestionCard.qml")); }
    // Hands the QML card the very object the tests hold, so a call on host->card shows up in the
    // drawn items.
    QVariantMap viewProperties() override { return {{QStringLiteral("card"), QVariant::fromValue(&card)}}; }
};

// Fills the question by position and does not check correct against the options, so tests can pass
// -1 or an index past the end. The explanation is not empty by default; a test that needs another
// one overwrites the field afterwards.
Question question(QStringList options, qint64 correct)
{
    return {7, QStringLiteral("science"), QStringLiteral("Which planet is closest to the Sun?"),
            std::move(options), correct, QStringLiteral("Mercury orbits the Sun in 88 days.")};
}

// The tests that use this list pass 1 as the right index, which leaves 0, 2 and 3 as the wrong
// options.
const QStringList planets = {QStringLiteral("Venus"), QStringLiteral("Mercury"), QStringLiteral("Mars"),
                             QStringLiteral("Earth")};
} // namespace

// Qt Test runs the private slots below as tests and takes the rows of a test from the slot of the
// same name ending in _data. The helpers stand outside the slots section so that they are not run
// as tests themselves.
class TestQuestionCard : public QObject
{
    Q_OBJECT

    QQuickItem* option(UiHarness& ui, int i) { return ui.find(QStringLiteral("option_%1").arg(i)); }

    // Shows the question and waits until its buttons are laid out.
    void show(UiHarness& ui, CardHost* host, const Question& q)
    {
        host->card.configure(q);
        // Without options this is -1: there is no button to wait for and the helper returns at
        // once.
        const int last = static_cast<int>(q.options.size()) - 1;
        if (last < 0)
            return;
        // Waits until the last button exists, has a height and lies below the first. With a single
        // option both sides name the same button, and y > y would never hold; last == 0 then
        // subtracts 1, so the test becomes y > y - 1.
        QTRY_VERIFY(option(ui, last) && option(ui, last)->height() > 0
                    && option(ui, last)->mapToScene({0, 0}).y() > option(ui, 0)->mapToScene({0, 0}).y() - (last == 0));
    }
    // Every button has an item of this name, so the search starts under button i and not at the
    // window.
    QColor backgroundOf(UiHarness& ui, int i)
    {
        return ui.find(QStringLiteral("optionBackground"), option(ui, i))->property("color").value<QColor>();
    }
    QColor titleColourOf(UiHarness& ui, int i)
    {
        return ui.find(QStringLiteral("optionTitle"), option(ui, i))->property("color").value<QColor>();
    }
    // A marked button is filled with the theme colour at 20 percent opacity. The colour comes in
    // by value, so the theme's own stays opaque.
    static QColor tinted(QColor colour)
    {
        colour.setAlphaF(0.2f);
        return colour;
    }

private Q_SLOTS:
    // The theme is one shared instance and no test here changes it again, so the light appearance
    // holds for the whole run.
    void initTestCase() { Theme::instance()->setAppearance(Theme::Appearance::light); }

    void aRightAnswerMarksOnlyTheChosenOption()
    {
        UiHarness ui;
        auto* host = new CardHost;
        ui.show(host);
        show(ui, host, question(planets, 1));
        QVERIFY(!ui.find(QStringLiteral("explanationLabel"))->isVisible());
        ui.tap(option(ui, 1));
        QCOMPARE(host->taps, QList<int>{1});
        const Theme* theme = Theme::instance();
        QTRY_COMPARE(backgroundOf(ui, 1), tinted(theme->systemGreen()));
        QTRY_COMPARE(titleColourOf(ui, 1), theme->rightText());
        QCOMPARE(host->card.options()->button(1).icon, Icon::Check);
        // The host calls highlightCorrectAnswer only after a wrong tap, so a right one must leave
        // the other three buttons without an icon.
        for (int other : {0, 2, 3})
            QCOMPARE(host->card.options()->button(other).icon, Icon::NoIcon);
        QTRY_COMPARE(ui.find(QStringLiteral("explanationLabel"))->opacity(), 1.0);

        ui.tap(option(ui, 2)); // answered: not forwarded, only the press feedback runs
        QCOMPARE(host->taps, QList<int>{1});
        QCOMPARE(host->card.options()->button(2).background, Background::Released);
    }

    // The right index is 1 and the tap goes to 3, so exactly two buttons may carry an icon: the
    // cross on 3 and the check on 1.
    void aWrongAnswerShowsTheRightOneWithOneIcon()
    {
        UiHarness ui;
        auto* host = new CardHost;
        ui.show(host);
        show(ui, host, question(planets, 1));
        ui.tap(option(ui, 3));
        const auto& options = *host->card.options();
        QCOMPARE(options.button(3).background, Background::MarkedRed);
        QCOMPARE(options.button(3).icon, Icon::Cross);
        QCOMPARE(options.button(1).background, Background::MarkedGreen);
        QCOMPARE(options.button(1).icon, Icon::Check);
        QTRY_COMPARE(backgroundOf(ui, 3), tinted(Theme::instance()->systemRed()));
        QTRY_COMPARE(titleColourOf(ui, 3), Theme::instance()->wrongText());
        const QList<QQuickItem*> icons = ui.findAll(QStringLiteral("optionIcon"));
        QCOMPARE(std::count_if(icons.cbegin(), icons.cend(), [](QQuickItem* i) { return i->isVisible(); }), 2);
    }

    // Half the options go, rounded down: 2 / 2 = 1, 3 / 2 = 1, 4 / 2 = 2 and 5 / 2 = 2. Two
    // options therefore leave only the right one, three and four leave one wrong option beside it,
    // and five leave two.
    void fiftyFiftyLeavesTheRightAndOneWrongOption_data()
    {
        QTest::addColumn<int>("optionCount");
        QTest::addColumn<int>("eliminated");
        QTest::newRow("two") << 2 << 1;
        QTest::newRow("three") << 3 << 1;
        QTest::newRow("four") << 4 << 2;
        QTest::newRow("five") << 5 << 2;
    }
    // Works on the card's model alone, with no window. Which wrong options go is random, so the
    // count and the survival of option 1 are checked under four fixed seeds that give the same
    // draws on each run.
    void fiftyFiftyLeavesTheRightAndOneWrongOption()
    {
        QFETCH(int, optionCount);
        QFETCH(int, eliminated);
        for (quint32 seed : {1u, 2u, 3u, 4u}) {
            RandomSource::shared().seed(seed);
            QuestionView card;
            QStringList texts;
            for (int i = 0; i < optionCount; ++i)
                texts.append(QString::number(i));
            card.configure(question(texts, 1));
            card.disableWrongOptions(1, optionCount);
            int gone = 0;
            for (int i = 0; i < optionCount; ++i)
                gone += card.options()->button(i).enabled ? 0 : 1;
            QCOMPARE(gone, eliminated);
            QVERIFY(card.options()->button(1).enabled);
        }
    }

    void eliminatedOptionsAreFadedAndTakeNoTouch()
    {
        RandomSource::shared().seed(7);
        UiHarness ui;
        auto* host = new CardHost;
        ui.show(host);
        show(ui, host, question(planets, 1));
        host->card.disableWrongOptions(1, 4);
        // Ends as the highest disabled index. Two of the options 0, 2 and 3 are gone by now, so it
        // cannot stay at -1; the test does not depend on which two the seed picked.
        int gone = -1;
        for (int i = 0; i < 4; ++i)
            if (!host->card.options()->button(i).enabled)
                gone = i;
        QTRY_COMPARE(option(ui, gone)->opacity(), 0.3);
        QTRY_COMPARE(backgroundOf(ui, gone), Theme::instance()->systemGray4());
        ui.tap(option(ui, gone));
        QVERIFY(host->taps.isEmpty());
    }

    // The tap on 0 uses up the free try: the button gets its cross and is disabled, but
    // hasAnswered stays false. The tap on 1 is then judged normally, so both taps are recorded.
    void aWrongFirstTryUnderDoubleDipLeavesTheQuestionOpen()
    {
        UiHarness ui;
        auto* host = new CardHost;
        ui.show(host);
        host->doubleDip = true;
        show(ui, host, question(planets, 1));
        ui.tap(option(ui, 0));
        QVERIFY(!host->card.hasAnswered());
        QCOMPARE(host->card.options()->button(0).icon, Icon::Cross);
        QVERIFY(!host->card.options()->button(0).enabled);
        ui.tap(option(ui, 1));
        QCOMPARE(host->taps, QList<int>({0, 1}));
        QVERIFY(host->card.hasAnswered());
    }

    // The second question has fewer options on purpose: going from four to two shows that surplus
    // buttons disappear, besides the marks and the explanation being reset.
    void theNextQuestionStartsClean()
    {
        UiHarness ui;
        auto* host = new CardHost;
        ui.show(host);
        show(ui, host, question(planets, 1));
        ui.tap(option(ui, 1));
        QVERIFY(host->card.isExplanationShown());
        show(ui, host, question({QStringLiteral("A"), QStringLiteral("B")}, 0));
        QVERIFY(!host->card.isExplanationShown());
        QVERIFY(!host->card.hasAnswered());
        QCOMPARE(host->card.options()->rowCount(), 2);
        QVERIFY(!option(ui, 2));
        QCOMPARE(host->card.options()->button(0).background, Background::Normal);
    }

    // Imported banks often have no explanations: answering then adds nothing below the options.
    void anEmptyExplanationTakesNoRoom_data()
    {
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<bool>("shown");
        QTest::newRow("an explanation") << QStringLiteral("Mercury orbits the Sun in 88 days.") << true;
        QTest::newRow("empty") << QString() << false;
        // This text is not empty, yet nothing of it could be read, so it has to count as no
        // explanation.
        QTest::newRow("only spaces") << QStringLiteral("  \n ") << false;
    }
    void anEmptyExplanationTakesNoRoom()
    {
        QFETCH(QString, explanation);
        QFETCH(bool, shown);
        UiHarness ui;
        auto* host = new CardHost;
        ui.show(host);
        Question q = question(planets, 1);
        q.explanation = explanation;
        show(ui, host, q);
        QQuickItem* card = ui.find(QStringLiteral("questionCard"));
        // Taken before the tap, as the height to compare with once the answer is shown.
        const qreal unanswered = card->implicitHeight();
        ui.tap(option(ui, 1));
        QVERIFY(host->card.hasAnswered());
        QQuickItem* label = ui.find(QStringLiteral("explanationLabel"));
        if (shown) {
            QTRY_COMPARE(label->opacity(), 1.0);
            QTRY_VERIFY(card->implicitHeight() > unanswered + 20);
        } else {
            // Waits until the marking is drawn before looking at the label. Checked right after
            // the tap, a hidden label would prove nothing, because the view might not have reacted
            // yet.
            QTRY_COMPARE(backgroundOf(ui, 1), tinted(Theme::instance()->systemGreen()));
            QVERIFY(!label->isVisible());
            // Nothing below the options: the card ends 20 points under them
            // (they may have grown by the words of their marking).
            QQuickItem* options = ui.find(QStringLiteral("optionsStackView"));
            QTRY_COMPARE(card->implicitHeight(), options->y() + options->height() + 20);
            QVERIFY(card->implicitHeight() >= unanswered);
        }
    }

    void badQuestionsAreShownWithoutHarm_data()
    {
        QTest::addColumn<int>("optionCount");
        QTest::addColumn<qint64>("correct");
        QTest::newRow("answer past the options") << 4 << qint64(9);
        QTest::newRow("negative answer") << 4 << qint64(-1);
        QTest::newRow("no options") << 0 << qint64(0);
        QTest::newRow("ten options") << 10 << qint64(9);
    }
    // Calls the card directly instead of tapping, since the row without options has no button to
    // tap. Index 0 is passed to showAnswer even then, and the question must still count as
    // answered; only the explanation is not demanded in that row.
    void badQuestionsAreShownWithoutHarm()
    {
        QFETCH(int, optionCount);
        QFETCH(qint64, correct);
        UiHarness ui;
        auto* host = new CardHost;
        ui.show(host);
        QStringList texts;
        for (int i = 0; i < optionCount; ++i)
            texts.append(QStringLiteral("Option %1").arg(i));
        show(ui, host, question(texts, correct));
        QCOMPARE(ui.findAll(QStringLiteral("optionBackground")).size(), optionCount);
        host->card.disableWrongOptions(correct, optionCount);
        host->card.showAnswer(0, false); // wrong: the explanation still shows
        host->card.highlightCorrectAnswer(correct);
        host->card.markWrongAttempt(correct);
        QVERIFY(host->card.hasAnswered());
        QVERIFY(host->card.isExplanationShown() || optionCount == 0);
    }

    void longOptionsWrapAndSetTheHeight()
    {
        UiHarness ui;
        auto* host = new CardHost;
        ui.show(host);
        const QString longText = QStringLiteral("The Andromeda Galaxy, the nearest large spiral galaxy to our own Milky Way");
        show(ui, host, question({longText, QStringLiteral("Short")}, 0));
        QQuickItem* longButton = option(ui, 0);
        // The button must leave at least 35 points around its measured text: a text 40 high needs
        // a button of 75 or more.
        QTRY_VERIFY(longButton->height() >= longButton->property("measuredTextHeight").toReal() + 35);
        QVERIFY(longButton->property("measuredTextHeight").toReal() > 30); // more than one line
        QCOMPARE(option(ui, 1)->height(), longButton->height()); // every button as tall as the tallest
    }

    // The buttons' common height is taken once per question, not again for
    // every button that appears or grows.
    void optionsAreLaidOutOncePerQuestion()
    {
        UiHarness ui;
        auto* host = new CardHost;
        ui.show(host);
        show(ui, host, question(planets, 1));
        QQuickItem* stack = ui.find(QStringLiteral("optionsStackView"));
        // The signal is declared in QML and has no C++ member to point to, hence the string form.
        // The spy starts after the first question is laid out, so that question's height is not
        // counted.
        QSignalSpy heightChanges(stack, SIGNAL(buttonHeightChanged()));
        // Each option taller than the one before.
        QStringList growing;
        QString text;
        // Option i holds i + 1 copies of the phrase, so the last is the longest. If the common
        // height were taken again for each button that appears, it would change several times
        // instead of once.
        for (int i = 0; i < 5; ++i) {
            text += QStringLiteral("a few more words that wrap ");
            growing.append(text);
        }
        show(ui, host, question(growing, 0));
        QTRY_COMPARE(option(ui, 0)->height(), option(ui, 4)->height());
        QVERIFY(option(ui, 4)->height() >= option(ui, 4)->property("naturalHeight").toReal());
        QCOMPARE(heightChanges.size(), 1);
        show(ui, host, question(planets, 1));
        QTRY_COMPARE(heightChanges.size(), 2);
        QTest::qWait(50); // nothing more comes
        QCOMPARE(heightChanges.size(), 2);
    }

    // A text of any length costs a bounded time: the card shows at most
    // so much of it, ending in "…", and never half a character.
    void longTextsAreCutWithAnEllipsis_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lastShown");
        QTest::newRow("100 KB without spaces") << QString(100 * 1024, u'W') << QStringLiteral("W");
        QTest::newRow("100 KB of words") << QStringLiteral("word ").repeated(20 * 1024) << QStringLiteral("word");
        // An emoji takes two UTF-16 units, so these 5000 make 10000, and a cut at a fixed unit
        // count can fall in the middle of one.
        QTest::newRow("emoji across the cut") << QStringLiteral("🎯").repeated(5000)
                                              << QStringLiteral("🎯");
    }
    void longTextsAreCutWithAnEllipsis()
    {
        QFETCH(QString, text);
        QFETCH(QString, lastShown);
        UiHarness ui;
        auto* host = new CardHost;
        ui.show(host);
        Question q = question({text, QStringLiteral("Short")}, 1);
        q.questionText = text;
        q.explanation = text;
        show(ui, host, q);
        // Answers through the delegate, so it does not matter whether the tall card leaves button
        // 1 inside the window.
        host->didSelectOption(1);
        QTRY_VERIFY(ui.findVisible(QStringLiteral("explanationLabel")));

        // The shown text, its ellipsis included, may be as long as the limit or one unit shorter.
        // With a limit of 100, 99 units remain for the text: 99 letters fit, but only 49 emoji of
        // two units, which gives 98 + 1 = 99. What stands before the ellipsis must be an unchanged
        // beginning of the full text.
        const auto check = [&](const QString& objectName, QQuickItem* under, qsizetype limit) {
            const QString shown = ui.find(objectName, under)->property("text").toString();
            QCOMPARE(shown.size() <= limit, true);
            QVERIFY(shown.size() >= limit - 1);
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QVERIFY(shown.chopped(1).endsWith(lastShown));
            QVERIFY(text.startsWith(shown.chopped(1)));
        };
        check(QStringLiteral("optionTitle"), option(ui, 0), QuestionView::longestOption);
        check(QStringLiteral("questionLabel"), nullptr, QuestionView::longestText);
        check(QStringLiteral("explanationLabel"), nullptr, QuestionView::longestText);
        QCOMPARE(ui.find(QStringLiteral("optionTitle"), option(ui, 1))->property("text").toString(),
                 QStringLiteral("Short"));
        QTRY_VERIFY(option(ui, 0)->height() > 0);
        QCOMPARE(option(ui, 1)->height(), option(ui, 0)->height());
    }
};

// Classes with Q_OBJECT are defined in this source file itself, so the moc output has to be
// included after them.
QTEST_MAIN(TestQuestionCard)
#include "tst_questioncard.moc"
