/*
 * Plays whole games the way a screen reader's user would, from the category menu to the final
 * message, and checks the texts found on the way. Nearly everything goes through three helpers:
 * shows() waits for expected objects, absent() waits for one to be gone, and press() lets the
 * screen settle and then triggers a control. Where the interface cannot supply something, such as
 * passing time or the question drawn, a test asks the play controller directly. The question bank
 * is written once, while clock, idiom, theme and play state are reset before each test, because
 * they are shared by the whole process. The order of steps within a test matters, since each press
 * relies on the screen the last one led to.
 */
#include "AccessibilityTree.h"
#include "DailyChallenge.h"
#include "TogetherRecords.h"
#include "Device.h"
#include "PlayFixture.h"
#include "QuizModeViewController.h"
#include "Theme.h"

#include <QAccessibleActionInterface>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QClipboard>
#include <QGuiApplication>
#include <QSet>
#include <QtQml/qqmlextensionplugin.h>

// The modules are linked statically, so each plugin has to be named here or the linker may drop it
// and its QML would not be found.
Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
// The category's id in the bank and in the manager. On screen it appears as "History", and the
// menu card's object name is built from it.
const QString history = QStringLiteral("history");
using Role = QAccessible::Role;

// One thing a screen reader must find: role, name and description ("*"
// takes any description).
struct Expected
{
    Role role;
    QString name;
    // An empty description is a demand too: the object must then have none. Use "*" where the text
    // does not matter.
    QString description;
};

QuestionManager& manager()
{
    // One object for the whole run, so scores and progress a test leaves here outlive it. That is
    // why init() calls forgetPlayState() before every test.
    return QuestionManager::shared();
}

} // namespace

// A player who only has the accessibility interface: finds what a screen
// reader finds by role and name, reads names and descriptions, and presses.
class TestAccessibility : public QObject
{
    Q_OBJECT

    // The shown object of that role and name ("Option 1: *" matches the
    // beginning of the name only, "*: Question 100?" its end only).
    static QAccessibleInterface* findObject(UiHarness& ui, Role role, const QString& name)
    {
        // The star is looked for at the end first, so a name with a star at both ends counts as a
        // beginning, and its leading star is then compared as plain text. A lone "*" leaves an
        // empty beginning, which matches any name of that role.
        const bool beginning = name.endsWith(u'*');
        const bool end = !beginning && name.startsWith(u'*');
        if (!beginning && !end)
            return AccessibilityTree::find(ui.quickWindow(), role, name);
        // With a star, the first match in the order of shown() is taken. For example "*: Question
        // 100?" becomes the ending ": Question 100?" and matches "Question 1 of 1: Question 100?".
        for (const AccessibilityTree::Entry& entry : AccessibilityTree::shown(ui.quickWindow())) {
            const QString shown = entry.object->text(QAccessible::Name);
            if (entry.object->role() == role
                && (beginning ? shown.startsWith(name.chopped(1)) : shown.endsWith(name.mid(1))))
                return entry.object;
        }
        return nullptr;
    }
    QAccessibleInterface* waitFor(UiHarness& ui, Role role, const QString& name)
    {
        QAccessibleInterface* found = nullptr;
        // Each poll searches the tree anew and keeps its result in `found`, so the interface
        // returned is the one from the last poll, not one from a screen that has since been
        // replaced. After three seconds without a match the result is null.
        return QTest::qWaitFor([&] { return (found = findObject(ui, role, name)); }, 3000) ? found : nullptr;
    }
    bool press(UiHarness& ui, Role role, const QString& name)
    {
        // A control is pressed once its screen has stopped moving.
        if (!ui.settle())
            return false;
        // Searched for only after settling, because an interface found during a transition could
        // belong to the screen that is leaving.
        QAccessibleInterface* control = waitFor(ui, role, name);
        if (!control) {
            qWarning("nothing to press: %s\n%s", qPrintable(name),
                     qPrintable(AccessibilityTree::dump(ui.quickWindow())));
            return false;
        }
        // True means the press was delivered, not that it had an effect. Controls described as
        // "not available now" are pressed with success further down, so a test has to check the
        // effect itself.
        return AccessibilityTree::press(control);
    }
    // Checks that every expected object is shown with its description.
    bool shows(UiHarness& ui, const QList<Expected>& expected)
    {
        // The entries are checked one after the other, each with its own wait of up to three
        // seconds. They need not all be true at one single moment, and the first that fails ends
        // the check.
        for (const Expected& e : expected) {
            // A description may follow an animation (a lifeline is spent when
            // its button has sprung back): wait for it as for the object.
            const auto matches = [&] {
                // Looked up again at every poll, since the object may be replaced while its
                // description is awaited.
                QAccessibleInterface* object = findObject(ui, e.role, e.name);
                return object
                       && (e.description == u"*"
                           || object->text(QAccessible::Description) == e.description);
            };
            if (!QTest::qWaitFor(matches, 3000)) {
                // The dump shows the tree as it is after the wait, so a misspelt name or a changed
                // description can be read straight from the test log.
                qWarning("expected %s \"%s\" — %s; the window shows:\n%s",
                         qPrintable(AccessibilityTree::roleName(e.role)), qPrintable(e.name),
                         qPrintable(e.description), qPrintable(AccessibilityTree::dump(ui.quickWindow())));
                return false;
            }
        }
        return true;
    }
    bool absent(UiHarness& ui, Role role, const QString& name)
    {
        // Passes at the first poll that finds nothing. It therefore tells most after shows() has
        // seen the new screen, as an object that has yet to appear counts as absent as well. The
        // name goes straight to find(), without the star handling of findObject().
        return QTest::qWaitFor([&] { return !AccessibilityTree::find(ui.quickWindow(), role, name); }, 3000);
    }
    // From the category menu to a round of history in the mode of that title.
    bool openHistory(UiHarness& ui, const QString& modeTitle)
    {
        ui.show(new CategoryMenuViewController);
        // The fresh score is a precondition: progress left by an earlier test stops the run here
        // rather than in the middle of a round. The two presses stack the mode picker on the menu
        // and the play screen on the picker, an order that tests rely on when they fetch the play
        // controller two levels above the root.
        return shows(ui, {{Role::Button, QStringLiteral("History"), QStringLiteral("Score 0, 0 of 3 answered")}})
               && press(ui, Role::Button, QStringLiteral("History"))
               && press(ui, Role::Button, modeTitle) && ui.settle();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once, before the first test. The bank stays the same for all of them, so the ids,
        // counts and texts expected below can be fixed.
        BankFixture& bank = preparePlayBank();
        // Geography's levels: six hard questions (200-205), two easy (206, 207), four untagged.
        QJsonArray geography;
        for (qint64 id = 200; id < 212; ++id) {
            QJsonObject question = BankFixture::question(id, QStringLiteral("geography"));
            // Ids 208 to 211 get no difficulty at all. The mode picker counts these four as
            // Medium, which is where "Level, 4 questions" in the shuffled round comes from.
            if (id <= 207)
                question.insert(QStringLiteral("difficulty"), id <= 205 ? QStringLiteral("hard") : QStringLiteral("easy"));
            geography.append(question);
        }
        bank.writeFile(QStringLiteral("geography"), geography);
    }
    void init()
    {
        // A fixed day makes the Daily Challenge repeatable: its menu row names the weekday and its
        // copied result the date.
        DailyChallenge::setClock([] { return QDate(2026, 12, 17); });
        // Idiom and appearance are process-wide settings, so they are put back here in case a test
        // changed them.
        Device::setIdiom(Device::Idiom::phone);
        Theme::instance()->setAppearance(Theme::Appearance::light);
        forgetPlayState();
    }

    void theCategoryMenuNamesEachCardByItsTitle()
    {
        FakeAds ads;
        // The score is added without any question being answered. Points and answered questions
        // are counted apart, so the card reads "Score 30, 0 of 3 answered".
        manager().setCategory(history, QuizMode::normal);
        manager().updateScore(history, 30, QuizMode::normal);
        UiHarness ui;
        ui.show(new CategoryMenuViewController);
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("History"), QStringLiteral("Score 30, 0 of 3 answered")},
                           {Role::Button, QStringLiteral("Science & Technology"), QStringLiteral("Score 0, 0 of 25 answered")}}));
        // The stable identifier stays the object name.
        QVERIFY(ui.find(QStringLiteral("category_history")));
    }

    // A Classic round of history (three questions, the first option always
    // right) from the category menu to the end, only through the
    // accessibility interface: at every step the texts a screen reader gets.
    void aClassicRoundIsPlayedThroughTheAccessibilityInterface()
    {
        // The fakes are declared before the harness in each test. C++ destroys locals in reverse
        // order, so the window goes first and never outlives them.
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        QVERIFY(openHistory(ui, QStringLiteral("Classic Mode")));

        struct Step
        {
            // A plain char pointer because QVERIFY2 takes its message in that form. It names the
            // step at which the round failed.
            const char* screen;
            QList<Expected> texts;
            QString press; // the button pressed to leave the step
        };
        const QString any = QStringLiteral("*");
        // Answers are right, wrong, right at 10 points each, so the score goes 0, 10, 10, 20. Only
        // the first question is read with its category in front. The 50:50 shows "used" for the
        // rest of its question and "4 left" on the next, while the other two lifelines are blocked
        // on the question where it was taken. The expert's button reads "4 left" as soon as its
        // panel closes. Option 1 can be expected after the 50:50 because it is always the right
        // one and so is never removed.
        const QList<Step> steps = {
            {"question 1",
             {{Role::StaticText, QStringLiteral("Score: 0"), {}},
              {Role::StaticText, QStringLiteral("Category: History"), {}},
              {Role::StaticText, QStringLiteral("Question 1 of 3"), {}},
              // The question as a screen reader meets it, after the category on the first.
              {Role::StaticText, QStringLiteral("Category: History. Question 1 of 3: Question 100?"), {}},
              {Role::Button, QStringLiteral("Option 1"), {}},
              {Role::Button, QStringLiteral("Option 4"), {}},
              {Role::Button, QStringLiteral("50:50"), QStringLiteral("5 left")},
              {Role::Button, QStringLiteral("Double Dip"), QStringLiteral("5 left")},
              {Role::Button, QStringLiteral("Expert Opinion"), QStringLiteral("5 left")},
              {Role::Button, QStringLiteral("Close"), {}}},
             QStringLiteral("50:50")},
            {"fifty-fifty taken",
             {{Role::Button, QStringLiteral("Option 1"), {}},
              {Role::Button, QStringLiteral("50:50"), QStringLiteral("used")},
              {Role::Button, QStringLiteral("Double Dip"), QStringLiteral("not available now")},
              {Role::Button, QStringLiteral("Expert Opinion"), QStringLiteral("not available now")}},
             QStringLiteral("Option 1")},
            {"question 1 answered right",
             {{Role::Button, QStringLiteral("Option 1"), QStringLiteral("correct")},
              {Role::StaticText, QStringLiteral("Because 100."), {}},
              {Role::StaticText, QStringLiteral("Score: 10"), {}},
              {Role::Button, QStringLiteral("Next Question"), QStringLiteral("Correct! Score: 10. Because 100.")}},
             QStringLiteral("Next Question")},
            {"question 2",
             {{Role::StaticText, QStringLiteral("Question 2 of 3"), {}},
              {Role::StaticText, QStringLiteral("Question 2 of 3: Question 101?"), {}},
              {Role::Button, QStringLiteral("Option 2"), {}},
              {Role::Button, QStringLiteral("50:50"), QStringLiteral("4 left")}},
             QStringLiteral("Option 3")},
            {"question 2 answered wrong",
             {{Role::Button, QStringLiteral("Option 3"), QStringLiteral("wrong, your answer")},
              {Role::Button, QStringLiteral("Option 1"), QStringLiteral("correct")},
              {Role::Button, QStringLiteral("Option 2"), {}},
              {Role::StaticText, QStringLiteral("Because 101."), {}},
              {Role::StaticText, QStringLiteral("Score: 10"), {}},
              {Role::Button, QStringLiteral("Next Question"),
               QStringLiteral("Wrong, the answer is Option 1. Score: 10. Because 101.")}},
             QStringLiteral("Next Question")},
            {"question 3",
             {{Role::StaticText, QStringLiteral("Question 3 of 3"), {}},
              {Role::StaticText, QStringLiteral("Question 3 of 3: Question 102?"), {}}},
             QStringLiteral("Expert Opinion")},
            {"expert panel",
             {{Role::Dialog, QStringLiteral("\U0001F468\u200D\U0001F393 Expert Analysis"),
               QStringLiteral("The expert suggests Option 1. Considering historical records and documented evidence")},
              {Role::StaticText, QStringLiteral("The expert suggests Option 1."), {}},
              {Role::StaticText, QStringLiteral("Option 1, Option 1: *"), {}},
              {Role::Button, QStringLiteral("Got it!"), {}}},
             QStringLiteral("Got it!")},
            {"panel closed",
             {{Role::Button, QStringLiteral("Expert Opinion"), QStringLiteral("4 left")}},
             QStringLiteral("Option 1")},
            {"question 3 answered",
             {{Role::StaticText, QStringLiteral("Score: 20"), {}}},
             QStringLiteral("Next Question")},
            {"category completed",
             {{Role::Dialog, QStringLiteral("Category Completed"),
               QStringLiteral("Congratulations!\n\nYou've completed all questions in this category!")},
              {Role::Button, QStringLiteral("Ok"), {}}},
             QStringLiteral("Ok")},
            {"back on the mode picker",
             {{Role::Button, QStringLiteral("Classic Mode"), any}},
             QStringLiteral("Close")},
            {"back on the menu",
             {{Role::Button, QStringLiteral("History"), QStringLiteral("Score 20, 3 of 3 answered")}},
             {}},
        };
        // Each step first waits for its texts and only then presses, so no press can run ahead of
        // the screen. The last step has no button and ends the round on the menu.
        for (const Step& step : steps) {
            QVERIFY2(shows(ui, step.texts), step.screen);
            if (!step.press.isEmpty())
                QVERIFY2(press(ui, Role::Button, step.press), step.screen);
        }
    }

    void aSurvivalRoundIsPlayedToItsEndThroughTheAccessibilityInterface()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        QVERIFY(openHistory(ui, QStringLiteral("Survival Mode")));
        QVERIFY(shows(ui, {{Role::StaticText, QStringLiteral("Question 1 of 3"), {}},
                           {Role::StaticText, QStringLiteral("Score: 0"), {}}}));
        // No lifelines in Survival.
        QVERIFY(absent(ui, Role::Button, QStringLiteral("50:50")));
        // Option 1 is the right answer to every question in this bank, so this goes on to question
        // 2 with 10 points.
        QVERIFY(press(ui, Role::Button, QStringLiteral("Option 1")));
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("Option 1"), QStringLiteral("correct")},
                           {Role::StaticText, QStringLiteral("Score: 10"), {}}}));
        QVERIFY(press(ui, Role::Button, QStringLiteral("Next Question")));
        QVERIFY(shows(ui, {{Role::StaticText, QStringLiteral("Question 2 of 3"), {}},
                           {Role::Button, QStringLiteral("Option 4"), {}}}));
        QVERIFY(press(ui, Role::Button, QStringLiteral("Option 4")));
        // The miss ends the round although a third question is left, so the button now offers the
        // result in place of the next question.
        QVERIFY(press(ui, Role::Button, QStringLiteral("Show Result")));
        // One right answer counts as one question survived, and the miss is not counted. The 10
        // points are a new best because no earlier record exists for this test.
        QVERIFY(shows(ui, {{Role::Dialog, QStringLiteral("🎮 Game Over!"),
                            QStringLiteral("Nice try!\nYou survived 1 question!\nFinal Score: 10\nNew best: 10!")},
                           {Role::Button, QStringLiteral("OK"), {}}}));
        QVERIFY(press(ui, Role::Button, QStringLiteral("OK")));
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("Survival Mode"), QStringLiteral("*")}}));
        // The score belongs to the play screen. Its absence shows that the whole round was left,
        // not just the message over it.
        QVERIFY(absent(ui, Role::StaticText, QStringLiteral("Score: 10")));
    }

    // The mistake of a Survival round, reviewed and cleared through the
    // accessibility interface only.
    void aMistakeIsReviewedThroughTheAccessibilityInterface()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        QVERIFY(openHistory(ui, QStringLiteral("Survival Mode")));
        // Missing the very first question leaves exactly one mistake and no points, which fixes
        // the counts in the review below.
        QVERIFY(press(ui, Role::Button, QStringLiteral("Option 3"))); // wrong
        QVERIFY(press(ui, Role::Button, QStringLiteral("Show Result")));
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("OK"), {}}}));
        QVERIFY(press(ui, Role::Button, QStringLiteral("OK")));
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("Review Mistakes"),
                            QStringLiteral("1 question waiting to be answered right")}}));
        QVERIFY(press(ui, Role::Button, QStringLiteral("Review Mistakes")));
        QVERIFY(ui.settle());
        // The review is a round made of the missed questions alone, so Question 100 is now 1 of 1.
        QVERIFY(shows(ui, {{Role::StaticText, QStringLiteral("Question 1 of 1"), {}},
                           {Role::StaticText, QStringLiteral("Category: History. Question 1 of 1: Question 100?"), {}}}));
        QVERIFY(absent(ui, Role::Button, QStringLiteral("50:50")));
        QVERIFY(press(ui, Role::Button, QStringLiteral("Option 1")));
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("Option 1"), QStringLiteral("correct")}}));
        // The button keeps its usual label even after the last question, but here it leads to the
        // closing message.
        QVERIFY(press(ui, Role::Button, QStringLiteral("Next Question")));
        QVERIFY(shows(ui, {{Role::Dialog, QStringLiteral("✅ All Mistakes Cleared!"),
                            QStringLiteral("Every question you missed in this category has been answered right.")}}));
        QVERIFY(press(ui, Role::Button, QStringLiteral("OK")));
        // The button stays in the tree with nothing left to review. Only its description tells a
        // screen reader that it cannot be used.
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("Review Mistakes"),
                            QStringLiteral("No mistakes to review, not available now")}}));
        // Its press action does nothing now.
        QVERIFY(press(ui, Role::Button, QStringLiteral("Review Mistakes")));
        QVERIFY(ui.settle());
        // The press above reports success either way, so the proof is in the controllers: no round
        // was opened, and the mode picker is still on top.
        QVERIFY(!ui.window().topViewController()->presentedViewController());
        QVERIFY(qobject_cast<QuizModeViewController*>(ui.window().topViewController()));
    }

    // What happens without a focus move is said as a notification: the
    // options a 50:50 removed, in their order on the card, and a double
    // dip's first miss. The focus stays where the player can carry on.
    void lifelinesAreAnnouncedAsNotifications_data()
    {
        QTest::addColumn<QString>("lifeline");
        QTest::newRow("50:50") << QStringLiteral("50:50");
        QTest::newRow("double dip") << QStringLiteral("Double Dip");
    }
    void lifelinesAreAnnouncedAsNotifications()
    {
        QFETCH(QString, lifeline);
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        QVERIFY(openHistory(ui, QStringLiteral("Classic Mode")));
        // The root is the category menu, which presents the mode picker, which presents the play
        // screen. The cast gives null if the stack is any different, and the next line catches
        // that.
        auto* play = qobject_cast<QuestionsViewController*>(
            ui.window().rootViewController()->presentedViewController()->presentedViewController());
        QVERIFY(play);
        // Has to exist before the lifeline is pressed, because a spy records only signals sent
        // after its creation.
        QSignalSpy announcements(play, &QuestionsViewController::announced);
        const auto notification = [&] {
            // Returns the first notification in the tree, or an empty string when there is none,
            // so it can be polled until the text arrives.
            for (const AccessibilityTree::Entry& entry : AccessibilityTree::shown(ui.quickWindow()))
                if (entry.object->role() == Role::Notification)
                    return entry.object->text(QAccessible::Name);
            return QString();
        };
        QVERIFY(press(ui, Role::Button, lifeline));
        QString expected;
        if (lifeline == u"50:50") {
            QTRY_COMPARE(announcements.size(), 1);
            expected = announcements.first().first().toString();
            // Which two options go is not fixed, so a pattern is used. Option 1 is right and must
            // stay, which leaves 2, 3 and 4.
            const QRegularExpression removed(QStringLiteral("^50:50 removed Option ([234]) and Option ([234])\\.$"));
            const QRegularExpressionMatch m = removed.match(expected);
            QVERIFY2(m.hasMatch(), qPrintable(expected));
            // Each capture is a single digit, so comparing them as text gives their numeric order.
            // It also rules out the same option named twice.
            QVERIFY(m.captured(1) < m.captured(2));
        } else {
            // Double Dip opens a message first, and the options can be pressed only once that is
            // closed.
            QVERIFY(press(ui, Role::Button, QStringLiteral("Got it!")));
            QVERIFY(ui.settle());
            QVERIFY(press(ui, Role::Button, QStringLiteral("Option 2"))); // wrong: one more try
            expected = QStringLiteral("Wrong. One more try.");
            // Exactly one announcement in all: taking the lifeline and closing its message send
            // none, only the miss does.
            QTRY_COMPARE(announcements.size(), 1);
            QCOMPARE(announcements.first().first().toString(), expected);
        }
        // The signal alone is not enough. The same words must also reach the accessibility tree as
        // the name of a notification.
        QTRY_COMPARE(notification(), expected);
        // An announcement must not take the keyboard focus away and leave it nowhere.
        QVERIFY(ui.quickWindow()->activeFocusItem());
    }

    // The countdown is read as the time left and announces itself at ten
    // seconds and at every second of the last five, until the round ends.
    void aRapidFireRoundIsPlayedToItsEndThroughTheAccessibilityInterface()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        QVERIFY(openHistory(ui, QStringLiteral("Rapid Fire")));
        auto* play = qobject_cast<QuestionsViewController*>(
            ui.window().rootViewController()->presentedViewController()->presentedViewController());
        QVERIFY(play);
        QVERIFY(shows(ui, {{Role::StaticText, QStringLiteral("60 seconds left"), {}},
                           {Role::StaticText, QStringLiteral("Category: History. Question 1 of 3: Question 100?"), {}}}));
        // One right answer gives the 10 points and the single answered question that the final
        // message reports.
        QVERIFY(press(ui, Role::Button, QStringLiteral("Option 1")));
        QVERIFY(press(ui, Role::Button, QStringLiteral("Next Question")));
        QVERIFY(shows(ui, {{Role::StaticText, QStringLiteral("Question 2 of 3: Question 101?"), {}}}));

        struct Moment
        {
            int secondsLeft;
            QString announcement; // empty: nothing announced
        };
        // The seconds must fall from row to row, because the loop below can only count down. The
        // silent rows cover more than themselves: between 9 and 6 the clock also passes 8 and 7,
        // and an announcement at either would make the count for row 6 wrong.
        const QList<Moment> moments = {
            {11, {}},
            {10, QStringLiteral("10 seconds left")},
            {9, {}},
            {6, {}},
            {5, QStringLiteral("5 seconds left")},
            {4, QStringLiteral("4 seconds left")},
            {3, QStringLiteral("3 seconds left")},
            {2, QStringLiteral("2 seconds left")},
            {1, QStringLiteral("1 second left")},
        };
        // What a screen reader is told: a notification that shows itself,
        // named by the line, at each announcement and at no other moment.
        QSignalSpy announcements(play, &QuestionsViewController::announced);
        // From here time passes only as the test says.
        QVERIFY(play->isTimerRunning());
        for (QTimer* second : play->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
            second->stop();
        for (const Moment& moment : moments) {
            // Cleared before the ticks, so the count covers everything announced on the way to
            // this row's second and nothing from earlier rows.
            announcements.clear();
            // Counts to a target rather than by a fixed number, since some real seconds may have
            // passed before the timers were stopped.
            while (play->remainingTime() > moment.secondsLeft)
                play->countdownTick(); // time passing, not the player
            // The time left is always on view as plain text, also at the seconds that are not
            // announced, and reads "second" in the singular at 1.
            const QString left = moment.secondsLeft == 1 ? QStringLiteral("1 second left")
                                                         : QStringLiteral("%1 seconds left").arg(moment.secondsLeft);
            QVERIFY2(shows(ui, {{Role::StaticText, left, {}}}), qPrintable(left));
            QCOMPARE(announcements.size(), moment.announcement.isEmpty() ? 0 : 1);
            if (moment.announcement.isEmpty())
                continue;
            QCOMPARE(announcements.first().first().toString(), moment.announcement);
            const auto notifications = [&] {
                QStringList names;
                for (const AccessibilityTree::Entry& entry : AccessibilityTree::shown(ui.quickWindow()))
                    if (entry.object->role() == Role::Notification)
                        names.append(entry.object->text(QAccessible::Name));
                return names;
            };
            // The whole list is compared, so the notification for the second before must be gone
            // or replaced, not standing beside the new one.
            QTRY_COMPARE(notifications(), QStringList{moment.announcement});
        }
        // The clock goes from 1 to 0 and ends the round with question 2 still open. An unanswered
        // question neither counts nor costs points.
        play->countdownTick();
        QVERIFY(shows(ui, {{Role::Dialog, QStringLiteral("🎮 Game Over!"),
                            QStringLiteral("Nice try!\nYou answered 1 question\nFinal Score: 10\nNew best: 10!")}}));
        QVERIFY(press(ui, Role::Button, QStringLiteral("OK")));
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("Rapid Fire"), QStringLiteral("*")}}));
    }

    // Geography's hard questions in a shuffled Survival round, chosen and
    // played to the end through the accessibility interface alone.
    void aHardShuffledSurvivalRoundIsPlayedToItsEndThroughTheAccessibilityInterface()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        ui.show(new CategoryMenuViewController);
        QVERIFY(press(ui, Role::Button, QStringLiteral("Geography")));
        // The counts come from the bank written in initTestCase(): 6 hard, 2 easy and 4 without a
        // difficulty make 12. Four questions are too few for a level and six are enough.
        QVERIFY(shows(ui, {{Role::RadioButton, QStringLiteral("Any"), QStringLiteral("Level, 12 questions")},
                           {Role::RadioButton, QStringLiteral("Easy"),
                            QStringLiteral("Level, 2 questions: too few to play, not available now")},
                           {Role::RadioButton, QStringLiteral("Medium"),
                            QStringLiteral("Level, 4 questions: too few to play, not available now")},
                           {Role::RadioButton, QStringLiteral("Hard"), QStringLiteral("Level, 6 questions")},
                           {Role::RadioButton, QStringLiteral("In Order"), QStringLiteral("Order, from question 1")},
                           {Role::RadioButton, QStringLiteral("Shuffled"), QStringLiteral("Order, new each round")}}));
        QVERIFY(press(ui, Role::RadioButton, QStringLiteral("Hard")));
        // The level is checked against the needs of each mode: six hard questions are enough for
        // Survival but not for the ten of Rapid Fire. The reason is given in the description, as a
        // screen reader cannot see a greyed button.
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("Rapid Fire"),
                            QStringLiteral("Only 6 hard questions here: this mode needs 10, not available now")},
                           {Role::Button, QStringLiteral("Survival Mode"), QStringLiteral("Continue until you get a question wrong")}}));
        // find() is used without waiting, because shows() has just seen the effect of choosing
        // Hard.
        QVERIFY(AccessibilityTree::find(ui.quickWindow(), Role::RadioButton, QStringLiteral("Hard"))->state().checked);
        // Easy cannot be chosen: its press does nothing.
        QVERIFY(press(ui, Role::RadioButton, QStringLiteral("Easy")));
        // The refused press must also leave the earlier choice alone, so Hard is still the checked
        // one.
        QVERIFY(AccessibilityTree::find(ui.quickWindow(), Role::RadioButton, QStringLiteral("Hard"))->state().checked);
        QVERIFY(press(ui, Role::RadioButton, QStringLiteral("Shuffled")));
        QVERIFY(press(ui, Role::Button, QStringLiteral("Survival Mode")));
        QVERIFY(ui.settle());
        QStringList asked;
        // Six rounds of the loop, one for each hard question, all answered right so that the round
        // ends by running out of questions and not by a miss.
        for (int number = 1; number <= 6; ++number) {
            QVERIFY(shows(ui, {{Role::StaticText, QStringLiteral("Question %1 of 6").arg(number), {}}}));
            QString question;
            // The order is unknown, so every hard id is tried. The star skips the number in front
            // and, on the first question, the category. An easy or untagged question would match
            // none of them and leave the string empty.
            for (qint64 id = 200; id <= 205; ++id)
                if (findObject(ui, Role::StaticText, QStringLiteral("*: Question %1?").arg(id)))
                    question = QStringLiteral("Question %1?").arg(id);
            QVERIFY2(!question.isEmpty(), "a hard question is on view");
            // Six questions without a repeat, all from the six hard ones, mean that each was asked
            // exactly once.
            QVERIFY(!asked.contains(question));
            asked.append(question);
            QVERIFY(press(ui, Role::Button, QStringLiteral("Option 1")));
            QVERIFY(shows(ui, {{Role::StaticText, QStringLiteral("Score: %1").arg(10 * number), {}}}));
            QVERIFY(press(ui, Role::Button, QStringLiteral("Next Question")));
        }
        // Shuffled must differ from the order in the file, which is the order of the ids. The
        // inner parentheses keep the commas of the list from being read as separate macro
        // arguments.
        QVERIFY(asked != (QStringList{QStringLiteral("Question 200?"), QStringLiteral("Question 201?"),
                                      QStringLiteral("Question 202?"), QStringLiteral("Question 203?"),
                                      QStringLiteral("Question 204?"), QStringLiteral("Question 205?")}));
        // With every question survived the message drops the "Nice try!" line that a round with a
        // miss or a stopped clock gets.
        QVERIFY(shows(ui, {{Role::Dialog, QStringLiteral("🎮 Game Over!"),
                            QStringLiteral("You survived 6 questions!\nFinal Score: 60\nNew best: 60!")}}));
        QVERIFY(press(ui, Role::Button, QStringLiteral("OK")));
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("Survival Mode"), QStringLiteral("*")}}));
        // Geography's stored progress is as it was.
        QCOMPARE(manager().categoryProgress().value(QStringLiteral("geography")).attemptedQuestions.size(), 0);
    }

    // Three players, three questions each, from the category menu to the
    // ranking, through the accessibility interface (and the keyboard for
    // the names): each turn's question hidden until its player is ready.
    void aThreePlayerGameIsPlayedToItsEndThroughTheAccessibilityInterface()
    {
        FakeAds ads;
        FakeAudio audio;
        // Stored names would fill the fields that are typed into below, and stored games would
        // upset the count at the end, so both start out empty.
        UserDefaults::standard().removeObjectForKey(QStringLiteral("PlayTogetherNames"));
        UserDefaults::standard().removeObjectForKey(QStringLiteral("PlayTogetherGames"));
        UiHarness ui;
        ui.show(new CategoryMenuViewController);
        QVERIFY(press(ui, Role::Button, QStringLiteral("Play Together")));
        QVERIFY(shows(ui, {{Role::Heading, QStringLiteral("Play Together"), {}},
                           {Role::StaticText, QStringLiteral("Every category"), {}},
                           {Role::EditableText, QStringLiteral("Player 1 name"), {}},
                           {Role::EditableText, QStringLiteral("Player 2 name"), {}},
                           {Role::RadioButton, QStringLiteral("5"), QStringLiteral("Questions each")},
                           {Role::CheckBox, QStringLiteral("30 seconds a question"), {}}}));
        QVERIFY(absent(ui, Role::EditableText, QStringLiteral("Player 3 name")));
        QVERIFY(press(ui, Role::Button, QStringLiteral("Add Player")));
        const QStringList names = {QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Chen")};
        for (int i = 0; i < 3; ++i) {
            // Waits for the field, as the third one appears only after Add Player has been
            // pressed.
            QAccessibleInterface* field = waitFor(ui, Role::EditableText, QStringLiteral("Player %1 name").arg(i + 1));
            QVERIFY(field);
            field->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
            // Key events go to whatever item has the focus. Typing before this field has it would
            // put the letters into another one.
            QTRY_VERIFY(field->state().focused);
            for (const QChar c : names.at(i))
                QTest::keyClick(ui.quickWindow(), c.toLatin1());
        }
        // Three questions for each of three players give the nine turns of the loop below.
        QVERIFY(press(ui, Role::RadioButton, QStringLiteral("3")));
        QVERIFY(press(ui, Role::Button, QStringLiteral("Start")));
        QVERIFY(ui.settle());
        QSet<QString> asked;
        // The remainder picks the player and the quotient the question. Turn 7, for example, is
        // names.at(1), Bob, with question 7 / 3 + 1 = 3.
        for (int turn = 0; turn < 9; ++turn) {
            const QString& name = names.at(turn % 3);
            QVERIFY2(shows(ui, {{Role::Heading, QStringLiteral("Pass to ") + name, {}},
                                {Role::Button, QStringLiteral("I'm Ready"), {}}}),
                     qPrintable(name));
            // Nothing of the question before its player is ready.
            QVERIFY(absent(ui, Role::Button, QStringLiteral("Option 1")));
            // Only this press may reveal the question and its options, so the check before it and
            // those after it belong together.
            QVERIFY(press(ui, Role::Button, QStringLiteral("I'm Ready")));
            QVERIFY(shows(ui, {{Role::StaticText, QStringLiteral("Question %1 of 3").arg(turn / 3 + 1), {}},
                               {Role::StaticText, QStringLiteral("30 seconds left"), {}},
                               {Role::Button, QStringLiteral("Option 1"), {}}}));
            // The cover with the player's name has to go completely, or a screen reader would
            // still find it over the question.
            QVERIFY(absent(ui, Role::Heading, QStringLiteral("Pass to ") + name));
            QString question;
            // Which question is drawn is not known beforehand, so it is read from the tree as the
            // static text ending in a question mark.
            for (const AccessibilityTree::Entry& entry : AccessibilityTree::shown(ui.quickWindow()))
                if (entry.object->role() == Role::StaticText && entry.object->text(QAccessible::Name).endsWith(u'?'))
                    question = entry.object->text(QAccessible::Name);
            QVERIFY(!question.isEmpty());
            QVERIFY2(!asked.contains(question), qPrintable(question)); // no question twice in a game
            asked.insert(question);
            // Bob always answers wrong and the others always right, which makes every score
            // predictable.
            QVERIFY(press(ui, Role::Button, name == QLatin1String("Bob") ? QStringLiteral("Option 2") : QStringLiteral("Option 1")));
            // Each player's points stand on their own: on turn 3 Alice has 10 * (3 / 3 + 1) = 20,
            // while Bob stays at 0.
            QVERIFY(shows(ui, {{Role::StaticText, QStringLiteral("%1: %2").arg(name).arg(name == QLatin1String("Bob") ? 0 : 10 * (turn / 3 + 1)), {}}}));
            QVERIFY(press(ui, Role::Button, QStringLiteral("Next Question")));
        }
        // Equal points share a place and the next place is skipped: Alice and Chen are both first,
        // and Bob is third because two players are ahead of him.
        QVERIFY(shows(ui, {{Role::Dialog, QStringLiteral("🏆 Results"),
                            QStringLiteral("1. Alice: 3 right, 30 points\n1. Chen: 3 right, 30 points\n3. Bob: 0 right, 0 points")},
                           {Role::Button, QStringLiteral("Play Again"), {}}}));
        // The message's Close, over the play screen's own.
        QAccessibleInterface* close = nullptr;
        // There is no break, so the last Close in the tree is kept. This relies on shown() listing
        // the message after the screen beneath it.
        for (const AccessibilityTree::Entry& entry : AccessibilityTree::shown(ui.quickWindow()))
            if (entry.object->role() == Role::Button && entry.object->text(QAccessible::Name) == QLatin1String("Close"))
                close = entry.object;
        // Pressed through its own interface rather than by name, since a search for "Close" could
        // return the play screen's button.
        QVERIFY(close && AccessibilityTree::press(close));
        QVERIFY(ui.settle());
        QVERIFY(shows(ui, {{Role::Heading, QStringLiteral("Play Together"), {}}}));
        // Kept for next time; the solo records untouched.
        QCOMPARE(TogetherRecords::shared().names(), names);
        // One entry for the whole game, not one for each player or turn. The count is exact
        // because the list was emptied at the start.
        QCOMPARE(TogetherRecords::shared().games().size(), 1);
        // No category may have gained a solo record from a game played together.
        QVERIFY(PlayerRecords::shared().recordedCategories().isEmpty());
    }

    // Today's Daily Challenge from the menu row to its result on the
    // clipboard: one question left to run out of time, one answered wrong,
    // the game closed half-way and resumed at the same question.
    void aDailyChallengeIsPlayedToItsEndThroughTheAccessibilityInterface()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        ui.show(new CategoryMenuViewController);
        // The weekday comes from the clock set in init(), and the zero streak from a state in
        // which no challenge has been finished.
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("Daily Challenge"),
                            QStringLiteral("Thursday, December 17. Waiting: 10 questions, 20 seconds each. Streak 0, best 0")}}));
        QVERIFY(press(ui, Role::Button, QStringLiteral("Daily Challenge")));
        const auto play = [&] {
            // Fetched again at each call because the challenge is closed and reopened half-way,
            // and a kept pointer could outlive its screen. One level is enough here: the menu
            // opens the challenge directly, without the mode picker.
            return qobject_cast<QuestionsViewController*>(ui.window().rootViewController()->presentedViewController());
        };
        QVERIFY(play());
        QVERIFY(absent(ui, Role::Button, QStringLiteral("50:50")));
        QSet<QString> asked;
        for (int number = 1; number <= 10; ++number) {
            // The day's choice of questions is not fixed in the test, so the text is taken from
            // the round and then looked for in the tree. The set spans the interruption too, so
            // resuming must not bring back a question already asked.
            const QString question = play()->round()->question()->questionText;
            QVERIFY(!asked.contains(question));
            asked.insert(question);
            QVERIFY2(shows(ui, {{Role::StaticText, QStringLiteral("Question %1 of 10").arg(number), {}},
                                {Role::StaticText, QStringLiteral("*: ") + question, {}},
                                {Role::StaticText, QStringLiteral("20 seconds left"), {}}}),
                     qPrintable(question));
            if (number == 2) {
                // Twenty ticks use up the question's 20 seconds, which counts as unanswered rather
                // than wrong.
                for (int second = 0; second < 20; ++second)
                    play()->countdownTick(); // time passing, not the player
                // The end of the time is both shown and announced, and the right option is
                // revealed although none was chosen.
                QVERIFY(shows(ui, {{Role::StaticText, QStringLiteral("Time's up"), {}},
                                   {Role::Notification, QStringLiteral("Time's up"), {}},
                                   {Role::Button, QStringLiteral("Option 1"), QStringLiteral("correct")}}));
            } else {
                // Question 3 is the only one answered wrong, so the result has one miss of each
                // kind.
                QVERIFY(press(ui, Role::Button, number == 3 ? QStringLiteral("Option 2") : QStringLiteral("Option 1")));
            }
            if (number == 4) {
                // Closed with the answer on view; opened again, it goes on after it.
                QVERIFY(press(ui, Role::Button, QStringLiteral("Close")));
                QVERIFY(ui.settle());
                // Question 4 was answered before closing, so the row offers question 5. The streak
                // does not move until the challenge is finished.
                QVERIFY(shows(ui, {{Role::Button, QStringLiteral("Daily Challenge"),
                                    QStringLiteral("Thursday, December 17. Resume at question 5 of 10. Streak 0, best 0")}}));
                QVERIFY(press(ui, Role::Button, QStringLiteral("Daily Challenge")));
                // Questions 1 and 4 were right at 10 points each, 2 ran out of time and 3 was
                // wrong, which makes 20.
                QVERIFY(shows(ui, {{Role::StaticText, QStringLiteral("Score: 20"), {}}}));
                // Reopening has already moved on to question 5, so there is no Next Question to
                // press this time.
                continue;
            }
            QVERIFY(press(ui, Role::Button, QStringLiteral("Next Question")));
        }
        QVERIFY(shows(ui, {{Role::Dialog, QStringLiteral("📅 Daily Challenge Done!"),
                            QStringLiteral("You got 8 of 10 right.\nA new challenge comes tomorrow.")},
                           {Role::Button, QStringLiteral("Close"), {}}}));
        // Emptied first, so the text found afterwards can only come from this press.
        QGuiApplication::clipboard()->clear();
        QVERIFY(press(ui, Role::Button, QStringLiteral("Copy Result")));
        // One square for each question in order: green for right, white for the one that ran out
        // of time, red for the wrong one. Finishing raises the streak to 1 even with two misses.
        QTRY_COMPARE(QGuiApplication::clipboard()->text(),
                     QStringLiteral("Trivora Daily 2026-12-17 · 8/10 · streak 1\n🟩⬜🟥🟩🟩🟩🟩🟩🟩🟩"));
        QVERIFY(ui.settle());
        // The finished row stays in the menu with its result in the description, and a Copy Result
        // button there gives the text again later.
        QVERIFY(shows(ui, {{Role::Button, QStringLiteral("Daily Challenge"),
                            QStringLiteral("Thursday, December 17. Done, 8 of 10 right. Streak 1, best 1, not available now")},
                           {Role::Button, QStringLiteral("Copy Result"), QStringLiteral("*")}}));
        QGuiApplication::clipboard()->clear();
        QVERIFY(press(ui, Role::Button, QStringLiteral("Copy Result")));
        // Only the beginning is compared, as the full text was checked on the first copy.
        QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Trivora Daily 2026-12-17 · 8/10")));
        // Done: its press action opens nothing.
        QVERIFY(press(ui, Role::Button, QStringLiteral("Daily Challenge")));
        QVERIFY(ui.settle());
        // Nothing above the menu means that the challenge was not started a second time and that
        // its earlier screen is gone.
        QVERIFY(!ui.window().rootViewController()->presentedViewController());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
