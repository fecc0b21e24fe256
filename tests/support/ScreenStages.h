/*
 * Opens named moments of the quiz game for UI tests and gives back the item that shows each one.
 * prepareBank() has to run first: it writes the questions and points the defaults, the resources
 * and the daily clock at test values. stages() then maps a name to a function that takes a
 * UiHarness, prepares the records it needs, drives the real view controllers and returns a
 * QQuickItem, or null where a screen did not come up. The stages share process-wide state
 * (UserDefaults, PlayerRecords, DailyRecords, QuestionManager), so records are set before the
 * screen that reads them is opened.
 */
#pragma once

// Every moment of the game worth looking at, each opened in a fresh window
// from a bank with every category, long texts and a long count: the screens
// UI tests read the way a player sees them.
#include "CategoryMenuViewController.h"
#include "DailyChallenge.h"
#include "DailyRecords.h"
#include "FakeAds.h"
#include "FakeServices.h"
#include "NavigationController.h"
#include "PartyHostViewController.h"
#include "PlayFixture.h"
#include "PlayerRecords.h"
#include "Preferences.h"
#include "QuizModeViewController.h"
#include "ScreenProbe.h"
#include "SettingsViewController.h"
#include "StatisticsViewController.h"
#include "TogetherSetupViewController.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QTimer>

namespace ScreenStages {


// The fixed "today" of the daily stages. prepareBank() gives it to the clock and
// recordDailyChallenges() counts back from it, so the two agree: 21 days back is 26 November 2026.
inline const QDate stageDate(2026, 12, 17);

// The order matters as well as the names. picker() taps a category by its index here, 6 for
// science, which fits only while the menu numbers its categories the same way.
// recordAWhileOfPlay() derives its amounts from the position too.
inline const QStringList allCategories = {QStringLiteral("entertainment"), QStringLiteral("general"), QStringLiteral("geography"),
                                   QStringLiteral("history"), QStringLiteral("literature"), QStringLiteral("music"),
                                   QStringLiteral("science"), QStringLiteral("sports")};

// A bank with every category, long texts and a long count.
inline BankFixture& prepareBank()
{
    // Static, so the bank outlives this call: the defaults file and the resource directory set
    // below lie in it and are used by later stages. Only its construction happens once; the rest
    // of the body runs again at each call.
    static BankFixture bank;
    // Ids run on from one category to the next and so stay unique in the whole bank: entertainment
    // gets 1 to 12, general 13 to 24, science 73 to 192 and sports 193 to 204.
    qint64 id = 1;
    for (const QString& category : allCategories) {
        QJsonArray questions;
        // Only science gets 120 questions, which provides the three-digit count; the other seven
        // categories have 12 each.
        for (int i = 0; i < (category == QLatin1String("science") ? 120 : 12); ++i, ++id) {
            // The fixture's question supplies the remaining fields, among them the right answer,
            // and just the texts are replaced. The id in the question text keeps any two questions
            // apart on screen.
            QJsonObject q = BankFixture::question(id, category);
            q[QStringLiteral("questionText")] = QStringLiteral("Which of these long-named places lies furthest from the sea, "
                                                               "measured along the shortest path? (%1)").arg(id);
            q[QStringLiteral("options")] = QJsonArray{QStringLiteral("Ürümqi, Xinjiang Uyghur Autonomous Region"),
                                                      QStringLiteral("Ulaanbaatar"), QStringLiteral("Kazakhstan's Aral Sea basin"),
                                                      QStringLiteral("Lhasa")};
            q[QStringLiteral("explanation")] = QStringLiteral("Ürümqi is about 2,500 km from the nearest coastline, "
                                                              "the most remote large city on Earth.");
            questions.append(q);
        }
        bank.writeFile(category, questions);
    }
    for (const char* sound : {"correct_answer.mp3", "wrong_answer.wav", "category_completed.wav",
                              "clock_ticking_sound.mp3", "hint_taken.wav"}) {
        // The files hold a plain word, not audio; they give each sound name a file in the resource
        // directory. QFile's destructor closes the file at the end of each pass, which also writes
        // out what is buffered.
        QFile file(bank.bundle().resourceDirectory() + u'/' + QString::fromLatin1(sound));
        file.open(QIODevice::WriteOnly);
        file.write("sound");
    }
    // Moves the defaults to a file of the bank before a stage reads or removes a key, so that
    // stages don't work on a player's own store.
    UserDefaults::setStandardFilePath(bank.path(QStringLiteral("store.dat")));
    Bundle::setMainResourceDirectory(bank.bundle().resourceDirectory());
    // Every picture shows the same date.
    DailyChallenge::setClock([] { return stageDate; });
    return bank;
}

// Removes the stored counts instead of writing numbers, so the starting amount stays the business
// of the code that reads these keys. Without this, a lifeline spent in one stage would still be
// missing in the next.
inline void resetLifelines()
{
    for (const char* key : {"fiftyFiftyRemainingCount", "doubleDipRemainingCount", "expertOpinionRemainingCount"})
        UserDefaults::standard().removeObjectForKey(QString::fromLatin1(key));
}

// Asks QuestionManager for its current question, so it suits the rounds opened by play(). The
// review stages read the answer from reviewQueue() instead, and the daily and together stages from
// round()->question().
inline qint64 correctIndex()
{
    return QuestionManager::shared().getCurrentQuestion()->correctAnswerIndex;
}

// Stops the round's one-second timer: the screen stays at this second.
inline void holdTheCountdown(QuestionsViewController* round)
{
    // findChildren searches the whole tree below the round, so every QTimer found there stops, not
    // only the countdown's. Time can still be moved on by calling countdownTick() directly.
    for (QTimer* timer : round->findChildren<QTimer*>())
        timer->stop();
}

// Null when no controller is on top. The item belongs to the screen now showing, so ask again
// after moving to another one.
inline QQuickItem* topView(UiHarness& ui)
{
    ViewController* top = ui.window().topViewController();
    return top ? top->view() : nullptr;
}

// Opens one moment of the game and gives the item a player reads then.
using Stage = std::function<QQuickItem*(UiHarness&)>;

inline QQuickItem* menu(UiHarness& ui)
{
    ui.show(new CategoryMenuViewController);
    ui.settle();
    return topView(ui);
}

// Opens the menu afresh and taps science, the long category. The picker is presented by the menu's
// controller, hence the cast of presentedViewController(), which gives null if something else or
// nothing was presented.
inline QuizModeViewController* picker(UiHarness& ui)
{
    menu(ui);
    auto* categories = qobject_cast<CategoryMenuViewController*>(ui.window().rootViewController());
    categories->categoryTapped(int(allCategories.indexOf(QStringLiteral("science"))));
    ui.settle();
    return qobject_cast<QuizModeViewController*>(categories->presentedViewController());
}

// Goes through the mode picker, since the settings are opened from there. What ends up on top is a
// NavigationController with the settings screen as its root, which the alert stages below unwrap.
inline QQuickItem* settings(UiHarness& ui)
{
    picker(ui)->openSettings();
    ui.settle();
    return topView(ui);
}

// Waits up to three seconds for the message to be found and fully opaque, so that a picture does
// not catch it fading in. On a timeout the last lookup is returned: null if nothing was found, or
// an item that is still partly transparent.
inline QQuickItem* alert(UiHarness& ui)
{
    QQuickItem* found = nullptr;
    (void)QTest::qWaitFor([&] {
        found = ui.findVisible(QStringLiteral("infoAlert"));
        return found && found->opacity() == 1;
    }, 3000);
    return found;
}

// Leaves exactly the first `count` science questions as mistakes to review.
inline void missScienceQuestions(int count)
{
    // Clearing the records first is what makes the number exact, as mistakes of earlier stages
    // would add to it. A count above the size of the category stops at its last question.
    PlayerRecords::shared().reset();
    const QuestionList& science = QuestionManager::shared().questionsInCategory(QStringLiteral("science"));
    for (int i = 0; i < count && i < science.size(); ++i)
        PlayerRecords::shared().recordAnswer(QStringLiteral("science"), QuizMode::survival, science.id(i), false, 1);
}

// Starts a round from a known state and lets `then` act on it. `then` returns the item to look at,
// which need not be the round's own view: it may be a message or a panel, or null if that never
// appeared. With no `then`, the view is returned at once, without the wait for stillness.
inline QQuickItem* play(UiHarness& ui, const QString& category, QuizMode mode,
                 const std::function<QQuickItem*(QuestionsViewController*)>& then = {})
{
    // Both resets come before openRound(), so that the new round starts with full lifelines and
    // with no question of the category marked as attempted.
    resetLifelines();
    QuestionManager::shared().resetProgress(category);
    QuestionsViewController* round = openRound(ui, category, mode);
    if (!then)
        return round->view();
    QQuickItem* shown = then(round);
    // The marks, the explanation and the swap of Next and lifelines.
    ScreenProbe::waitUntilStill(ui.quickWindow());
    return shown;
}

// ---- Statistics ----------------------------------------------------------
// A player who has played a while: answers and rounds of every mode in all
// categories but music, more in some than in others.
inline void recordAWhileOfPlay()
{
    PlayerRecords& records = PlayerRecords::shared();
    records.reset();
    int c = 0;
    for (const QString& category : allCategories) {
        // Counted before music is skipped, so the later categories keep their place: entertainment
        // is 1, science 7 and sports 8.
        ++c;
        if (category == QLatin1String("music"))
            continue;
        // Three answers for each step of c, wrong where id + c divides by 4. Entertainment (c = 1)
        // gets ids 1 to 3 with only id 3 wrong; sports (c = 8) gets 24 answers, 18 of them right.
        for (qint64 id = 1; id <= 3 * c; ++id)
            records.recordAnswer(category, QuizMode::normal, id, (id + c) % 4 != 0, 0);
        // Scores come from remainders, so they vary but are the same at every run. Here they are
        // tens from 0 to 60: for c = 2 the two rounds score 20 and 50.
        for (int r = 0; r < c; ++r)
            records.recordRound(category, QuizMode::normal, 10 * ((r * 3 + c) % 7));
        // Survival scores are plain numbers from 0 to 10; entertainment's three rounds give 1, 8
        // and 4.
        for (int r = 0; r < 2 * c + 1; ++r)
            records.recordRound(category, QuizMode::survival, (r * 7 + c) % 11);
        // Rapid Fire scores are tens from 0 to 120; entertainment's three rounds give 10, 60 and
        // 110.
        for (int r = 0; r < 3 * c; ++r)
            records.recordRound(category, QuizMode::rapidFire, 10 * ((r * 5 + c) % 13));
    }
}

inline QQuickItem* statistics(UiHarness& ui)
{
    menu(ui);
    qobject_cast<CategoryMenuViewController*>(ui.window().rootViewController())->openStatistics();
    ui.settle();
    return topView(ui);
}
// ---- end of Statistics ---------------------------------------------------

// ---- The host's screens of a party -----------------------------------------
// A party of all categories opened from the menu, on loopback, with players
// of long names seated, moved on to `stage`.
inline const QStringList& partyNames()
{
    // Built once and returned by reference, which stays valid for the rest of the program. The
    // list mixes long and very short names, an accent and an emoji, to try the layout of the
    // seats.
    static const QStringList names = {QStringLiteral("Wolfgang Amadeus M."), QStringLiteral("Ada"),
                                      QStringLiteral("Bartholomew Quince"), QStringLiteral("Zoë 👍"),
                                      QStringLiteral("Chidinma Okonkwo-E"), QStringLiteral("Li"),
                                      QStringLiteral("Marguerite Yourcena"), QStringLiteral("José")};
    return names;
}

// Walks the party through its phases up to `stage`: lobby, question, reveal, then the top five or
// the podium. A name that is none of these ends at the question. Null means that the host's screen
// did not come up.
inline QQuickItem* party(UiHarness& ui, const QString& stage)
{
    // Set before hostParty() makes the host's controller, because it is a default for hosts opened
    // afterwards.
    PartyHostViewController::setDefaultListenAddress(QHostAddress::LocalHost);
    menu(ui);
    qobject_cast<CategoryMenuViewController*>(ui.window().rootViewController())->hostParty();
    ui.settle();
    auto* host = qobject_cast<PartyHostViewController*>(ui.window().topViewController());
    if (!host)
        return nullptr;
    PartyRoom& room = host->room();
    const QStringList& names = partyNames();
    QString lastSeat;
    // Catches the token that the room gives each player, which the loop below needs for sending
    // answers. The signal arrives directly within receive(), as sender and receiver are the same
    // object on the same thread, so lastSeat is already set when it is appended.
    const QMetaObject::Connection seating =
        QObject::connect(&room, &PartyRoom::seated, &room, [&lastSeat](const QString& token) { lastSeat = token; });
    QStringList tokens;
    for (const QString& name : names) {
        room.receive({}, JoinRequest{room.code(), name});
        tokens.append(lastSeat);
    }
    // The slot writes to a local variable by reference, so it must not stay connected once this
    // function has returned.
    QObject::disconnect(seating);
    if (stage != QLatin1String("lobby")) {
        host->startParty();
        // All but one answer: one right, the rest spread over the options.
        const int right = host->room().question() ? int(host->room().question()->correctAnswerIndex) : 0;
        // Stops one short of the end, so the eighth player gives no answer. Players 0, 3 and 6
        // send the right option; 1, 2, 4 and 5 send options 1, 2, 0 and 1, any of which may happen
        // to be the right one too.
        for (qsizetype i = 0; i + 1 < tokens.size(); ++i)
            room.receive(tokens.at(i), AnswerRequest{tokens.at(i), room.questionNumber(), i % 3 == 0 ? right : int(i % 4)});
        for (QTimer* timer : host->findChildren<QTimer*>())
            timer->stop(); // the countdown stays where it is
    }
    // The timers were stopped above, so the question would not end by itself; skipCountdown()
    // takes it to the reveal.
    if (stage == QLatin1String("reveal") || stage == QLatin1String("top five") || stage == QLatin1String("podium"))
        host->skipCountdown();
    if (stage == QLatin1String("top five"))
        host->showTopFive();
    if (stage == QLatin1String("podium")) {
        // Plays the remaining questions without answers, one per pass: on to the next, then
        // straight to its reveal. The loop ends when the room is in another phase after a pass, as
        // it is once no question is left.
        while (room.phase() == PartyRoom::Phase::reveal)
            host->nextQuestion(), host->skipCountdown();
    }
    ui.settle();
    return topView(ui);
}

// ---- Daily Challenge -----------------------------------------------------
// Three weeks of challenges before the stage's date, a few missed, each
// with its own score; today's left as `today` says (none: waiting).
inline void recordDailyChallenges(std::optional<int> today = std::nullopt)
{
    DailyRecords& daily = DailyRecords::shared();
    // Starts from an empty daily store, so that days of an earlier stage don't fill the gaps left
    // on purpose.
    UserDefaults::standard().removeObjectForKey(DailyRecords::storeKey());
    using Mark = DailyAttempt::Mark;
    for (int back = 21; back >= 0; --back) {
        if (back == 0 && !today)
            break;
        // Leaves out the days 18, 13, 12 and 6 back. The five days before today are therefore
        // unbroken, and with today played the run is six days long.
        if (back != 0 && (back % 6 == 0 || back == 13))
            continue; // missed
        const QDate date = stageDate.addDays(-back);
        QList<qint64> ids;
        for (qint64 id = 1; id <= 10; ++id)
            ids.append(id);
        daily.start(date, ids);
        // Past scores range from 4 to 10: one day back gives 5, five days back 9, twenty days back
        // 10. Today's score is taken as passed and should lie between 0 and 10.
        const int right = back == 0 ? *today : 4 + back % 7;
        // Right answers come first, then wrong ones, and the tenth question counts as unanswered
        // unless all ten are right. A score of 7 gives seven right, two wrong and one without an
        // answer.
        for (int i = 0; i < 10; ++i)
            daily.mark(date, i < right ? Mark::right : i == 9 ? Mark::noAnswer : Mark::wrong);
    }
}

inline QuestionsViewController* openDaily(UiHarness& ui)
{
    // With the store emptied, today's challenge has not been played yet and can be started.
    UserDefaults::standard().removeObjectForKey(DailyRecords::storeKey());
    // Something must be there to present the round from. A window that already shows a root
    // controller keeps it; otherwise the menu is put up.
    if (!ui.window().rootViewController())
        ui.show(new CategoryMenuViewController);
    auto* play = new QuestionsViewController;
    play->playDailyChallenge();
    play->setModalPresentationStyle(ViewController::PresentationStyle::fullScreen);
    ui.window().rootViewController()->present(play, true);
    ui.settle();
    return play;
}
// ---- end of Daily Challenge ----------------------------------------------

// ---- Play Together -------------------------------------------------------
inline TogetherSetupViewController* togetherSetup(UiHarness& ui)
{
    // Forgets names kept from an earlier game, so the set-up opens the same way each time.
    UserDefaults::standard().removeObjectForKey(QStringLiteral("PlayTogetherNames"));
    menu(ui);
    auto* categories = qobject_cast<CategoryMenuViewController*>(ui.window().rootViewController());
    categories->playTogether();
    ui.settle();
    auto* setup = qobject_cast<TogetherSetupViewController*>(categories->presentedViewController());
    if (setup) {
        // Comes before the names, because the third one needs a third player to go to. The middle
        // name is long on purpose.
        setup->addPlayer();
        setup->setName(0, QStringLiteral("Alice"));
        setup->setName(1, QStringLiteral("Bartholomew-Maximilian"));
        setup->setName(2, QStringLiteral("Chen"));
    }
    return setup;
}

inline QuestionsViewController* togetherGame(UiHarness& ui)
{
    TogetherSetupViewController* setup = togetherSetup(ui);
    if (!setup)
        return nullptr;
    // Three questions each for three players make nine turns, the limit used by the results stage
    // below. Change the two together.
    setup->chooseQuestionsEach(3);
    setup->start();
    ui.settle();
    return qobject_cast<QuestionsViewController*>(setup->presentedViewController());
}
// ---- end of Play Together ------------------------------------------------

inline QMap<QString, Stage> stages()
{
    // The lambdas below run after stages() has returned, so they capture this string by copy; a
    // reference would dangle. The inner lambdas may take `ui` by reference, as play() calls them
    // before it returns.
    const QString geography = QStringLiteral("geography");
    QMap<QString, Stage> all;
    all[QStringLiteral("menu")] = menu;
    all[QStringLiteral("mode picker")] = [](UiHarness& ui) {
        PlayerRecords::shared().reset(); // nothing to review: the review row disabled
        picker(ui);
        return topView(ui);
    };
    all[QStringLiteral("settings")] = settings;
    // Each lambda keeps only the pointer, which is enough here: string literals live as long as
    // the program.
    for (const char* stage : {"lobby", "question", "reveal", "top five", "podium"})
        all[QStringLiteral("party, ") + QLatin1String(stage)] = [stage](UiHarness& ui) {
            return party(ui, QLatin1String(stage));
        };
    // Statistics, before the first round and after a while of play.
    all[QStringLiteral("statistics, empty")] = [](UiHarness& ui) {
        // Daily results are kept under a key of their own, so clearing the player's records is
        // paired with removing that key.
        PlayerRecords::shared().reset();
        UserDefaults::standard().removeObjectForKey(DailyRecords::storeKey());
        return statistics(ui);
    };
    all[QStringLiteral("statistics")] = [](UiHarness& ui) {
        recordAWhileOfPlay();
        return statistics(ui);
    };
    all[QStringLiteral("settings, mail alert")] = [](UiHarness& ui) {
        settings(ui);
        auto* navigation = qobject_cast<NavigationController*>(ui.window().topViewController());
        qobject_cast<SettingsViewController*>(navigation->rootViewController())->contactUs();
        ui.settle();
        // Set by the lambda at every try, so it is still null if no card shows within three
        // seconds. Unlike alert(), this wait is for visibility alone and not for full opacity.
        QQuickItem* card = nullptr;
        (void)QTest::qWaitFor([&] { return (card = ui.findVisible(QStringLiteral("alertCard"))) != nullptr; }, 3000);
        return card;
    };
    // --- settings: the reset confirmation, the rating message, --appearance ---
    all[QStringLiteral("settings, reset confirmation")] = [](UiHarness& ui) {
        settings(ui);
        auto* navigation = qobject_cast<NavigationController*>(ui.window().topViewController());
        qobject_cast<SettingsViewController*>(navigation->rootViewController())->resetProgress();
        ui.settle();
        QQuickItem* card = nullptr;
        (void)QTest::qWaitFor([&] { return (card = ui.findVisible(QStringLiteral("alertCard"))) != nullptr; }, 3000);
        return card;
    };
    all[QStringLiteral("settings, sound off, appearance fixed")] = [](UiHarness& ui) {
        // Remembers the flag so that it can be put back, since it holds for the whole process and
        // would reach later stages. The sound key is simply removed afterwards, whatever it held
        // before.
        const bool given = Preferences::appearanceFromCommandLine();
        Preferences::setAppearanceFromCommandLine(true);
        UserDefaults::standard().setInteger(1, Preferences::soundOffKey());
        QQuickItem* shown = settings(ui);
        UserDefaults::standard().removeObjectForKey(Preferences::soundOffKey());
        // The screen reads both once, when drawn: the note and the disabled
        // slider stay for the test to look at.
        Preferences::setAppearanceFromCommandLine(given);
        return shown;
    };
    // --- end of settings ---
    for (const QString& category : allCategories)
        all[QStringLiteral("classic, ") + category] = [category](UiHarness& ui) {
            return play(ui, category, QuizMode::normal);
        };
    all[QStringLiteral("classic, right answer")] = [=](UiHarness& ui) {
        return play(ui, geography, QuizMode::normal, [](QuestionsViewController* round) {
            round->didSelectOption(correctIndex());
            return round->view();
        });
    };
    all[QStringLiteral("classic, wrong answer")] = [=](UiHarness& ui) {
        return play(ui, geography, QuizMode::normal, [](QuestionsViewController* round) {
            // Picks a wrong option for any question: option 0, or option 1 when 0 is the right
            // one.
            round->didSelectOption(correctIndex() == 0 ? 1 : 0);
            return round->view();
        });
    };
    all[QStringLiteral("double dip, message")] = [=](UiHarness& ui) {
        return play(ui, geography, QuizMode::normal, [&ui](QuestionsViewController* round) {
            round->lifelineButtonTouchUp(1);
            return alert(ui);
        });
    };
    // Double Dip: a wrong first try, then the right answer; Next takes the bar's place.
    all[QStringLiteral("double dip, answered")] = [=](UiHarness& ui) {
        return play(ui, geography, QuizMode::normal, [&ui](QuestionsViewController* round) {
            round->lifelineButtonTouchUp(1);
            // The message has to be up before its button can be tapped. The cast gives this return
            // the same type as the other one; a bare nullptr would make the lambda's return type
            // ambiguous and not compile.
            if (QQuickItem* message = alert(ui); !message)
                return static_cast<QQuickItem*>(nullptr);
            round->infoAlert()->primaryButtonTapped();
            ui.settle();
            // Both taps go to the same question: Double Dip allows a second try after the wrong
            // one. correctIndex() is asked again for the second tap.
            round->didSelectOption(correctIndex() == 0 ? 1 : 0);
            round->didSelectOption(correctIndex());
            return round->view();
        });
    };
    // A Classic round of a category whose every question is answered.
    all[QStringLiteral("no more questions")] = [](UiHarness& ui) {
        const QString music = QStringLiteral("music");
        QuestionManager& manager = QuestionManager::shared();
        manager.setCategory(music, QuizMode::normal);
        manager.resetProgress(music);
        // Marks and moves on once per question, 12 times for music, so that none is left to ask.
        // openRound() is then called directly, because play() would reset the progress just made.
        for (qint64 i = manager.questionCount(music); i > 0; --i) {
            manager.markQuestionAsAttempted(music, QuizMode::normal);
            manager.moveToNextQuestion(QuizMode::normal);
        }
        openRound(ui, music, QuizMode::normal);
        QQuickItem* message = alert(ui);
        ScreenProbe::waitUntilStill(ui.quickWindow());
        // Gives music its questions back, so that a later stage can play the category again.
        manager.resetProgress(music);
        return message;
    };
    all[QStringLiteral("expert panel")] = [=](UiHarness& ui) {
        return play(ui, geography, QuizMode::normal, [&ui](QuestionsViewController* round) {
            round->lifelineButtonTouchUp(2);
            QQuickItem* panel = nullptr;
            (void)QTest::qWaitFor([&] {
                // Looked up anew at each try, as the panel may not exist at first. Full opacity
                // means that it has finished fading in.
                panel = ui.findVisible(QStringLiteral("expertPanel"));
                return panel && panel->opacity() == 1;
            }, 3000);
            return panel;
        });
    };
    all[QStringLiteral("survival")] = [=](UiHarness& ui) { return play(ui, geography, QuizMode::survival); };
    all[QStringLiteral("survival, game over")] = [=](UiHarness& ui) {
        return play(ui, geography, QuizMode::survival, [&ui](QuestionsViewController* round) {
            round->didSelectOption(correctIndex() == 0 ? 1 : 0);
            // The wrong answer alone does not bring up the message; the tap on Next does.
            round->nextButtonTapped(); // "Show Result"
            return alert(ui);
        });
    };
    all[QStringLiteral("rapid fire")] = [=](UiHarness& ui) { return play(ui, geography, QuizMode::rapidFire); };
    all[QStringLiteral("rapid fire, last seconds")] = [=](UiHarness& ui) {
        return play(ui, geography, QuizMode::rapidFire, [](QuestionsViewController* round) {
            round->didSelectOption(correctIndex());
            // Drives the clock by hand instead of waiting in real time, and stops at 9 seconds or
            // less. The timer is held afterwards, or the number could change while play() waits
            // for the window to become still.
            while (round->remainingTime() > 9)
                round->countdownTick();
            holdTheCountdown(round);
            return round->view();
        });
    };
    // The countdown box held at the red height of its pulse.
    all[QStringLiteral("rapid fire, red pulse")] = [=](UiHarness& ui) {
        return play(ui, geography, QuizMode::rapidFire, [&ui](QuestionsViewController* round) {
            while (round->remainingTime() > 5)
                round->countdownTick();
            holdTheCountdown(round);
            QQuickItem* box = ui.findVisible(QStringLiteral("timerContainerView"));
            auto* pulse = box->findChild<QObject*>(QStringLiteral("timerPulse"));
            // Gives null if the box lacks its animation or its peak colour, so the stage fails
            // visibly instead of showing an ordinary box.
            if (!pulse || !box->property("pulsePeak").isValid())
                return static_cast<QQuickItem*>(nullptr);
            (void)QTest::qWaitFor([pulse] { return !pulse->property("running").toBool(); }, 3000);
            // Set only after the pulse has stopped, because a running animation would write its
            // own colour over this one.
            box->setProperty("pulseColour", box->property("pulsePeak"));
            return round->view();
        });
    };
    // --- Review Mistakes -----------------------------------------------------
    all[QStringLiteral("mode picker, mistakes waiting")] = [](UiHarness& ui) {
        // Mistakes are recorded before the picker opens, as it looks for them when it is shown.
        missScienceQuestions(3);
        picker(ui);
        return topView(ui);
    };
    all[QStringLiteral("review")] = [](UiHarness& ui) {
        missScienceQuestions(3);
        return openRound(ui, QStringLiteral("science"), QuizMode::review)->view();
    };
    all[QStringLiteral("review, answered")] = [](UiHarness& ui) {
        missScienceQuestions(3);
        QuestionsViewController* round = openRound(ui, QStringLiteral("science"), QuizMode::review);
        // A review round works through its own queue, so the right option is read from the first
        // question there and not from QuestionManager.
        round->didSelectOption(int(round->reviewQueue().constFirst().correctAnswerIndex));
        ScreenProbe::waitUntilStill(ui.quickWindow());
        return round->view();
    };
    all[QStringLiteral("review, all cleared")] = [](UiHarness& ui) {
        // With a single mistake, one right answer empties the review, and Next leads to the
        // closing message instead of another question.
        missScienceQuestions(1);
        QuestionsViewController* round = openRound(ui, QStringLiteral("science"), QuizMode::review);
        round->didSelectOption(int(round->reviewQueue().constFirst().correctAnswerIndex));
        ui.settle();
        round->nextButtonTapped();
        return alert(ui);
    };
    // --- end of Review Mistakes ----------------------------------------------
    // --- Daily Challenge -----------------------------------------------------
    all[QStringLiteral("menu, daily done")] = [](UiHarness& ui) {
        recordDailyChallenges(7);
        return menu(ui);
    };
    all[QStringLiteral("daily challenge")] = [](UiHarness& ui) {
        QuestionsViewController* round = openDaily(ui);
        holdTheCountdown(round);
        ScreenProbe::waitUntilStill(ui.quickWindow());
        return round->view();
    };
    all[QStringLiteral("daily challenge, time up")] = [](UiHarness& ui) {
        QuestionsViewController* round = openDaily(ui);
        // Ticks by hand until the question is no longer open, so no real seconds pass. The check
        // of round() covers a controller that has no round.
        while (round->round() && round->round()->phase() == Round::Phase::asking)
            round->countdownTick();
        ScreenProbe::waitUntilStill(ui.quickWindow());
        return round->view();
    };
    all[QStringLiteral("daily challenge, done")] = [](UiHarness& ui) {
        QuestionsViewController* round = openDaily(ui);
        // Answers up to ten questions and taps Next after each. Questions 3 and 7, counted from 0,
        // get the option after the right one, which makes eight right and two wrong. The limit of
        // ten keeps the loop finite even if the round does not end.
        for (int i = 0; i < 10 && round->round()->phase() != Round::Phase::over; ++i) {
            round->didSelectOption(int(round->round()->question()->correctAnswerIndex) + (i % 4 == 3 ? 1 : 0));
            round->nextButtonTapped();
        }
        return alert(ui);
    };
    all[QStringLiteral("statistics, daily streak")] = [](UiHarness& ui) {
        recordAWhileOfPlay();
        // Today's 6 right answers complete the run of six days in a row that
        // recordDailyChallenges() leaves.
        recordDailyChallenges(6);
        QQuickItem* shown = statistics(ui);
        // The calendar under the totals, in view.
        if (auto* scroll = ui.findVisible(QStringLiteral("scrollView")); scroll && ui.findVisible(QStringLiteral("dailyStatistics")))
            scroll->setProperty("contentY", ui.findVisible(QStringLiteral("dailyStatistics"))->y());
        ScreenProbe::waitUntilStill(ui.quickWindow());
        return shown;
    };
    // --- end of Daily Challenge ----------------------------------------------
    // --- Play Together ----------------------------------------------------------
    all[QStringLiteral("play together, set-up")] = [](UiHarness& ui) {
        togetherSetup(ui);
        return topView(ui);
    };
    all[QStringLiteral("play together, hand-over")] = [](UiHarness& ui) {
        QuestionsViewController* game = togetherGame(ui);
        return game ? game->view() : nullptr;
    };
    all[QStringLiteral("play together, answered")] = [](UiHarness& ui) {
        QuestionsViewController* game = togetherGame(ui);
        if (!game)
            return static_cast<QQuickItem*>(nullptr);
        // A turn begins with the hand-over screen, so readyTapped() must come before the question
        // can be answered.
        game->readyTapped();
        holdTheCountdown(game);
        game->didSelectOption(int(game->round()->question()->correctAnswerIndex));
        ScreenProbe::waitUntilStill(ui.quickWindow());
        return game->view();
    };
    all[QStringLiteral("play together, results")] = [](UiHarness& ui) {
        QuestionsViewController* game = togetherGame(ui);
        if (!game)
            return static_cast<QQuickItem*>(nullptr);
        // Nine turns, each a hand-over, an answer and Next. Turns 1, 4 and 7 take the option after
        // the right one, which gives six right answers and three wrong, so the results are not all
        // alike.
        for (int turn = 0; turn < 9 && game->round()->phase() != Round::Phase::over; ++turn) {
            game->readyTapped();
            game->didSelectOption(int(game->round()->question()->correctAnswerIndex) + (turn % 3 == 1 ? 1 : 0));
            game->nextButtonTapped();
        }
        return alert(ui);
    };
    // --- end of Play Together ---------------------------------------------------
    return all;
}

} // namespace ScreenStages
