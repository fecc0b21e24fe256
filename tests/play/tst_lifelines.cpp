/*
 * Drives a Classic quiz round through its window with taps and keys, then reads back what the
 * lifeline bar, the options, the message and the expert panel show. A test opens its round with
 * ClassicRound, acts on it, and compares short texts describing the looks with what it expects,
 * alongside the stored counts, the score and the journal of sounds. The counts sit in the shared
 * UserDefaults and outlast a round, so play state is forgotten before each test, and a test that
 * wants other counts has to store them before it opens its round. The question bank is written
 * once for the whole run, with the right answer as option 0.
 */
#include "Device.h"
#include "LogCapture.h"
#include "PlayFixture.h"
#include "QuestionManager.h"
#include "Theme.h"
#include "UserDefaults.h"

#include <QPointer>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>

// Nothing below refers to these plugins by symbol. In a static build the linker could leave them
// out without these lines, and their QML types would not be found at run time.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
// Object names the buttons carry in the view. They serve for lookups and, in the focus test, for
// comparison with objectName().
const QString fiftyFifty = QStringLiteral("fiftyFiftyButton");
const QString doubleDip = QStringLiteral("doubleDipButton");
const QString expertOpinion = QStringLiteral("expertOpinionButton");
// The order is shared with countKeys, and test rows use one index for both: 1 means double dip
// here and its count there. It is built from the three names above, which must stay defined first,
// since constants in one file are initialised in order.
const QStringList bar = {fiftyFifty, doubleDip, expertOpinion};
const QStringList countKeys = {QStringLiteral("fiftyFiftyRemainingCount"), QStringLiteral("doubleDipRemainingCount"),
                               QStringLiteral("expertOpinionRemainingCount")};

// Journal entry made when a lifeline's release is accepted. Counting it shows whether a tap or key
// got through, even when no use was spent.
const QString hintSound = QStringLiteral("play hint_taken");
// Ends in "Remaining: 4" because the test that uses it starts with five double dips and spends
// one.
const QString doubleDipMessage = QStringLiteral(
    "You can now make two attempts at answering this question. If either attempt is correct, "
    "you'll score points!\n\nRemaining: 4");

using Counts = QList<qint64>;

// How a lifeline button looks to the player.
QString bright(int uses)
{
    // Must match the wording lookOf() builds, word for word: bright(5) is "bright, badge 5,
    // touchable".
    return QStringLiteral("bright, badge %1, touchable").arg(uses);
}
// Covers two cases that look alike: a lifeline with no uses left, and one that has uses but is
// shut because another was spent on this question. Its count therefore has to be checked through
// storedCounts().
const QString grey = QStringLiteral("grey, no badge, untouchable");
// Spent on the question on screen: dimmed, a check mark for its symbol, its uses left.
QString used(int uses)
{
    // Zero is a valid argument: after the last use the badge shows 0 until the next question, when
    // the button turns grey.
    return QStringLiteral("used, badge %1, untouchable").arg(uses);
}

// Gives the counts in the order of countKeys. The default is the shared store; the restart test
// passes a second store opened on the same file instead.
Counts storedCounts(const UserDefaults& store = UserDefaults::standard())
{
    Counts counts;
    for (const QString& key : countKeys)
        counts.append(store.integerForKey(key));
    return counts;
}

// Call it before the round is opened. The list follows the order of countKeys and may hold at most
// three values, since at() does not accept an index past the end.
void storeCounts(const Counts& counts)
{
    for (int i = 0; i < counts.size(); ++i)
        UserDefaults::standard().setInteger(counts.at(i), countKeys.at(i));
}

// A missing item gives an invalid colour, which equals no valid theme colour, so lookOf() then
// falls through to its raw opacity text.
QColor colourOf(QQuickItem* item)
{
    return item ? item->property("color").value<QColor>() : QColor();
}

// Works on a copy, so the theme's own colour keeps its alpha.
QColor tinted(QColor colour, float alpha)
{
    colour.setAlphaF(alpha);
    return colour;
}

// A button takes touches while it is enabled and accepts the left button.
bool touchable(QQuickItem* button)
{
    // Both conditions count, as a button can refuse touches in either way. isEnabled() is also
    // false when an ancestor of the button is disabled.
    return button->isEnabled() && button->acceptedMouseButtons().testFlag(Qt::LeftButton);
}

// One open Classic round, seen through its view.
struct ClassicRound
{
    // Held by reference, so the harness must outlive the round.
    UiHarness& ui;
    // Turns null by itself when the controller is destroyed, for instance after the close button.
    // find() then gives null instead of following a dangling pointer.
    QPointer<QuestionsViewController> play;

    // The round is already open when the constructor returns, so stored counts and audio fakes
    // have to be in place before it runs.
    explicit ClassicRound(UiHarness& harness, const QString& category = QStringLiteral("science"))
        : ui(harness)
        , play(openRound(harness, category, QuizMode::normal))
    {
    }

    // Only what the screen on top shows.
    QQuickItem* find(const QString& name)
    {
        // Gives null once the round is gone or another controller lies on top. Hidden items are
        // still found, so callers that care about visibility must ask for it, as nextShown() does.
        return play && ui.window().topViewController() == play ? ui.find(name, play->view()) : nullptr;
    }
    QString textOf(const QString& name)
    {
        QQuickItem* item = find(name);
        // Naming the absent item makes a failed comparison say what was missing, where an empty
        // text would not.
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    // "bright, badge 4, touchable" or "grey, no badge, untouchable".
    QString lookOf(const QString& name)
    {
        // Builds the text in three independent parts, tone, badge and touch, so a mismatch in one
        // of them shows up by itself in the failure message.
        QQuickItem* button = find(name);
        if (!button)
            return QStringLiteral("<missing>");
        const qreal opacity = button->opacity();
        const QColor background = colourOf(ui.find(QStringLiteral("lifelineBackground"), button));
        QString tone;
        const QString symbol = ui.find(QStringLiteral("lifelineSymbol"), button)->property("name").toString();
        const bool checked = symbol == QLatin1String("checkmark.circle.fill");
        // A tone needs its opacity, background and, for bright and used, the symbol to agree. In
        // between, such as at the 0.8 of a pressed button, the raw opacity and colour are
        // returned; that matches no expected look, so QTRY_COMPARE keeps polling until the
        // animation has ended.
        if (qFuzzyCompare(opacity, 1.0) && background == Theme::instance()->lifelineFill() && !checked)
            tone = QStringLiteral("bright");
        else if (qFuzzyCompare(opacity, 0.6) && background == Theme::instance()->lifelineFill() && checked)
            tone = QStringLiteral("used");
        else if (qFuzzyCompare(opacity, 0.3) && background == QColor::fromRgbF(0.5, 0.5, 0.5, 0.1f))
            tone = QStringLiteral("grey");
        else
            tone = QStringLiteral("opacity %1 on %2").arg(opacity).arg(background.name(QColor::HexArgb));
        // A hidden badge and an absent one both read as "no badge".
        QQuickItem* badge = ui.find(QStringLiteral("badge"), button);
        const QString badgeText = badge && badge->isVisible()
                                      ? QStringLiteral("badge ") + ui.find(QStringLiteral("badgeLabel"), badge)->property("text").toString()
                                      : QStringLiteral("no badge");
        // Touch is judged apart from tone: a button that looks grey but still takes taps reads
        // "grey, no badge, touchable" and fails the comparison with grey.
        return tone + QStringLiteral(", ") + badgeText
               + (touchable(button) ? QStringLiteral(", touchable") : QStringLiteral(", untouchable"));
    }
    QStringList barLooks()
    {
        // Listed in the order of bar, so after a first fifty-fifty the result is used(4), grey,
        // grey.
        QStringList looks;
        for (const QString& name : bar)
            looks.append(lookOf(name));
        return looks;
    }

    // "plain", "green ✓", "red ✗, untouchable", "grey, faded, untouchable".
    QString optionLook(int i)
    {
        // Options are named option_0 to option_3, and the index follows the question's own order.
        QQuickItem* option = find(QStringLiteral("option_%1").arg(i));
        if (!option)
            return QStringLiteral("<missing>");
        const Theme* theme = Theme::instance();
        const QColor background = colourOf(ui.find(QStringLiteral("optionBackground"), option));
        // Green and red are the theme's colours at 20% alpha. Whole colours are compared, so the
        // alpha has to match too; any other background reads as plain.
        QString look = background == tinted(theme->systemGreen(), 0.2f) ? QStringLiteral("green")
                       : background == tinted(theme->systemRed(), 0.2f) ? QStringLiteral("red")
                       : background == theme->systemGray4()             ? QStringLiteral("grey")
                                                                        : QStringLiteral("plain");
        QQuickItem* icon = ui.find(QStringLiteral("optionIcon"), option);
        // Only the check mark is recognised by name; a visible icon with any other name reads as a
        // cross.
        if (icon && icon->isVisible())
            look += icon->property("name").toString() == QLatin1String("checkmark.circle.fill") ? QStringLiteral(" ✓")
                                                                                                : QStringLiteral(" ✗");
        if (qFuzzyCompare(option->opacity(), 0.3))
            look += QStringLiteral(", faded");
        // This is the option's own switch, not isEnabled(). After a failed first try of a Double
        // Dip the option reads "red ✗, untouchable", while a wrong final answer reads only "red
        // ✗".
        if (!option->property("optionEnabled").toBool())
            look += QStringLiteral(", untouchable");
        return look;
    }
    QStringList optionLooks()
    {
        QStringList looks;
        for (int i = 0; i < 4; ++i)
            looks.append(optionLook(i));
        return looks;
    }
    // The three wrong options (every question's answer is its first option), sorted.
    QStringList wrongOptionLooks()
    {
        // Fifty-fifty may remove any two of the three, so the looks are sorted to give one fixed
        // expectation: the two "grey…" texts come before "plain". The positions are lost by this;
        // a test that needs a removed option must look for it with optionLook().
        QStringList looks = optionLooks().mid(1);
        looks.sort();
        return looks;
    }

    // True does not mean the lifeline was spent: tests tap grey buttons, expect true, and then
    // check that nothing changed.
    bool tapLifeline(const QString& name)
    {
        return tapWhenSteady(ui, [this, name] { return find(name); });
    }
    // The lookup gives null while Next is hidden, so a hidden button is not offered as a target.
    bool tapNext()
    {
        return tapWhenSteady(ui, [this] { return nextShown() ? find(QStringLiteral("nextButton")) : nullptr; });
    }
    // False both when Next is absent and when it is merely hidden.
    bool nextShown()
    {
        QQuickItem* next = find(QStringLiteral("nextButton"));
        return next && next->isVisible();
    }
    // Goes by presence in the view, not by visibility or opacity.
    bool alertShown() { return find(QStringLiteral("infoAlert")); }
    // Taps the message's "Got it!": true once it is gone.
    bool closeAlert() { return tapAlertButton(ui, QStringLiteral("primaryButton")) && !alertShown(); }
    bool panelShown() { return find(QStringLiteral("expertPanel")); }
    // An absent panel gives -1, which no real opacity can equal, so waiting for 1.0 covers both
    // the panel's arrival and its fade-in.
    qreal panelOpacity()
    {
        QQuickItem* panel = find(QStringLiteral("expertPanel"));
        return panel ? panel->opacity() : -1;
    }
};

// The stored score of a category.
qint64 storedScore(const QString& category)
{
    // Read from the kept progress and not from the label, so a score that is shown but not
    // recorded is noticed.
    return QuestionManager::shared().categoryProgress().value(category).score;
}
} // namespace

// The lifeline bar of Classic play: fifty-fifty, double dip and expert
// opinion, their uses left and their one-per-question rule.
class TestLifelines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come first: the history questions below are written over the bank prepared here,
        // while science keeps its short options.
        BankFixture& bank = preparePlayBank();
        // History's options are long enough to wrap, and wrap further
        // beside a mark's symbol.
        QJsonArray history;
        // Three questions, with ids 100, 101 and 102.
        for (qint64 id = 100; id < 103; ++id) {
            QJsonObject q = BankFixture::question(id, QStringLiteral("history"));
            QJsonArray options;
            for (int i = 1; i <= 4; ++i)
                options.append(QStringLiteral("Option %1, the long-named treaty that ended a war between three kingdoms").arg(i));
            // insert() replaces the value already held under the key, so the fixture's short
            // options give way to the long ones.
            q.insert(QStringLiteral("options"), options);
            history.append(q);
        }
        bank.writeFile(QStringLiteral("history"), history);
        // The looks are recognised by comparing theme colours, so the appearance is pinned and
        // does not follow the system's setting.
        Theme::instance()->setAppearance(Theme::Appearance::light);
    }
    void init()
    {
        // Runs before each data row too. With the state forgotten, a round opens as on a first
        // start, which is why tests expect 5, 5, 5 without storing anything.
        forgetPlayState();
        Device::setIdiom(Device::Idiom::phone);
        // Makes a warning that contains "Trivora/" fail the test. QTest drops such patterns when a
        // test function ends, so this belongs here and not in initTestCase().
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Trivora/")));
    }

    // Once the question is answered no lifeline can be taken, whatever
    // reaches the hidden bar (a key press on a button that kept focus): no
    // use is spent, no panel opens, and Next shows the very next question.
    void anAnsweredQuestionTakesNoLifeline_data()
    {
        // The enum travels as an int, the form in which lifelineButtonTouchUp() receives it.
        QTest::addColumn<int>("lifeline");
        QTest::newRow("50:50") << int(Lifeline::fiftyFifty);
        QTest::newRow("double dip") << int(Lifeline::doubleDip);
        QTest::newRow("expert opinion") << int(Lifeline::expertOpinion);
    }
    void anAnsweredQuestionTakesNoLifeline()
    {
        QFETCH(int, lifeline);
        UiHarness ui;
        ClassicRound round(ui);
        QVERIFY(tapOption(ui, 0));
        QTRY_VERIFY(round.nextShown());
        // Calls the controller directly, because the bar has given way to Next and a tap would not
        // reach the button.
        round.play->lifelineButtonTouchUp(lifeline);
        // Lets queued events run first; a panel or message opened by the call would otherwise
        // appear only after the checks that none is shown.
        QCoreApplication::processEvents();
        QVERIFY(!round.panelShown());
        QVERIFY(!round.alertShown());
        // Five is the first-start count, so no use was taken.
        QCOMPARE(UserDefaults::standard().integerForKey(remainingCountKey(Lifeline(lifeline))), 5);
        QVERIFY(round.tapNext());
        // Going from question 1 to exactly 2 shows that the refused lifeline did not skip one.
        QTRY_COMPARE(round.play->questionCountText(), QStringLiteral("2/25"));
        QCOMPARE(QuestionManager::shared().categoryProgress().value(QStringLiteral("science")).attemptedQuestions.size(), 1);
    }

    // A player who Tabbed to a lifeline and answers with a number key finds
    // the keyboard on Next: Enter (or Space) shows the next question, at
    // once or after the bar has faded, and spends nothing. The faded bar
    // holds no focus and Tab never reaches it while the answer is shown.
    void theKeyboardMovesOnToNextAfterAnAnswer_data()
    {
        // Qt gives the main Return key and the keypad's Enter different codes, so both appear in
        // the rows beside Space.
        QTest::addColumn<QString>("lifeline");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("waitForTheFade");
        QTest::newRow("expert opinion, Enter at once") << expertOpinion << int(Qt::Key_Enter) << false;
        QTest::newRow("expert opinion, Return after the fade") << expertOpinion << int(Qt::Key_Return) << true;
        QTest::newRow("fifty-fifty, Space at once") << fiftyFifty << int(Qt::Key_Space) << false;
        QTest::newRow("double dip, Return after the fade") << doubleDip << int(Qt::Key_Return) << true;
    }
    void theKeyboardMovesOnToNextAfterAnAnswer()
    {
        QFETCH(QString, lifeline);
        QFETCH(int, key);
        QFETCH(bool, waitForTheFade);
        // Locals are destroyed in reverse order: the round and its window go first, and the fakes
        // are still there while they close.
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);
        QQuickItem* button = round.find(lifeline);
        // Tab stops as soon as the button has the focus. The limit of 12 makes an unreachable
        // button fail at the comparison below instead of looping for ever.
        for (int i = 0; i < 12 && ui.quickWindow()->activeFocusItem() != button; ++i)
            ui.key(Qt::Key_Tab);
        QCOMPARE(ui.quickWindow()->activeFocusItem(), button);

        // Key 1 chooses option 0, the right answer.
        ui.key(Qt::Key_1);
        QTRY_VERIFY(round.nextShown());
        QQuickItem* next = round.find(QStringLiteral("nextButton"));
        // Checked without waiting: the focus must have moved by the time Next is visible, or an
        // immediate Enter would go elsewhere.
        QCOMPARE(ui.quickWindow()->activeFocusItem(), next);
        QVERIFY(next->property("focusRingShown").toBool()); // the keyboard brought it there
        if (waitForTheFade) {
            // Waits for the bar to become invisible, not just transparent, as an invisible item
            // drops out of the Tab order.
            QTRY_VERIFY(!round.find(QStringLiteral("lifelinesStackView"))->isVisible());
            // Tab goes round what is shown (the close button, Next): never to the bar.
            for (int i = 0; i < 6; ++i) {
                ui.key(Qt::Key_Tab);
                QQuickItem* focused = ui.quickWindow()->activeFocusItem();
                QVERIFY(focused);
                QVERIFY2(focused->isVisible() && !bar.contains(focused->objectName()),
                         qPrintable(focused->objectName()));
            }
            // The six presses may have left the focus on another item, and the key sent below is
            // meant for Next.
            while (ui.quickWindow()->activeFocusItem() != next)
                ui.key(Qt::Key_Tab);
        }

        ui.key(Qt::Key(key));
        QTRY_COMPARE(round.textOf(QStringLiteral("questionCountText")), QStringLiteral("2/25"));
        QCOMPARE(round.textOf(QStringLiteral("questionLabel")), QStringLiteral("Question 2?"));
        QVERIFY(!round.panelShown());
        QVERIFY(!round.alertShown());
        QCOMPARE(storedCounts(), (Counts{5, 5, 5}));
        // No hint sound means the key did not reach the lifeline that held the focus earlier.
        QCOMPARE(audio.journal->count(hintSound), 0);
        QCOMPARE(QuestionManager::shared().categoryProgress().value(QStringLiteral("science")).attemptedQuestions.size(), 1);

        // The new question is open: Next is gone and holds no key, so a
        // second press skips nothing.
        QTRY_VERIFY(!round.nextShown());
        QVERIFY(ui.quickWindow()->activeFocusItem() != next);
        ui.key(Qt::Key(key));
        // Gives a wrongly skipped question the chance to appear before the count is compared
        // again.
        QCoreApplication::processEvents();
        QCOMPARE(round.textOf(QStringLiteral("questionCountText")), QStringLiteral("2/25"));
        QCOMPARE(QuestionManager::shared().categoryProgress().value(QStringLiteral("science")).attemptedQuestions.size(), 1);
        QTRY_COMPARE(round.barLooks(), (QStringList{bright(5), bright(5), bright(5)}));
    }

    void theBarShowsTheStoredUses_data()
    {
        // A map, so that a row can leave a key out: a count that was never stored is a different
        // case from a stored 0.
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QStringList>("looks");
        QTest::addColumn<Counts>("countsAfter");
        // Opening the round also writes the five uses to the store, which countsAfter checks.
        QTest::newRow("first start: five of each") << QVariantMap{} << QStringList{bright(5), bright(5), bright(5)}
                                                   << Counts{5, 5, 5};
        // Only the fifty-fifty count tells a first start apart.
        QTest::newRow("fifty-fifty stored, the others never")
            << QVariantMap{{countKeys[0], 2}} << QStringList{bright(2), grey, grey} << Counts{2, 0, 0};
        // A stored 0 is an ordinary count and not a first start: the button is grey and is not
        // refilled.
        QTest::newRow("some used up") << QVariantMap{{countKeys[0], 0}, {countKeys[1], 3}, {countKeys[2], 1}}
                                      << QStringList{grey, bright(3), bright(1)} << Counts{0, 3, 1};
        // A negative count looks like an empty one and is left at -2 in the store.
        QTest::newRow("less than none") << QVariantMap{{countKeys[0], 5}, {countKeys[1], -2}, {countKeys[2], 5}}
                                        << QStringList{bright(5), grey, bright(5)} << Counts{5, -2, 5};
    }
    void theBarShowsTheStoredUses()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QStringList, looks);
        QFETCH(Counts, countsAfter);
        // Written before the round opens, since the opening is where a first start is told apart.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            UserDefaults::standard().setInteger(it.value().toLongLong(), it.key());
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);
        QTRY_COMPARE(round.barLooks(), looks);
        QCOMPARE(storedCounts(), countsAfter);
    }

    void oneLifelinePerQuestion_data()
    {
        // An index into bar and into the counts. Expert opinion has no row because closing its
        // panel frees the bar again; closingTheExpertPanelFreesTheLifelinesLeft covers that.
        QTest::addColumn<int>("spent");
        QTest::newRow("fifty-fifty") << 0;
        QTest::newRow("double dip") << 1;
    }
    void oneLifelinePerQuestion()
    {
        QFETCH(int, spent);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);
        // take() returns the journal and empties it, so sounds made while the round opened do not
        // count below.
        audio.take();

        QVERIFY(round.tapLifeline(bar[spent]));
        // Double dip opens a message, which has to be closed before the bar and the options can be
        // tapped.
        if (spent == 1) {
            QVERIFY(round.closeAlert());
        }
        // For spent = 0 this becomes used(4), grey, grey, with counts 4, 5, 5: the others turn
        // grey without losing a use.
        QStringList looks = {grey, grey, grey};
        looks[spent] = used(4);
        QTRY_COMPARE(round.barLooks(), looks);
        Counts counts = {5, 5, 5};
        counts[spent] = 4;
        QCOMPARE(storedCounts(), counts);
        QCOMPARE(audio.take(), QStringList{hintSound});

        // Neither the grey ones nor the used one take a tap: nothing is
        // spent, nothing opens, no sound comes.
        for (int each = 0; each < 3; ++each)
            QVERIFY(round.tapLifeline(bar[each]));
        QCOMPARE(storedCounts(), counts);
        QVERIFY(!round.alertShown());
        QVERIFY(!round.panelShown());
        QCOMPARE(round.barLooks(), looks);

        QVERIFY(tapOption(ui, 0));
        QTRY_VERIFY(round.nextShown());
        // A right answer earns the full 10 points although a lifeline was used.
        QCOMPARE(round.textOf(QStringLiteral("scoreLabel")), QStringLiteral("Score: 10"));
        QVERIFY(round.tapNext());
        QTRY_COMPARE(round.textOf(QStringLiteral("questionCountText")), QStringLiteral("2/25"));
        // The next question opens the bar again, and only the spent lifeline is one lower:
        // bright(4) beside two bright(5).
        QStringList nextLooks = {bright(5), bright(5), bright(5)};
        nextLooks[spent] = bright(4);
        QTRY_COMPARE(round.barLooks(), nextLooks);
        // By now a release of any of those taps would have sounded.
        QCOMPARE(audio.journal->count(hintSound), 0);
        QVERIFY(round.find(QStringLiteral("lifelinesStackView"))->isVisible());
    }

    void fiftyFiftyLeavesTheAnswerAndOneWrongOption()
    {
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);
        // The starting point: with all four plain, the grey ones seen later come from the
        // lifeline.
        QCOMPARE(round.optionLooks(), QStringList(4, QStringLiteral("plain")));

        QVERIFY(round.tapLifeline(fiftyFifty));
        const QString gone = QStringLiteral("grey, faded, untouchable");
        QTRY_COMPARE(round.wrongOptionLooks(), (QStringList{gone, gone, QStringLiteral("plain")}));
        QCOMPARE(round.optionLook(0), QStringLiteral("plain"));

        // A tap on a removed option is no answer: the right one still scores.
        int removed = 1;
        // Starts at 1 because option 0 is the answer. The loop ends, since the comparison above
        // has found two removed options among 1 to 3.
        while (round.optionLook(removed) != gone)
            ++removed;
        QVERIFY(tapOption(ui, removed));
        QVERIFY(tapOption(ui, 0));
        QTRY_COMPARE(round.optionLook(0), QStringLiteral("green ✓"));
        QCOMPARE(round.textOf(QStringLiteral("scoreLabel")), QStringLiteral("Score: 10"));
        // The removed option keeps its look once the answer is shown, and the tap on it has left
        // no cross.
        QCOMPARE(round.optionLook(removed), gone);
    }

    void theLastUseShowsAsUsedUntilTheNextQuestion()
    {
        // Must precede the round, which then opens with a single fifty-fifty left.
        storeCounts({1, 5, 5});
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);
        QTRY_COMPARE(round.barLooks(), (QStringList{bright(1), bright(5), bright(5)}));

        QVERIFY(round.tapLifeline(fiftyFifty));
        // The badge reads 0 while the question lasts; the same stored 0 turns the button grey with
        // no badge on the next one.
        QTRY_COMPARE(round.barLooks(), (QStringList{used(0), grey, grey}));
        QCOMPARE(storedCounts(), (Counts{0, 5, 5}));

        QVERIFY(tapOption(ui, 0));
        QTRY_VERIFY(round.nextShown());
        QVERIFY(round.tapNext());
        QTRY_COMPARE(round.barLooks(), (QStringList{grey, bright(5), bright(5)}));

        // Gone for good: a tap does nothing, not even the sound. Double dip,
        // tapped after it, still works, and its sound is the only one.
        audio.take();
        QVERIFY(round.tapLifeline(fiftyFifty));
        QVERIFY(round.tapLifeline(doubleDip));
        QTRY_VERIFY(round.alertShown());
        QCOMPARE(audio.take(), QStringList{hintSound});
        QCOMPARE(storedCounts(), (Counts{0, 4, 5}));
        // Plain options confirm that the tap on the empty fifty-fifty removed nothing.
        QCOMPARE(round.optionLooks(), QStringList(4, QStringLiteral("plain")));
    }

    void doubleDipGivesASecondTry_data()
    {
        // Option indices, 0 being the right answer.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second"); // -1: no second try
        QTest::addColumn<QString>("score");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QStringList>("looks");
        // The second try earns the same 10 points as a first one, and the failed option stays
        // marked.
        QTest::newRow("wrong, then right")
            << 2 << 0 << QStringLiteral("Score: 10") << qint64(10)
            << QStringList{QStringLiteral("green ✓"), QStringLiteral("plain"), QStringLiteral("red ✗, untouchable"), QStringLiteral("plain")};
        QTest::newRow("right at once")
            << 0 << -1 << QStringLiteral("Score: 10") << qint64(10)
            << QStringList{QStringLiteral("green ✓"), QStringLiteral("plain"), QStringLiteral("plain"), QStringLiteral("plain")};
        // The answer turns green although nobody chose it. The first wrong option was shut for the
        // second try and reads untouchable; the last one does not.
        QTest::newRow("wrong twice")
            << 1 << 3 << QStringLiteral("Score: 0") << qint64(0)
            << QStringList{QStringLiteral("green ✓"), QStringLiteral("red ✗, untouchable"), QStringLiteral("plain"), QStringLiteral("red ✗")};
    }
    void doubleDipGivesASecondTry()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, score);
        QFETCH(qint64, stored);
        QFETCH(QStringList, looks);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);
        audio.take();

        QVERIFY(round.tapLifeline(doubleDip));
        QTRY_VERIFY(round.alertShown());
        QCOMPARE(round.textOf(QStringLiteral("alertTitle")), QStringLiteral("🎯 Double Dip Activated!"));
        QCOMPARE(round.textOf(QStringLiteral("alertMessage")), doubleDipMessage);
        QCOMPARE(round.find(QStringLiteral("primaryButton"))->property("title").toString(), QStringLiteral("Got it!"));
        QVERIFY(!round.find(QStringLiteral("secondaryButton"))->isVisible());
        QCOMPARE(audio.take(), QStringList{hintSound});
        QVERIFY(round.closeAlert());
        QTRY_COMPARE(round.barLooks(), (QStringList{grey, used(4), grey}));

        QVERIFY(tapOption(ui, first));
        // Skipped for "right at once", where the first tap already settles the question.
        if (second >= 0) {
            // Crossed out, and the question stays open for the second try.
            QTRY_COMPARE(round.optionLook(first), QStringLiteral("red ✗, untouchable"));
            QCOMPARE(audio.take(), QStringList{QStringLiteral("play wrong_answer")});
            // A failed first try costs nothing and does not yet reveal the answer: no Next and no
            // explanation.
            QCOMPARE(round.textOf(QStringLiteral("scoreLabel")), QStringLiteral("Score: 0"));
            QVERIFY(!round.nextShown());
            QVERIFY(!round.find(QStringLiteral("explanationLabel"))->isVisible());
            QVERIFY(tapOption(ui, first)); // no second go on the same option
            // Next would be showing if the repeated tap had used up the second try.
            QVERIFY(!round.nextShown());
            QVERIFY(tapOption(ui, second));
        }
        QTRY_COMPARE(round.optionLooks(), looks);
        QCOMPARE(round.textOf(QStringLiteral("scoreLabel")), score);
        // The label and the stored progress are checked separately, so they cannot drift apart
        // unnoticed.
        QCOMPARE(storedScore(QStringLiteral("science")), stored);
        QVERIFY(round.nextShown());

        // Next takes the bar's place, as after any answer: the bar fades out
        // and is gone, with no badge or title peeking out around Next.
        QTRY_COMPARE(round.find(QStringLiteral("explanationLabel"))->opacity(), 1.0);
        // Kept in a variable because its visibility and then its opacity are read; waiting for it
        // to turn invisible first means the fade has ended when 0.0 is compared.
        QQuickItem* lifelines = round.find(QStringLiteral("lifelinesStackView"));
        QTRY_VERIFY(!lifelines->isVisible());
        QCOMPARE(lifelines->opacity(), 0.0);
        // Hidden, the bar still holds the spent Double Dip and its four left.
        auto* doubleDip = round.find(QStringLiteral("doubleDipButton"))->property("button").value<QObject*>();
        QVERIFY(doubleDip);
        QCOMPARE(doubleDip->property("badgeText").toString(), QStringLiteral("4"));
        QCOMPARE(storedCounts(), (Counts{5, 4, 5}));
    }

    // Between the two tries of a Double Dip nothing the player can still
    // choose moves: the crossed-out option keeps its size (its marking fits
    // in it), so a second click lands on the option it was aimed at.
    void nothingMovesBetweenTheTwoTries_data()
    {
        // Chooses the length of the options: science keeps short ones, history has those that
        // wrap.
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("first");
        QTest::newRow("short options, the second one first") << QStringLiteral("science") << 1;
        QTest::newRow("short options, the last one first") << QStringLiteral("science") << 3;
        QTest::newRow("options that wrap, the second one first") << QStringLiteral("history") << 1;
    }
    void nothingMovesBetweenTheTwoTries()
    {
        QFETCH(QString, category);
        QFETCH(int, first);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui, category);
        QVERIFY(round.tapLifeline(doubleDip));
        QVERIFY(round.closeAlert());

        // Five rectangles in scene coordinates: indices 0 to 3 are the options, 4 is the lifeline
        // bar. Mapping to the scene takes scale into account, so an option still pressed in would
        // count as moved.
        const auto places = [&] {
            QList<QRectF> rects;
            for (int i = 0; i < 4; ++i) {
                QQuickItem* option = round.find(QStringLiteral("option_%1").arg(i));
                rects.append(option ? option->mapRectToScene(QRectF(0, 0, option->width(), option->height())) : QRectF());
            }
            QQuickItem* lifelines = round.find(QStringLiteral("lifelinesStackView"));
            rects.append(lifelines->mapRectToScene(lifelines->boundingRect()));
            return rects;
        };
        // Returns the places once the layout has come to rest. The first reading differs from the
        // empty list and sets same to 0; five repeats bring it to 5, so six equal readings in a
        // row are needed and a change starts the count again. After 3 seconds it returns the last
        // reading anyway.
        const auto steadyPlaces = [&] {
            QList<QRectF> last;
            int same = 0;
            (void)QTest::qWaitFor([&] {
                const QList<QRectF> now = places();
                same = now == last ? same + 1 : 0;
                last = now;
                return same >= 5;
            }, 3000);
            return last;
        };
        const QList<QRectF> before = steadyPlaces();
        // Guards against an empty comparison: a missing option gives an empty rectangle, and two
        // of those would be equal.
        QVERIFY(before.at(3).height() > 0);

        QVERIFY(tapOption(ui, first));
        QTRY_COMPARE(round.optionLook(first), QStringLiteral("red ✗, untouchable"));
        // Looks inside the tapped option only, so a label of another option cannot be mistaken for
        // it.
        QQuickItem* cue = ui.find(QStringLiteral("optionMarkLabel"), round.find(QStringLiteral("option_%1").arg(first)));
        QTRY_VERIFY(cue->isVisible());
        QCOMPARE(cue->property("text").toString(), QStringLiteral("Wrong, your answer"));
        QVERIFY(!round.nextShown());
        QTRY_COMPARE(round.find(QStringLiteral("option_%1").arg(first))->scale(), 1.0); // the press has sprung back
        const QList<QRectF> between = steadyPlaces();
        // Covers the bar as well as the options. QRectF compares approximately, so tiny rounding
        // differences do not count as movement.
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(between.at(i) == before.at(i),
                     qPrintable(QStringLiteral("%1 moved from %2,%3 %4x%5 to %6,%7 %8x%9")
                                    .arg(i < 4 ? QStringLiteral("option %1").arg(i) : QStringLiteral("the lifeline bar"))
                                    .arg(before.at(i).x()).arg(before.at(i).y()).arg(before.at(i).width()).arg(before.at(i).height())
                                    .arg(between.at(i).x()).arg(between.at(i).y()).arg(between.at(i).width()).arg(between.at(i).height())));
        // The marking lies inside its option, clear of the others.
        QQuickItem* marked = round.find(QStringLiteral("option_%1").arg(first));
        // Both rectangles are taken to the scene so that they share one coordinate system;
        // contains() also accepts edges that touch.
        const QRectF cueRect = cue->mapRectToScene(QRectF(0, 0, cue->width(), cue->height()));
        QVERIFY(marked->mapRectToScene(QRectF(0, 0, marked->width(), marked->height())).contains(cueRect));

        // A click aimed at the right option where it was shown answers it.
        QTest::mouseClick(ui.quickWindow(), Qt::LeftButton, {}, before.at(0).center().toPoint());
        QTRY_COMPARE(round.optionLook(0), QStringLiteral("green ✓"));
        QCOMPARE(round.textOf(QStringLiteral("scoreLabel")), QStringLiteral("Score: 10"));
    }

    void aDoubleDipRoundAsksForItsQuestionOncePerTry()
    {
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);
        QVERIFY(round.tapLifeline(doubleDip));
        QTRY_VERIFY(round.alertShown());
        QVERIFY(round.closeAlert());

        // Starts capturing only now, so what was logged by opening the round and taking the
        // lifeline stays out of the comparison.
        LogCapture log;
        QVERIFY(tapOption(ui, 1));
        QTRY_COMPARE(round.optionLook(1), QStringLiteral("red ✗, untouchable"));
        QVERIFY(tapOption(ui, 3));
        QTRY_VERIFY(round.nextShown());
        // The list of attempted questions is empty both times: the failed first try is not
        // recorded as an attempt, and the second lookup comes before the question is recorded.
        const QStringList fetch = {QStringLiteral("Debug - Category: science"),
                                   QStringLiteral("Debug - Current index: 0"),
                                   QStringLiteral("Debug - Attempted questions: []")};
        // Compares the whole log, order included: two tries give exactly these three lines twice,
        // and one extra captured line would fail.
        QCOMPARE(log.lines(), fetch + fetch);
    }

    void closingTheExpertPanelFreesTheLifelinesLeft_data()
    {
        // Zero is not used as a key code here, so it can select the tap instead.
        QTest::addColumn<int>("key"); // 0: a tap on "Got it!"
        QTest::addColumn<int>("then"); // the lifeline spent after it, on the same question
        QTest::addColumn<Counts>("counts");
        // Each row starts from five. Expert opinion takes one, leaving 4, and the second lifeline
        // takes another: fifty-fifty gives 4, 5, 4, while expert opinion twice gives 5, 5, 3.
        QTest::newRow("Got it!, then fifty-fifty") << 0 << 0 << Counts{4, 5, 4};
        QTest::newRow("Escape, then expert opinion again") << int(Qt::Key_Escape) << 2 << Counts{5, 5, 3};
        QTest::newRow("Return, then double dip") << int(Qt::Key_Return) << 1 << Counts{5, 4, 4};
        QTest::newRow("Enter, then fifty-fifty") << int(Qt::Key_Enter) << 0 << Counts{4, 5, 4};
    }
    void closingTheExpertPanelFreesTheLifelinesLeft()
    {
        QFETCH(int, key);
        QFETCH(int, then);
        QFETCH(Counts, counts);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);

        QVERIFY(round.tapLifeline(expertOpinion));
        QTRY_COMPARE(round.panelOpacity(), 1.0);
        // The expert favours the question's answer, its first option.
        QCOMPARE(ui.find(QStringLiteral("optionLabel"), round.find(QStringLiteral("chartRow_0")))->property("text").toString(),
                 QStringLiteral("Option 1"));
        // While the panel is open the usual rule holds: one used, the others grey.
        QTRY_COMPARE(round.barLooks(), (QStringList{grey, grey, used(4)}));

        if (key)
            ui.key(Qt::Key(key));
        else
            ui.tap(round.find(QStringLiteral("dismissButton")));
        QTRY_VERIFY(!round.panelShown());
        // Closing the panel lifts the rule for this question. Expert opinion itself is bright
        // again with 4 left, not marked as used.
        QTRY_COMPARE(round.barLooks(), (QStringList{bright(5), bright(5), bright(4)}));
        QCOMPARE(ui.window().topViewController(), round.play.data()); // the key closed the panel only
        QCOMPARE(round.optionLooks(), QStringList(4, QStringLiteral("plain")));

        QVERIFY(round.tapLifeline(bar[then]));
        QStringList looks = {grey, grey, grey};
        // The badge is taken from the expected final counts, so expert opinion spent twice reads
        // used(3).
        looks[then] = used(int(counts[then]));
        QTRY_COMPARE(round.barLooks(), looks);
        QCOMPARE(storedCounts(), counts);
        // The journal has not been emptied since the round opened: two hints, one for each
        // lifeline, and nothing else.
        QCOMPARE(audio.take(), (QStringList{hintSound, hintSound}));
    }

    void releasingOutsideTheButtonStillSpends()
    {
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);
        QQuickItem* button = round.find(fiftyFifty);
        QTRY_COMPARE(round.optionLook(1), QStringLiteral("plain"));
        audio.take();

        // Mouse events need window coordinates, so both centres are mapped to the scene.
        const QPoint inside = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QQuickItem* option = round.find(QStringLiteral("option_1"));
        const QPoint outside = option->mapToScene(QPointF(option->width() / 2, option->height() / 2)).toPoint();
        QTest::mousePress(ui.quickWindow(), Qt::LeftButton, {}, inside);
        // Waits until the button is fully pressed in before the pointer leaves it, so the release
        // ends a real press.
        QTRY_COMPARE(button->scale(), 0.9);
        QTRY_COMPARE(button->opacity(), 0.8);
        // The pointer is let go over option 1, a wrong one; had it counted as a choice, the
        // question would be answered and Next shown.
        QTest::mouseMove(ui.quickWindow(), outside);
        QTest::mouseRelease(ui.quickWindow(), Qt::LeftButton, {}, outside);

        QTRY_COMPARE(round.barLooks(), (QStringList{used(4), grey, grey}));
        QCOMPARE(storedCounts(), (Counts{4, 5, 5}));
        QCOMPARE(audio.take(), QStringList{hintSound});
        QCOMPARE(button->scale(), 1.0);
        const QString gone = QStringLiteral("grey, faded, untouchable");
        QTRY_COMPARE(round.wrongOptionLooks(), (QStringList{gone, gone, QStringLiteral("plain")}));
        // The option under the finger was not chosen.
        QVERIFY(!round.nextShown());
        QCOMPARE(round.textOf(QStringLiteral("scoreLabel")), QStringLiteral("Score: 0"));
    }

    void usesAreSharedByCategoriesAndSurviveARestart()
    {
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        {
            // The inner scopes end one round before the next category opens; only the harness and
            // the stored counts carry over.
            ClassicRound science(ui, QStringLiteral("science"));
            QVERIFY(science.tapLifeline(fiftyFifty));
            QTRY_COMPARE(storedCounts(), (Counts{4, 5, 5}));
            ui.tap(science.find(QStringLiteral("closeButton")));
            QVERIFY(ui.settle());
            // Closing may destroy the controller or just take it out of the window; either one
            // means the round is gone.
            QVERIFY(!science.play || !science.play->window());
        }
        {
            ClassicRound history(ui, QStringLiteral("history"));
            // The fifty-fifty spent in science is missing here too: the counts belong to the
            // player, not to a category.
            QTRY_COMPARE(history.barLooks(), (QStringList{bright(4), bright(5), bright(5)}));
            QVERIFY(history.tapLifeline(doubleDip));
            QVERIFY(history.closeAlert());
            ui.tap(history.find(QStringLiteral("closeButton")));
            QVERIFY(ui.settle());
        }
        UserDefaults::standard().waitForWrites(); // what a restart would read
        // A separate store on the same file reads what was written to disk and not the values held
        // in memory, so pending writes must have finished first.
        const UserDefaults reopened(UserDefaults::standardFilePath());
        // One fifty-fifty from science and one double dip from history: 4, 4, 5.
        QTRY_COMPARE(storedCounts(reopened), (Counts{4, 4, 5}));
        ClassicRound again(ui, QStringLiteral("science"));
        QTRY_COMPARE(again.barLooks(), (QStringList{bright(4), bright(4), bright(5)}));
    }

    void aLifelineCanBeSpentFromTheKeyboard_data()
    {
        // An index into bar and the counts, as in oneLifelinePerQuestion.
        QTest::addColumn<int>("lifeline");
        QTest::addColumn<int>("key");
        QTest::newRow("fifty-fifty, Return") << 0 << int(Qt::Key_Return);
        QTest::newRow("double dip, Space") << 1 << int(Qt::Key_Space);
        QTest::newRow("expert opinion, Enter") << 2 << int(Qt::Key_Enter);
    }
    void aLifelineCanBeSpentFromTheKeyboard()
    {
        QFETCH(int, lifeline);
        QFETCH(int, key);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);
        audio.take();
        QQuickItem* button = round.find(bar[lifeline]);
        for (int i = 0; i < 12 && ui.quickWindow()->activeFocusItem() != button; ++i)
            ui.key(Qt::Key_Tab);
        QCOMPARE(ui.quickWindow()->activeFocusItem(), button);

        ui.key(Qt::Key(key));
        Counts counts = {5, 5, 5};
        counts[lifeline] = 4;
        QTRY_COMPARE(storedCounts(), counts);
        QCOMPARE(audio.take(), QStringList{hintSound});
        QStringList looks = {grey, grey, grey};
        looks[lifeline] = used(4);
        QTRY_COMPARE(round.barLooks(), looks);
        // Only double dip brings a message and only expert opinion a panel, so each check also
        // proves the absence for the other rows.
        QCOMPARE(round.alertShown(), lifeline == 1);
        QCOMPARE(round.panelShown(), lifeline == 2);
    }

    void aQuickSecondPressLosesNoRelease_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("two taps") << false;
        QTest::newRow("two key presses") << true;
    }
    void aQuickSecondPressLosesNoRelease()
    {
        QFETCH(bool, keyboard);
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);
        QQuickItem* button = round.find(fiftyFifty);
        if (keyboard) {
            for (int i = 0; i < 12 && ui.quickWindow()->activeFocusItem() != button; ++i)
                ui.key(Qt::Key_Tab);
            QCOMPARE(ui.quickWindow()->activeFocusItem(), button);
        } else {
            // A tap needs a button that has stopped moving, while a key needs only the focus taken
            // above.
            QVERIFY(waitUntilSteady(ui, [&] { return button; }));
        }
        audio.take();

        // The second press comes while the first release still springs back.
        for (int press = 0; press < 2; ++press) {
            // Sent back to back with no wait between them; waiting for the bar to change would
            // make the second press an ordinary tap on a used button.
            if (keyboard)
                ui.key(Qt::Key_Return);
            else
                ui.tap(button);
        }
        // The sound belongs to the release and the use to the question: two releases sound twice
        // but spend once.
        QTRY_COMPARE(audio.journal->count(hintSound), 2);
        QCOMPARE(storedCounts(), (Counts{4, 5, 5})); // one use, whatever the releases
        QTRY_COMPARE(round.barLooks(), (QStringList{used(4), grey, grey}));
        QTRY_COMPARE(button->scale(), 1.0);
        QCOMPARE(audio.take(), (QStringList{hintSound, hintSound}));
    }

    void aGreyLifelineTakesNoKeyEither()
    {
        FakeAds ads;
        FakeServices services;
        FakeAudio audio;
        UiHarness ui;
        ClassicRound round(ui);
        // Double dip has to take the focus while it is still bright; spending fifty-fifty then
        // turns it grey under the keyboard.
        QQuickItem* button = round.find(doubleDip);
        for (int i = 0; i < 12 && ui.quickWindow()->activeFocusItem() != button; ++i)
            ui.key(Qt::Key_Tab);
        QCOMPARE(ui.quickWindow()->activeFocusItem(), button);
        QVERIFY(round.tapLifeline(fiftyFifty));
        QTRY_COMPARE(round.barLooks(), (QStringList{used(4), grey, grey}));
        audio.take();

        // Double dip, grey now, has let go of the keyboard and ignores the key.
        QVERIFY(ui.quickWindow()->activeFocusItem() != button);
        ui.key(Qt::Key_Space);
        // 0.95 is the resting scale of the grey button, so the key has not started a press.
        QCOMPARE(button->scale(), 0.95);
        QCOMPARE(storedCounts(), (Counts{4, 5, 5}));
        QVERIFY(!round.alertShown());

        // Tab passes over the grey ones.
        for (int i = 0; i < 12; ++i) {
            ui.key(Qt::Key_Tab);
            QVERIFY(ui.quickWindow()->activeFocusItem() != round.find(doubleDip));
            QVERIFY(ui.quickWindow()->activeFocusItem() != round.find(expertOpinion));
        }
    }
};

// Supplies main(), which runs the private slots as tests. The class with Q_OBJECT is defined in
// this .cpp, so its moc output has to be included after it or the meta-object code would be
// missing at link time.
QTEST_MAIN(TestLifelines)
#include "tst_lifelines.moc"
