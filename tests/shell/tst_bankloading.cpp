#include "CategoryMenuViewController.h"
#include "DebugLog.h"
#include "FakeServices.h"
#include "LogCapture.h"
#include "QuestionManager.h"
#include "QuizModeViewController.h"
#include "SceneDelegate.h"
#include "SharedGame.h"
#include "Window.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {
// Science was played with an older bank of five questions (id 99 is gone
// since); the bank now has ten science and three history questions.
const QByteArray storedProgress =
    R"({"science":{"currentQuestionIndex":3,"score":30,"totalQuestions":5,"attemptedQuestions":[1,2,99]}})";

void collect(QQuickItem* item, const QString& prefix, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName().startsWith(prefix))
            found.append(child);
        collect(child, prefix, found);
    }
}

QQuickItem* childNamed(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    collect(item, name, found);
    for (QQuickItem* candidate : found)
        if (candidate->objectName() == name)
            return candidate;
    return nullptr;
}

// What each card on the menu shows: "Title Score: N answered/total".
QStringList cardTexts(QQuickWindow* window)
{
    QList<QQuickItem*> cards;
    collect(window->contentItem(), QStringLiteral("category_"), cards);
    QStringList texts;
    for (QQuickItem* card : cards) {
        QStringList parts;
        for (const char* name : {"cardTitle", "cardScore", "cardProgress"}) {
            QQuickItem* text = childNamed(card, QLatin1String(name));
            parts.append(text ? text->property("text").toString() : QStringLiteral("?"));
        }
        texts.append(parts.join(u' '));
    }
    return texts;
}
} // namespace

// The menu appears before the bank has been read; its cards follow the bank
// when it joins, and the debug lines keep the order of reading it first.
class TestBankLoading : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theMenuComesFirstAndTheBankJoinsIt()
    {
        BankFixture& bank = prepareSharedGame(storedProgress);

        // The lines of the same bank and store read the plain way, first thing.
        QStringList bankLines;
        {
            BankFixture copy;
            copy.writeFile(QStringLiteral("science"), BankFixture::questions(QStringLiteral("science"), 1, 10));
            copy.writeFile(QStringLiteral("history"), BankFixture::questions(QStringLiteral("history"), 100, 3));
            copy.storeProgress(storedProgress);
            LogCapture log;
            QuestionManager plain(copy.store(), copy.bundle());
            bankLines = log.lines();
        }
        QVERIFY(bankLines.contains(QStringLiteral("Successfully loaded 10 questions from science.json")));

        // A bank that takes until the test lets it go.
        QSemaphore gate;
        const Bundle bundle = bank.bundle();
        QuestionManager::startLoadingShared([&gate, bundle] {
            gate.acquire();
            return readBank(bundle);
        });
        QVERIFY(QuestionManager::isSharedLoading());

        FakeServices services;
        LogCapture log;
        QQmlEngine engine;
        SceneDelegate scene;
        scene.sceneWillConnect(engine);
        QQuickWindow* window = scene.window()->quickWindow();
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        QTRY_VERIFY(frames.count() > 0);

        // The first frame is drawn with the bank still unread: the menu shows
        // what the store holds, and no line of the bank has come out.
        QVERIFY(QuestionManager::isSharedLoading());
        QCOMPARE(cardTexts(window), QStringList{QStringLiteral("Science & Technology Score: 30 3/5")});
        QVERIFY(log.lines().isEmpty());

        // A tap meanwhile opens the picker once the bank is there, not before.
        auto* menu = qobject_cast<CategoryMenuViewController*>(scene.window()->rootViewController());
        QVERIFY(menu);
        QList<QQuickItem*> cards;
        collect(window->contentItem(), QStringLiteral("category_science"), cards);
        QCOMPARE(cards.size(), 1);
        const QPointF centre = cards.first()->mapToScene(
            QPointF(cards.first()->width() / 2, cards.first()->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        // The tap has been handled; the bank still waits at the gate.
        QVERIFY(!menu->presentedViewController());
        QVERIFY(QuestionManager::isSharedLoading());

        gate.release();
        QTRY_VERIFY(!QuestionManager::isSharedLoading());
        QTRY_COMPARE(cardTexts(window),
                     QStringList({QStringLiteral("History Score: 0 0/3"),
                                  QStringLiteral("Science & Technology Score: 30 2/10")}));
        QTRY_VERIFY(qobject_cast<QuizModeViewController*>(menu->presentedViewController()));

        // The bank's lines, as read first thing, then those that waited for
        // it (the scene's banner request, the tap).
        const QStringList lines = log.lines();
        QVERIFY2(lines.size() > bankLines.size(), qPrintable(lines.join(u'\n')));
        QCOMPARE(lines.mid(0, bankLines.size()), bankLines);
        QCOMPARE(lines.mid(bankLines.size()).count(QStringLiteral("Debug - Selected category: science")), 1);
        QCOMPARE(QuestionManager::shared().questionCount(QStringLiteral("science")), 10);

        // Back on the menu after some points, the same cards show the new
        // counts: they are not made again.
        QList<QQuickItem*> before;
        collect(window->contentItem(), QStringLiteral("category_"), before);
        QCOMPARE(before.size(), 2);
        const QPointer<QQuickItem> historyCard = before.at(0);
        QuestionManager::shared().updateScore(QStringLiteral("history"), 10, QuizMode::normal);
        menu->loadCategories();
        QTRY_COMPARE(cardTexts(window),
                     QStringList({QStringLiteral("History Score: 10 0/3"),
                                  QStringLiteral("Science & Technology Score: 30 2/10")}));
        QList<QQuickItem*> after;
        collect(window->contentItem(), QStringLiteral("category_"), after);
        QCOMPARE(after, before);
        QVERIFY(historyCard);
    }
};

QTEST_MAIN(TestBankLoading)
#include "tst_bankloading.moc"
