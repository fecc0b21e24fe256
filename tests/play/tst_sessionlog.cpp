#include "AppConstants.h"
#include "Device.h"
#include "LogCapture.h"
#include "PlayFixture.h"
#include "Theme.h"

#include <QPointer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
// In this bank option 0 is always the right answer.
constexpr int right = 0;
constexpr int wrong = 2;

// A bank with damage of each kind the reader forgives: a file that does not
// load at all (music), a question that cannot be answered (history, id 103),
// and a store whose progress has an entry that cannot be read (geology).
BankFixture& prepareDamagedBank()
{
    static BankFixture bank;
    bank.writeFile(QStringLiteral("science"), BankFixture::questions(QStringLiteral("science"), 1, 12));
    QJsonArray history = BankFixture::questions(QStringLiteral("history"), 100, 3);
    history.append(BankFixture::question(103, QStringLiteral("history"), 1));
    bank.writeFile(QStringLiteral("history"), history);
    bank.writeFile(QStringLiteral("music"), QByteArray("[{\"id\": 700, \"category\": \"music\", "));
    for (const char* sound : {"correct_answer.mp3", "wrong_answer.wav", "category_completed.wav",
                              "clock_ticking_sound.mp3", "hint_taken.wav"}) {
        QFile file(bank.bundle().resourceDirectory() + u'/' + QString::fromLatin1(sound));
        file.open(QIODevice::WriteOnly);
        file.write("sound");
    }
    bank.storeProgress(
        R"({"science":{"currentQuestionIndex":2,"score":20,"totalQuestions":12,"attemptedQuestions":[1,2]},)"
        R"("geology":{"currentQuestionIndex":"x","score":5,"totalQuestions":7,"attemptedQuestions":[9]}})");
    UserDefaults::setStandardFilePath(bank.path(QStringLiteral("store.dat")));
    Bundle::setMainResourceDirectory(bank.bundle().resourceDirectory());
    return bank;
}
} // namespace

// The whole debug log of a scripted session in every mode, against the log
// the game wrote for the same session before its rules moved into the round
// engine: every line, word for word and in order. Set TRIVORA_WRITE_SESSION_LOG
// to a file name to write the log instead.
class TestSessionLog : public QObject
{
    Q_OBJECT

    UiHarness* m_ui = nullptr;
    QPointer<QuestionsViewController> m_play;

    void open(const QString& category, QuizMode mode)
    {
        m_play = openRound(*m_ui, category, mode);
    }
    void answer(int option)
    {
        QVERIFY(m_play);
        m_play->didSelectOption(option);
        QCoreApplication::processEvents();
    }
    void next()
    {
        QVERIFY(m_play);
        m_play->nextButtonTapped();
        QCoreApplication::processEvents();
    }
    void lifeline(Lifeline which)
    {
        QVERIFY(m_play);
        m_play->lifelineButtonTouchUp(static_cast<int>(which));
        QCoreApplication::processEvents();
    }
    void tapMessage(const char* button = "primaryButton")
    {
        QVERIFY(tapAlertButton(*m_ui, QString::fromLatin1(button)));
        QVERIFY(m_ui->settle());
        settleAds();
    }
    void close()
    {
        QVERIFY(m_play);
        m_play->closeButtonTapped();
        QVERIFY(m_ui->settle());
        QTRY_VERIFY(!m_play);
        settleAds();
    }
    void waitUntilGone()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_play, 5000);
        settleAds();
    }
    // The moments that show an interstitial do so after a delay, and the ad
    // services answer on later turns of the event loop: both are let in
    // before the next step, so that the log keeps one order however fast or
    // busy the machine is.
    void settleAds() { QTest::qWait(AppConstants::presentationDelay + 100); }

    void playSession()
    {
        // Classic, resumed at the third science question: right, wrong, a
        // 50:50, a double dip decided on its second try, the expert.
        open(QStringLiteral("science"), QuizMode::normal);
        answer(right);
        next();
        answer(wrong);
        next();
        lifeline(Lifeline::fiftyFifty);
        answer(right);
        next();
        lifeline(Lifeline::doubleDip);
        tapMessage();
        answer(wrong);
        answer(right);
        next();
        lifeline(Lifeline::expertOpinion);
        QVERIFY(tapAlertButton(*m_ui, QStringLiteral("dismissButton")));
        QVERIFY(m_ui->settle());
        answer(wrong);
        close();

        // Survival: two right, then Game Over.
        open(QStringLiteral("science"), QuizMode::survival);
        answer(right);
        next();
        answer(right);
        next();
        answer(wrong);
        next(); // the result
        QTRY_VERIFY_WITH_TIMEOUT(m_play->infoAlert(), 5000);
        tapMessage();
        waitUntilGone();

        // Rapid Fire through all of history, then again until time is up.
        open(QStringLiteral("history"), QuizMode::rapidFire);
        for (int i = 0; i < 3; ++i) {
            answer(i == 1 ? wrong : right);
            next();
        }
        QTRY_VERIFY(m_play->infoAlert());
        tapMessage();
        waitUntilGone();
        open(QStringLiteral("science"), QuizMode::rapidFire);
        answer(right);
        next();
        while (m_play && !m_play->infoAlert())
            m_play->countdownTick();
        tapMessage();
        waitUntilGone();

        // Review: the three science mistakes, the first missed again and re-queued.
        open(QStringLiteral("science"), QuizMode::review);
        answer(wrong);
        next();
        for (int i = 0; i < 3; ++i) {
            answer(right);
            next();
        }
        QTRY_VERIFY(m_play->infoAlert());
        tapMessage();
        waitUntilGone();

        // Classic history to its end, then the category again with none left.
        open(QStringLiteral("history"), QuizMode::normal);
        for (int i = 0; i < 3; ++i) {
            answer(right);
            next();
        }
        QTRY_VERIFY(m_play->infoAlert());
        tapMessage();
        waitUntilGone();
        open(QStringLiteral("history"), QuizMode::normal);
        QTRY_VERIFY(m_play->infoAlert());
        tapMessage(); // Play Again
        answer(right);
        close();
    }

private Q_SLOTS:
    void initTestCase()
    {
        Device::setIdiom(Device::Idiom::phone);
        Theme::instance()->setAppearance(Theme::Appearance::light);
        prepareDamagedBank();
        RandomSource::shared().seed(7);
    }

    void sessionLogIsUnchanged()
    {
        LogCapture log;
        FakeAudio audio;
        {
            QuestionManager::shared();
            UiHarness ui;
            m_ui = &ui;
            playSession();
            m_ui = nullptr;
        }
        UserDefaults::standard().waitForWrites();
        const QStringList lines = log.lines();

        const QString writeTo = qEnvironmentVariable("TRIVORA_WRITE_SESSION_LOG");
        if (!writeTo.isEmpty()) {
            QFile out(writeTo);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write((lines.join(u'\n') + u'\n').toUtf8());
            QSKIP("session log written");
        }
        QFile golden(QStringLiteral(TRIVORA_SESSION_LOG));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QStringList expected =
            QString::fromUtf8(golden.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < std::min(lines.size(), expected.size()); ++i)
            QCOMPARE(lines.at(i), expected.at(i));
        QCOMPARE(lines.size(), expected.size());
    }
};

QTEST_MAIN(TestSessionLog)
#include "tst_sessionlog.moc"
