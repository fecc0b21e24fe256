#include "BankFiles.h"
#include "BankFixture.h"
#include "CategoryMenuViewController.h"
#include "FakeServices.h"
#include "Language.h"
#include "QuestionManager.h"
#include "SceneDelegate.h"
#include "Window.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {

constexpr int perCategory = 12500; // eight of them: a bank of 100,000

void collect(QQuickItem* item, const QString& prefix, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->isVisible() && child->objectName().startsWith(prefix))
            found.append(child);
        collect(child, prefix, found);
    }
}

QString textOf(QQuickItem* card, const QString& name)
{
    QList<QQuickItem*> found;
    collect(card, name, found);
    for (QQuickItem* item : found)
        if (item->objectName() == name)
            return item->property("text").toString();
    return QStringLiteral("?");
}

// What each card drawn on the menu shows, in the order drawn:
// "identifier: Score: N answered/total".
QStringList cardTexts(QQuickWindow* window)
{
    QList<QQuickItem*> cards;
    collect(window->contentItem(), QStringLiteral("category_"), cards);
    QStringList texts;
    for (QQuickItem* card : cards) {
        if (card->width() <= 0 || card->height() <= 0)
            continue;
        texts.append(card->objectName() + QStringLiteral(": ") + textOf(card, QStringLiteral("cardScore")) + u' '
                     + textOf(card, QStringLiteral("cardProgress")));
    }
    return texts;
}

// The menu's own item, which knows how many cards its first screen holds.
QQuickItem* menuScreen(QQuickWindow* window)
{
    QList<QQuickItem*> pending = {window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->metaObject()->indexOfProperty("cardsOnFirstScreen") >= 0)
            return item;
        pending += item->childItems();
    }
    return window->contentItem();
}

// The eight categories in the menu's order, each with `progress`.
QStringList eightCards(const QString& progress)
{
    QStringList keys = categoryQuestionFiles();
    keys.sort();
    QStringList texts;
    for (const QString& key : keys)
        texts.append(QStringLiteral("category_") + key + QStringLiteral(": Score: 0 ") + progress);
    return texts;
}

} // namespace

// A first launch with a big bank: nothing stored yet, and the bank takes a
// while to read. The menu's first frame already shows the eight cards (as
// many as the window holds), and their counts follow when the bank has
// joined; the bank is read only once that frame is up.
class TestFirstLaunch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFirstFrameShowsTheEightCards()
    {
        static BankFixture bank;
        qint64 id = 1;
        for (const QString& category : categoryQuestionFiles()) {
            bank.writeFile(category, BankFixture::questions(category, id, perCategory));
            id += perCategory;
        }
        UserDefaults::setStandardFilePath(bank.path(QStringLiteral("first-launch.dat")));
        Bundle::setMainResourceDirectory(bank.bundle().resourceDirectory());

        FakeServices services;
        QQmlEngine engine;
        SceneDelegate scene;
        scene.sceneWillConnect(engine);
        QQuickWindow* window = scene.window()->quickWindow();
        // Changed before the first frame: the bank is read only after it,
        // so the game counts this file as it is now.
        const QString science = QStringLiteral("science");
        bank.writeFile(science, BankFixture::questions(science, 1, perCategory - 1));

        // Read the moment each frame is drawn, before anything else runs.
        QList<QStringList> frames;
        QList<bool> loading;
        const QMetaObject::Connection watching = connect(window, &QQuickWindow::frameSwapped, this, [&] {
            frames.append(cardTexts(window));
            loading.append(QuestionManager::isSharedLoading());
        }, Qt::DirectConnection);
        QTRY_VERIFY(!frames.isEmpty());

        // The first frame: the cards the window has room for (all eight
        // where it holds them), the rest made right after it.
        QVERIFY(loading.first());
        const int onScreen = std::min(8, menuScreen(window)->property("cardsOnFirstScreen").toInt());
        QVERIFY(onScreen >= 1);
        QCOMPARE(frames.first(), eightCards(QStringLiteral("0/…")).mid(0, onScreen));
        auto* menu = qobject_cast<CategoryMenuViewController*>(scene.window()->rootViewController());
        QVERIFY(menu);
        QCOMPARE(menu->cardCount(), 8);
        QCOMPARE(menu->cards().first().toMap().value(QStringLiteral("accessibleDescription")).toString(),
                 QStringLiteral("Score 0, questions still loading"));

        // The bank joins the same cards: the counts come, no card goes.
        QTRY_VERIFY_WITH_TIMEOUT(!QuestionManager::isSharedLoading(), 30000);
        // The counts as the game writes numbers ("12,500" in English).
        QStringList joined = eightCards(QStringLiteral("0/") + Language::number(perCategory));
        joined.replace(joined.indexOf(QStringLiteral("category_science: Score: 0 0/") + Language::number(perCategory)),
                       QStringLiteral("category_science: Score: 0 0/") + Language::number(perCategory - 1));
        QTRY_COMPARE(cardTexts(window), joined);
        for (const QStringList& frame : std::as_const(frames))
            QVERIFY(frame.size() >= onScreen);
        QCOMPARE(QuestionManager::shared().allQuestions().size(), 8 * perCategory - 1);
        disconnect(watching);
    }
};

QTEST_MAIN(TestFirstLaunch)
#include "tst_firstlaunch.moc"
