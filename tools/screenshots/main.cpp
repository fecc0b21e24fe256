// trivora-screenshots: draws every screen, light and dark, at five window
// sizes (phone and tablet, each portrait and landscape, and a 320 x 480
// window), and the menu, the mode picker and the play screen in a window
// maximized on a 1920 x 1080 desktop, into PNG files, so that a change can be looked at before it ships. Beside
// each picture, NAME.a11y.txt holds what a screen reader finds on that
// screen: every shown object's role, name, description and actions.
#include "AccessibilityTree.h"
#include "AlertController.h"
#include "Bundle.h"
#include "CategoryMenuViewController.h"
#include "DailyChallenge.h"
#include "DailyRecords.h"
#include "DebugLog.h"
#include "DemoAds.h"
#include "Device.h"
#include "InterstitialAdManager.h"
#include "Language.h"
#include "PlatformServices.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "InfoAlertView.h"
#include "QuestionsViewController.h"
#include "QuizModeViewController.h"
#include "RandomSource.h"
#include "SettingsViewController.h"
#include "TogetherSetupViewController.h"
#include "NavigationController.h"
#include "Theme.h"
#include "UserDefaults.h"
#include "Window.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {

// Mail is never configured here, so "Contact Us" shows its alert.
class NoMail : public MailComposer
{
public:
    bool canSendMail() override { return false; }
    void compose(const QStringList&, const QString&, std::function<void()>) override {}
};

void settle(Window& window)
{
    QElapsedTimer timer;
    timer.start();
    while ((window.isTransitioning() || timer.elapsed() < 450) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool save(Window& window, const QString& directory, const QString& name)
{
    settle(window);
    const QString path = directory + u'/' + name + QStringLiteral(".png");
    bool ok = window.quickWindow()->grabWindow().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    QFile tree(directory + u'/' + name + QStringLiteral(".a11y.txt"));
    ok &= tree.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
          && tree.write(AccessibilityTree::dump(window.quickWindow()).toUtf8()) >= 0;
    return ok;
}

// Opens a round over the category menu, as the mode picker does.
QuestionsViewController* openRound(Window& window, const QString& category, QuizMode mode)
{
    auto* menu = new CategoryMenuViewController;
    window.setRootViewController(menu);
    window.makeKeyAndVisible();
    auto* play = new QuestionsViewController;
    play->setQuizMode(mode);
    play->setSelectedCategory(category);
    menu->present(play, false);
    return play;
}

qint64 correctIndex()
{
    return QuestionManager::shared().getCurrentQuestion()->correctAnswerIndex;
}

// Attempts every question of `category` but the last `open` ones.
void playThrough(const QString& category, qint64 open)
{
    QuestionManager& manager = QuestionManager::shared();
    // A reset takes the current category's size, so choose the category first.
    manager.setCategory(category, QuizMode::normal);
    manager.resetProgress(category);
    for (qint64 i = manager.questionCount(category) - open; i > 0; --i) {
        manager.updateScore(category, 10, QuizMode::normal);
        manager.markQuestionAsAttempted(category, QuizMode::normal);
        manager.moveToNextQuestion(QuizMode::normal);
    }
}

// Leaves exactly the first `count` science questions as mistakes to review.
void missScienceQuestions(int count)
{
    PlayerRecords::shared().reset();
    const QuestionList& science = QuestionManager::shared().questionsInCategory(QStringLiteral("science"));
    for (int i = 0; i < count && i < science.size(); ++i)
        PlayerRecords::shared().recordAnswer(QStringLiteral("science"), QuizMode::survival, science.id(i), false, 1);
}

// The window sizes every screen is drawn at: the idiom, the name's suffix
// and the size (none: the idiom's own screen).
struct WindowSize
{
    Device::Idiom idiom;
    const char* name;
    QSize size;
};

const WindowSize windowSizes[] = {
    {Device::Idiom::phone, "phone", {}},
    {Device::Idiom::tablet, "tablet", {}},
    {Device::Idiom::phone, "phone-landscape", QSize(852, 393)},
    {Device::Idiom::tablet, "tablet-landscape", QSize(1180, 820)},
    {Device::Idiom::phone, "320x480", QSize(320, 480)},
};

QSize windowSize;

// Every moment of a round worth looking at, in one idiom and appearance.
bool savePlayScreens(QQmlEngine& engine, const QString& directory, const QString& suffix)
{
    bool ok = true;
    const auto shot = [&](const QString& name, const std::function<void(Window&)>& stage) {
        // Every shot starts with all lifelines at hand.
        for (const char* key : {"fiftyFiftyRemainingCount", "doubleDipRemainingCount", "expertOpinionRemainingCount"})
            UserDefaults::standard().setInteger(5, QString::fromLatin1(key));
        Window window(engine, windowSize);
        stage(window);
        ok &= save(window, directory, name + suffix);
    };
    const QString geography = QStringLiteral("geography");
    shot(QStringLiteral("play-classic"), [&](Window& w) { openRound(w, geography, QuizMode::normal); });
    shot(QStringLiteral("play-classic-right"), [&](Window& w) {
        openRound(w, geography, QuizMode::normal)->didSelectOption(correctIndex());
    });
    shot(QStringLiteral("play-classic-wrong"), [&](Window& w) {
        openRound(w, geography, QuizMode::normal)->didSelectOption(correctIndex() == 0 ? 1 : 0);
    });
    shot(QStringLiteral("play-fifty-fifty"), [&](Window& w) {
        openRound(w, geography, QuizMode::normal)->lifelineButtonTouchUp(0);
    });
    shot(QStringLiteral("play-double-dip-alert"), [&](Window& w) {
        openRound(w, geography, QuizMode::normal)->lifelineButtonTouchUp(1);
    });
    shot(QStringLiteral("play-double-dip-first-wrong"), [&](Window& w) {
        auto* play = openRound(w, geography, QuizMode::normal);
        play->lifelineButtonTouchUp(1);
        settle(w);
        play->infoAlert()->primaryButtonTapped();
        play->didSelectOption(correctIndex() == 0 ? 1 : 0);
    });
    shot(QStringLiteral("play-expert-panel"), [&](Window& w) {
        openRound(w, geography, QuizMode::normal)->lifelineButtonTouchUp(2);
    });
    shot(QStringLiteral("play-survival"), [&](Window& w) { openRound(w, geography, QuizMode::survival); });
    shot(QStringLiteral("play-survival-fatal-answer"), [&](Window& w) {
        auto* play = openRound(w, geography, QuizMode::survival);
        play->didSelectOption(correctIndex());
        play->nextButtonTapped();
        play->didSelectOption(correctIndex() == 0 ? 1 : 0);
    });
    shot(QStringLiteral("play-survival-game-over"), [&](Window& w) {
        auto* play = openRound(w, geography, QuizMode::survival);
        play->didSelectOption(correctIndex());
        play->nextButtonTapped();
        play->didSelectOption(correctIndex() == 0 ? 1 : 0);
        play->nextButtonTapped(); // "Show Result"
    });
    shot(QStringLiteral("play-rapid-fire"), [&](Window& w) { openRound(w, geography, QuizMode::rapidFire); });
    shot(QStringLiteral("play-rapid-fire-9s"), [&](Window& w) {
        auto* play = openRound(w, geography, QuizMode::rapidFire);
        play->didSelectOption(correctIndex());
        while (play->remainingTime() > 9)
            play->countdownTick();
    });
    shot(QStringLiteral("play-rapid-fire-over"), [&](Window& w) {
        auto* play = openRound(w, geography, QuizMode::rapidFire);
        while (play->remainingTime() > 0)
            play->countdownTick();
    });
    // --- Review Mistakes: a review round, answered, and its end -------------
    const QString science = QStringLiteral("science");
    const auto firstReviewAnswer = [](QuestionsViewController* play) {
        if (!play->reviewQueue().isEmpty())
            play->didSelectOption(int(play->reviewQueue().constFirst().correctAnswerIndex));
    };
    missScienceQuestions(3);
    shot(QStringLiteral("play-review"), [&](Window& w) { openRound(w, science, QuizMode::review); });
    shot(QStringLiteral("play-review-answered"), [&](Window& w) {
        firstReviewAnswer(openRound(w, science, QuizMode::review));
    });
    missScienceQuestions(1);
    shot(QStringLiteral("play-review-cleared"), [&](Window& w) {
        auto* play = openRound(w, science, QuizMode::review);
        firstReviewAnswer(play);
        play->nextButtonTapped();
    });
    missScienceQuestions(3);
    // --- end of Review Mistakes ----------------------------------------------
    // --- Daily Challenge: a question, one run out of time, the result --------
    const auto openDaily = [](Window& w) {
        UserDefaults::standard().removeObjectForKey(DailyRecords::storeKey());
        auto* menu = new CategoryMenuViewController;
        w.setRootViewController(menu);
        w.makeKeyAndVisible();
        auto* play = new QuestionsViewController;
        play->playDailyChallenge();
        menu->present(play, false);
        return play;
    };
    shot(QStringLiteral("play-daily"), [&](Window& w) { openDaily(w); });
    shot(QStringLiteral("play-daily-time-up"), [&](Window& w) {
        auto* play = openDaily(w);
        while (play->round()->phase() == Round::Phase::asking)
            play->countdownTick();
    });
    shot(QStringLiteral("play-daily-done"), [&](Window& w) {
        auto* play = openDaily(w);
        for (int i = 0; i < 10 && play->round()->phase() != Round::Phase::over; ++i) {
            play->didSelectOption(int(play->round()->question()->correctAnswerIndex) + (i % 4 == 3 ? 1 : 0));
            play->nextButtonTapped();
        }
    });
    UserDefaults::standard().removeObjectForKey(DailyRecords::storeKey());
    // --- end of Daily Challenge ----------------------------------------------
    // --- Play Together: the set-up, a hand-over, an answer, the results -----
    const auto openTogether = [](Window& w, bool start) -> QObject* {
        auto* menu = new CategoryMenuViewController;
        w.setRootViewController(menu);
        w.makeKeyAndVisible();
        auto* setup = new TogetherSetupViewController;
        setup->addPlayer();
        setup->setName(0, QStringLiteral("Alice"));
        setup->setName(1, QStringLiteral("Bob"));
        setup->setName(2, QStringLiteral("Chen"));
        setup->chooseQuestionsEach(3);
        menu->present(setup, false);
        if (!start)
            return setup;
        auto* play = new QuestionsViewController;
        play->playTogether(setup->setup(), {});
        setup->present(play, false);
        return play;
    };
    shot(QStringLiteral("together-setup"), [&](Window& w) { openTogether(w, false); });
    shot(QStringLiteral("together-hand-over"), [&](Window& w) { openTogether(w, true); });
    shot(QStringLiteral("together-answered"), [&](Window& w) {
        auto* play = static_cast<QuestionsViewController*>(openTogether(w, true));
        play->readyTapped();
        play->didSelectOption(int(play->round()->question()->correctAnswerIndex));
    });
    shot(QStringLiteral("together-results"), [&](Window& w) {
        auto* play = static_cast<QuestionsViewController*>(openTogether(w, true));
        for (int turn = 0; turn < 9 && play->round()->phase() != Round::Phase::over; ++turn) {
            play->readyTapped();
            play->didSelectOption(int(play->round()->question()->correctAnswerIndex) + (turn % 3 == 1 ? 1 : 0));
            play->nextButtonTapped();
        }
    });
    // --- end of Play Together ---------------------------------------------------
    playThrough(QStringLiteral("music"), 0);
    shot(QStringLiteral("play-no-more-questions"), [&](Window& w) { openRound(w, QStringLiteral("music"), QuizMode::normal); });
    playThrough(QStringLiteral("general"), 1);
    shot(QStringLiteral("play-category-completed"), [&](Window& w) {
        auto* play = openRound(w, QStringLiteral("general"), QuizMode::normal);
        play->didSelectOption(correctIndex());
        play->nextButtonTapped();
    });
    return ok;
}

// ---- Statistics ------------------------------------------------------------
// What a player who has played a while has done, written through the records
// into the screenshot store: every category but one, every mode, some more
// than others, a few rounds past the chart's twenty.
void recordAWhileOfPlay()
{
    PlayerRecords& records = PlayerRecords::shared();
    records.reset();
    const QStringList categories = {QStringLiteral("entertainment"), QStringLiteral("general"),
                                    QStringLiteral("geography"), QStringLiteral("history"),
                                    QStringLiteral("literature"), QStringLiteral("science"),
                                    QStringLiteral("sports")};
    int c = 0;
    for (const QString& category : categories) {
        ++c;
        const QuestionList& questions = QuestionManager::shared().questionsInCategory(category);
        const qsizetype answered = std::min<qsizetype>(questions.size(), 6 + 9 * c);
        for (qsizetype i = 0; i < answered; ++i)
            records.recordAnswer(category, QuizMode::normal, questions.id(i), (i * 7 + c) % 10 < 7, 0);
        for (int r = 0; r < 2 + c; ++r)
            records.recordRound(category, QuizMode::normal, 10 * (3 + (r * 5 + c) % 9));
        for (int r = 0; r < 4 + 2 * c; ++r)
            records.recordRound(category, QuizMode::survival, 10 * (1 + (r * 7 + c) % 9 + r / 3));
        for (int r = 0; r < 3 * c + 2; ++r)
            records.recordRound(category, QuizMode::rapidFire, 10 * (4 + (r * 5 + c) % 8 + r / 4));
    }
}

// Three weeks of Daily Challenges up to the pictures' date, a few missed.
void recordDailyChallenges()
{
    const QDate today = DailyChallenge::today();
    UserDefaults::standard().removeObjectForKey(DailyRecords::storeKey());
    DailyRecords& daily = DailyRecords::shared();
    const QList<Question> questions = DailyChallenge::select(QuestionManager::shared().allQuestions(), today);
    QList<qint64> ids;
    for (const Question& question : questions)
        ids.append(question.id);
    for (int back = 21; back >= 0; --back) {
        if (back != 0 && (back % 6 == 0 || back == 13))
            continue; // missed
        const QDate date = today.addDays(-back);
        daily.start(date, ids);
        const int right = back == 0 ? 7 : 4 + back % 7;
        for (int i = 0; i < ids.size(); ++i)
            daily.mark(date, i < right ? DailyAttempt::Mark::right
                             : i + 1 == ids.size() ? DailyAttempt::Mark::noAnswer : DailyAttempt::Mark::wrong);
    }
}

bool saveStatistics(QQmlEngine& engine, const QString& directory, const QString& name)
{
    Window window(engine, windowSize);
    auto* menu = new CategoryMenuViewController;
    window.setRootViewController(menu);
    window.makeKeyAndVisible();
    menu->openStatistics();
    return save(window, directory, name);
}
// ---- end of Statistics -------------------------------------------------------

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(directory);

    QTemporaryDir storeDir;
    UserDefaults::setStandardFilePath(storeDir.filePath(QStringLiteral("store.dat")));
    // Every picture shows the same date.
    DailyChallenge::setClock([] { return QDate(2026, 12, 17); });
    setDebugLogSink([](const QString&) {});
    PlatformServices::shared().mail = std::make_shared<NoMail>();

    // Some progress, so the cards show scores and bars.
    QuestionManager& manager = QuestionManager::shared();
    manager.setCategory(QStringLiteral("science"), QuizMode::normal);
    for (int i = 0; i < 12; ++i) {
        manager.updateScore(QStringLiteral("science"), 10, QuizMode::normal);
        manager.markQuestionAsAttempted(QStringLiteral("science"), QuizMode::normal);
        manager.moveToNextQuestion(QuizMode::normal);
    }

    bool ok = true;
    QQmlEngine engine;
    // Every language: English in the folder itself, the others in a folder
    // named by their code (screenshots/de/, ...).
    const auto folderFor = [&directory](const QString& language) {
        const QString folder = language == u"en" ? directory : directory + u'/' + language;
        QDir().mkpath(folder);
        return folder;
    };
    for (const QString& language : Language::codes()) {
        Language::instance()->use(language);
        // The questions in that language where the resources hold them, as a
        // change of language in Settings brings them.
        QuestionManager::switchSharedBank(Bundle::mainBank());
        const QString directory = folderFor(language);
        for (const WindowSize& size : windowSizes) {
            for (const auto appearance : {Theme::Appearance::light, Theme::Appearance::dark}) {
                Device::setIdiom(size.idiom);
                windowSize = size.size.isEmpty() ? Device::screenSize() : size.size;
                Theme::instance()->setAppearance(appearance);
                const QString suffix = QStringLiteral("-%1-%2").arg(
                    QString::fromLatin1(size.name),
                    appearance == Theme::Appearance::dark ? QStringLiteral("dark") : QStringLiteral("light"));

                Window window(engine, windowSize);
                auto* menu = new CategoryMenuViewController;
                window.setRootViewController(menu);
                window.makeKeyAndVisible();
                ok &= save(window, directory, QStringLiteral("category-menu") + suffix);

                // --- Daily Challenge: the row of a day done, with a streak --------
                {
                    recordDailyChallenges();
                    Window dailyWindow(engine, windowSize);
                    dailyWindow.setRootViewController(new CategoryMenuViewController);
                    dailyWindow.makeKeyAndVisible();
                    ok &= save(dailyWindow, directory, QStringLiteral("category-menu-daily-done") + suffix);
                }
                // --- end of Daily Challenge ----------------------------------------

                PlayerRecords::shared().reset();
                menu->categoryTapped(6); // science
                ok &= save(window, directory, QStringLiteral("mode-picker") + suffix);

                // --- Review Mistakes: the row with three questions waiting ---------
                {
                    missScienceQuestions(3);
                    Window reviewWindow(engine, windowSize);
                    auto* reviewMenu = new CategoryMenuViewController;
                    reviewWindow.setRootViewController(reviewMenu);
                    reviewWindow.makeKeyAndVisible();
                    reviewMenu->categoryTapped(6); // science
                    ok &= save(reviewWindow, directory, QStringLiteral("mode-picker-review") + suffix);
                    PlayerRecords::shared().reset();
                }
                // --- end of Review Mistakes ----------------------------------------

                auto* picker = qobject_cast<QuizModeViewController*>(menu->presentedViewController());
                picker->openSettings();
                ok &= save(window, directory, QStringLiteral("settings") + suffix);

                auto* navigation = qobject_cast<NavigationController*>(picker->presentedViewController());
                auto* settings = qobject_cast<SettingsViewController*>(navigation->rootViewController());
                settings->contactUs();
                ok &= save(window, directory, QStringLiteral("settings-mail-alert") + suffix);

                // --- settings: the reset confirmation and the rating message ---
                qobject_cast<AlertController*>(settings->presentedViewController())->actionTapped(0);
                settle(window);
                settings->resetProgress();
                ok &= save(window, directory, QStringLiteral("settings-reset-confirmation") + suffix);
                qobject_cast<AlertController*>(settings->presentedViewController())->actionTapped(0); // Cancel
                settle(window);
                settings->rateApp(); // no app store on this system: a message
                ok &= save(window, directory, QStringLiteral("settings-rate-message") + suffix);
                // --- end of settings ---

                // Statistics: before the first round, then after a while of play.
                PlayerRecords::shared().reset();
                UserDefaults::standard().removeObjectForKey(DailyRecords::storeKey());
                ok &= saveStatistics(engine, directory, QStringLiteral("statistics-empty") + suffix);
                recordAWhileOfPlay();
                recordDailyChallenges();
                ok &= saveStatistics(engine, directory, QStringLiteral("statistics") + suffix);

                RandomSource::shared().seed(7);
                ok &= savePlayScreens(engine, directory, suffix);
            }
        }
    }

    // A desktop: the window maximized on a 1920 x 1080 screen, with the
    // phone layout the game opens with; the menu, the picker and a round.
    Device::setIdiom(Device::Idiom::phone);
    windowSize = QSize(1920, 1080);
    for (const auto appearance : {Theme::Appearance::light, Theme::Appearance::dark}) {
        Theme::instance()->setAppearance(appearance);
        const QString suffix = appearance == Theme::Appearance::dark ? QStringLiteral("-desktop-1920x1080-dark")
                                                                      : QStringLiteral("-desktop-1920x1080-light");
        {
            Window window(engine, windowSize);
            auto* menu = new CategoryMenuViewController;
            window.setRootViewController(menu);
            window.makeKeyAndVisible();
            ok &= save(window, directory, QStringLiteral("category-menu") + suffix);
            menu->categoryTapped(6); // science
            ok &= save(window, directory, QStringLiteral("mode-picker") + suffix);
        }
        RandomSource::shared().seed(7);
        {
            Window window(engine, windowSize);
            openRound(window, QStringLiteral("geography"), QuizMode::normal);
            ok &= save(window, directory, QStringLiteral("play-classic") + suffix);
        }
        {
            Window window(engine, windowSize);
            openRound(window, QStringLiteral("geography"), QuizMode::normal)->didSelectOption(correctIndex());
            ok &= save(window, directory, QStringLiteral("play-classic-right") + suffix);
        }
    }

    // The advertising moments with the demo's house advertisements: the
    // mode picker's banner, and an interstitial shown over the picker.
    installDemoAds();
    for (const QString& language : Language::codes()) {
        Language::instance()->use(language);
        // The questions in that language where the resources hold them, as a
        // change of language in Settings brings them.
        QuestionManager::switchSharedBank(Bundle::mainBank());
        const QString directory = folderFor(language);
        for (const auto idiom : {Device::Idiom::phone, Device::Idiom::tablet}) {
            Device::setIdiom(idiom);
            Theme::instance()->setAppearance(Theme::Appearance::light);
            const QString suffix = idiom == Device::Idiom::tablet ? QStringLiteral("-tablet-light")
                                                                  : QStringLiteral("-phone-light");
            Window window(engine, Device::screenSize());
            auto* menu = new CategoryMenuViewController;
            window.setRootViewController(menu);
            window.makeKeyAndVisible();
            menu->categoryTapped(6); // science
            ok &= save(window, directory, QStringLiteral("mode-picker-demo-banner") + suffix);

            InterstitialAdManager interstitials;
            interstitials.loadAd();
            QElapsedTimer timer;
            timer.start();
            while (!interstitials.interstitial() && timer.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            interstitials.showAd(menu);
            ok &= save(window, directory, QStringLiteral("demo-interstitial") + suffix);
        }
    }
    return ok ? 0 : 1;
}
