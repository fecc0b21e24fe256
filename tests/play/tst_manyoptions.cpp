// A question with more than nine options, played from the keyboard: 0
// answers with the tenth option and Tab reaches every one.
#include "PlayFixture.h"
#include "Theme.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
const QString science = QStringLiteral("science");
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
};

QTEST_MAIN(TestManyOptions)
#include "tst_manyoptions.moc"
