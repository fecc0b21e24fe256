// Questions that push the play screen: more than nine options, played from
// the keyboard (0 answers with the tenth option and Tab reaches every one),
// and texts of 100 KB that must not hold the screen up.
#include "PlayFixture.h"
#include "Theme.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
const QString science = QStringLiteral("science");
const QString history = QStringLiteral("history");
constexpr int optionCount = 12;
} // namespace

class TestManyOptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        BankFixture& bank = preparePlayBank();
        QJsonArray questions;
        for (qint64 correct : {9, 0})
            questions.append(BankFixture::question(questions.size() + 1, science, optionCount, correct));
        bank.writeFile(science, questions);

        // The first history question has 100 KB in its text, its third
        // option (one word, nowhere to wrap) and its explanation.
        const QString huge(100 * 1024, u'W');
        QJsonObject longTexts = BankFixture::question(100, history, 4, 0);
        longTexts.insert(QStringLiteral("questionText"), huge);
        longTexts.insert(QStringLiteral("options"),
                         QJsonArray{QStringLiteral("Short"), QStringLiteral("Also short"), huge, QStringLiteral("Last")});
        longTexts.insert(QStringLiteral("explanation"), huge);
        bank.writeFile(history, QJsonArray{longTexts, BankFixture::question(101, history)});
        Theme::instance()->setAppearance(Theme::Appearance::light);
    }
    void init() { forgetPlayState(); }

    void zeroAnswersWithTheTenthOption()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        openRound(ui, science, QuizMode::normal);
        QTRY_VERIFY(optionButton(ui, optionCount - 1) && optionButton(ui, optionCount - 1)->height() > 0);
        ui.key(Qt::Key_0);
        QTRY_COMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 10"));
        QCOMPARE(QuestionManager::shared().categoryProgress().value(science).attemptedQuestions.size(), 1);
        QCOMPARE(ui.find(QStringLiteral("optionIcon"), optionButton(ui, 9))->isVisible(), true);
    }

    void tabReachesEveryOption()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        openRound(ui, science, QuizMode::normal);
        QTRY_VERIFY(optionButton(ui, optionCount - 1) && optionButton(ui, optionCount - 1)->height() > 0);
        QSet<QString> reached;
        for (int press = 0; press < 40 && reached.size() < optionCount; ++press) {
            ui.key(Qt::Key_Tab);
            if (QQuickItem* focused = ui.quickWindow()->activeFocusItem())
                if (focused->objectName().startsWith(QStringLiteral("option_")))
                    reached.insert(focused->objectName());
        }
        QCOMPARE(reached.size(), optionCount);
        QCOMPARE(ui.quickWindow()->activeFocusItem(), optionButton(ui, optionCount - 1));
        ui.key(Qt::Key_Space); // the twelfth: wrong, and the tenth is shown right
        QTRY_COMPARE(ui.find(QStringLiteral("optionIcon"), optionButton(ui, optionCount - 1))->isVisible(), true);
        QCOMPARE(ui.find(QStringLiteral("optionIcon"), optionButton(ui, 9))->isVisible(), true);
        QCOMPARE(shownText(ui, QStringLiteral("scoreLabel")), QStringLiteral("Score: 0"));
    }

    // A question whose texts run to 100 KB shows, answers and moves on like
    // any other: the card shows the start of each text, and Next brings the
    // next question at once rather than after minutes of layout.
    void hugeTextsDoNotHoldTheScreenUp()
    {
        FakeAds ads;
        FakeAudio audio;
        UiHarness ui;
        openRound(ui, history, QuizMode::normal);
        QTRY_VERIFY(optionButton(ui, 3) && optionButton(ui, 3)->height() > 0);
        const QString option = ui.find(QStringLiteral("optionTitle"), optionButton(ui, 2))->property("text").toString();
        QVERIFY(option.startsWith(QStringLiteral("WWWW")));
        QVERIFY(option.endsWith(QChar(0x2026)));
        QVERIFY(shownText(ui, QStringLiteral("questionLabel")).endsWith(QChar(0x2026)));
        QCOMPARE(optionButton(ui, 0)->height(), optionButton(ui, 2)->height());

        ui.key(Qt::Key_1);
        QTRY_VERIFY(ui.findVisible(QStringLiteral("explanationLabel")));
        QVERIFY(shownText(ui, QStringLiteral("explanationLabel")).endsWith(QChar(0x2026)));
        QTRY_VERIFY(ui.findVisible(QStringLiteral("nextButton")));
        ui.key(Qt::Key_Return);
        QTRY_COMPARE(shownText(ui, QStringLiteral("questionLabel")), QStringLiteral("Question 101?"));
        QTRY_VERIFY(optionButton(ui, 3) && optionButton(ui, 3)->height() > 0);
        QVERIFY(optionButton(ui, 0)->height() < 200); // short options, short buttons again
    }
};

QTEST_MAIN(TestManyOptions)
#include "tst_manyoptions.moc"
