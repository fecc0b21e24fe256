#include "BankFixture.h"
#include "FakeServices.h"
#include "QuestionManager.h"
#include "SceneDelegate.h"
#include "SharedGame.h"
#include "ViewController.h"
#include "Window.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

// A returning player's menu shows the stored progress first; the bank is read
// only once that menu is on screen, so that no reader slows its first frame.
class TestBankHold : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aReturningPlayersBankIsReadAfterTheFirstFrame()
    {
        BankFixture& bank = prepareSharedGame(
            R"({"science":{"currentQuestionIndex":0,"score":0,"totalQuestions":10,"attemptedQuestions":[]}})");
        FakeServices services;
        QQmlEngine engine;
        SceneDelegate scene;
        scene.sceneWillConnect(engine);
        QSignalSpy frames(scene.window()->quickWindow(), &QQuickWindow::frameSwapped);
        QVERIFY(QuestionManager::isSharedLoading());

        // Changed before the first frame: a reader that had not waited
        // would have read the ten science questions by now.
        bank.writeFile(QStringLiteral("science"), BankFixture::questions(QStringLiteral("science"), 1, 4));
        QThread::msleep(100);
        QVERIFY(frames.isEmpty());

        QTRY_VERIFY(!QuestionManager::isSharedLoading());
        QVERIFY(!frames.isEmpty());
        QCOMPARE(QuestionManager::shared().categoryProgress().value(QStringLiteral("science")).totalQuestions, 4);
    }
};

QTEST_MAIN(TestBankHold)
#include "tst_bankhold.moc"
