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
#include "SettingsViewController.h"
#include "Theme.h"

#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {

const QStringList allCategories = {QStringLiteral("entertainment"), QStringLiteral("general"), QStringLiteral("geography"),
                                   QStringLiteral("history"), QStringLiteral("literature"), QStringLiteral("music"),
                                   QStringLiteral("science"), QStringLiteral("sports")};

// A bank with every category, long texts and a long count.
BankFixture& prepareBank()
{
    static BankFixture bank;
    qint64 id = 1;
    for (const QString& category : allCategories) {
        QJsonArray questions;
        for (int i = 0; i < (category == QLatin1String("science") ? 120 : 12); ++i, ++id) {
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
        QFile file(bank.bundle().resourceDirectory() + u'/' + QString::fromLatin1(sound));
        file.open(QIODevice::WriteOnly);
        file.write("sound");
    }
    UserDefaults::setStandardFilePath(bank.path(QStringLiteral("store.dat")));
    Bundle::setMainResourceDirectory(bank.bundle().resourceDirectory());
    return bank;
}

void resetLifelines()
{
    for (const char* key : {"fiftyFiftyRemainingCount", "doubleDipRemainingCount", "expertOpinionRemainingCount"})
        UserDefaults::standard().removeObjectForKey(QString::fromLatin1(key));
}

qint64 correctIndex()
{
    return QuestionManager::shared().getCurrentQuestion()->correctAnswerIndex;
}

// Stops the round's one-second timer: the screen stays at this second.
void holdTheCountdown(QuestionsViewController* round)
{
    for (QTimer* timer : round->findChildren<QTimer*>())
        timer->stop();
}

QQuickItem* topView(UiHarness& ui)
{
    ViewController* top = ui.window().topViewController();
    return top ? top->view() : nullptr;
}

// Opens one moment of the game and gives the item a player reads then.
using Stage = std::function<QQuickItem*(UiHarness&)>;

QQuickItem* menu(UiHarness& ui)
{
    ui.show(new CategoryMenuViewController);
    ui.settle();
    return topView(ui);
}

QuizModeViewController* picker(UiHarness& ui)
{
    menu(ui);
    auto* categories = qobject_cast<CategoryMenuViewController*>(ui.window().rootViewController());
    categories->categoryTapped(int(allCategories.indexOf(QStringLiteral("science"))));
    ui.settle();
    return qobject_cast<QuizModeViewController*>(categories->presentedViewController());
}

QQuickItem* settings(UiHarness& ui)
{
    picker(ui)->openSettings();
    ui.settle();
    return topView(ui);
}

QQuickItem* alert(UiHarness& ui)
{
    QQuickItem* found = nullptr;
    QTest::qWaitFor([&] {
        found = ui.findVisible(QStringLiteral("infoAlert"));
        return found && found->opacity() == 1;
    }, 3000);
    return found;
}

QQuickItem* play(UiHarness& ui, const QString& category, QuizMode mode,
                 const std::function<QQuickItem*(QuestionsViewController*)>& then = {})
{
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

QMap<QString, Stage> stages()
{
    const QString geography = QStringLiteral("geography");
    QMap<QString, Stage> all;
    all[QStringLiteral("menu")] = menu;
    all[QStringLiteral("mode picker")] = [](UiHarness& ui) { picker(ui); return topView(ui); };
    all[QStringLiteral("settings")] = settings;
    all[QStringLiteral("settings, mail alert")] = [](UiHarness& ui) {
        settings(ui);
        auto* navigation = qobject_cast<NavigationController*>(ui.window().topViewController());
        qobject_cast<SettingsViewController*>(navigation->rootViewController())->contactUs();
        ui.settle();
        QQuickItem* card = nullptr;
        QTest::qWaitFor([&] { return (card = ui.findVisible(QStringLiteral("alertCard"))) != nullptr; }, 3000);
        return card;
    };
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
    all[QStringLiteral("expert panel")] = [=](UiHarness& ui) {
        return play(ui, geography, QuizMode::normal, [&ui](QuestionsViewController* round) {
            round->lifelineButtonTouchUp(2);
            QQuickItem* panel = nullptr;
            QTest::qWaitFor([&] {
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
            return alert(ui);
        });
    };
    all[QStringLiteral("rapid fire")] = [=](UiHarness& ui) { return play(ui, geography, QuizMode::rapidFire); };
    all[QStringLiteral("rapid fire, last seconds")] = [=](UiHarness& ui) {
        return play(ui, geography, QuizMode::rapidFire, [](QuestionsViewController* round) {
            round->didSelectOption(correctIndex());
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
            if (!pulse || !box->property("pulsePeak").isValid())
                return static_cast<QQuickItem*>(nullptr);
            QTest::qWaitFor([pulse] { return !pulse->property("running").toBool(); }, 3000);
            box->setProperty("pulseColour", box->property("pulsePeak"));
            return round->view();
        });
    };
    return all;
}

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
        // The menu's window is tall enough to show every card at once.
        const QSize screen = Device::screenSize();
        UiHarness ui(stage == QLatin1String("menu") ? QSize(screen.width(), tablet ? 2000 : 1600) : screen);
        QQuickItem* root = stages().value(stage)(ui);
        QVERIFY(root);
        QVERIFY(ScreenProbe::waitUntilStill(ui.quickWindow()));

        const QList<ScreenProbe::TextReading> readings = ScreenProbe::readTexts(ui.quickWindow(), root);
        QVERIFY(!readings.isEmpty());
        QList<ScreenProbe::TextReading> failures;
        for (const auto& reading : readings) {
            qInfo().noquote() << QStringLiteral("contrast %1 %2: %3 %4 on %5")
                                     .arg(reading.path)
                                     .arg(reading.ratio, 0, 'f', 2)
                                     .arg(reading.required, 0, 'f', 1)
                                     .arg(reading.colour.name(QColor::HexArgb), reading.worstBackground.name());
            if (reading.ratio < reading.required)
                failures.append(reading);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("below AA:\n") + describe(failures)));
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
