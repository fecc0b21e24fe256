// What the player is told about the store: a file that could not be fully
// read, once the first screen is up, and the first save that fails.
#include "CategoryMenuViewController.h"
#include "FakeServices.h"
#include "SceneDelegate.h"
#include "SharedGame.h"
#include "UserDefaults.h"
#include "Window.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cerrno>

Q_IMPORT_QML_PLUGIN(TrivoraPlatformPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraViewsPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraPlayPlugin)
Q_IMPORT_QML_PLUGIN(TrivoraMenusPlugin)

namespace {

// Appends matches in tree order. A hidden match is left out, but its children are still searched.
// isVisible() is also false for an item whose parent is hidden, so a closed alert contributes
// nothing.
void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& found)
{
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name && child->isVisible())
            found.append(child);
        collect(child, name, found);
    }
}

// Searches from the content item, so whatever is layered over the screens is covered too.
QList<QQuickItem*> visible(SceneDelegate& scene, const QString& name)
{
    QList<QQuickItem*> found;
    collect(scene.window()->quickWindow()->contentItem(), name, found);
    return found;
}

// One text for each alert on display and an empty list when there is none, so comparing whole
// lists also catches an alert too many.
QStringList shownMessages(SceneDelegate& scene)
{
    QStringList texts;
    for (QQuickItem* message : visible(scene, QStringLiteral("alertMessage")))
        texts.append(message->property("text").toString());
    return texts;
}

// Taps the alert's button once it has stayed in one place for a few polls
// (the alert lays itself out over a few frames).
void tapOk(SceneDelegate& scene)
{
    QRectF last;
    int steady = 0;
    QQuickItem* button = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
        const QList<QQuickItem*> buttons = visible(scene, QStringLiteral("primaryButton"));
        // With several such buttons on display, the last in tree order is taken. It is looked up
        // afresh at each poll, as the alert may not exist yet.
        button = buttons.isEmpty() ? nullptr : buttons.last();
        // A missing button or one without height gives an empty rectangle, which never counts as
        // steady.
        const QRectF now = button && button->height() > 0 ? button->mapRectToScene(button->boundingRect()) : QRectF();
        // Positions A, B, B, B, B give 0, 0, 1, 2, 3, so the wait ends at the fifth poll. Any move
        // starts the count again.
        steady = !now.isEmpty() && now == last ? steady + 1 : 0;
        last = now;
        return steady >= 3;
    }, 5000));
    QTest::mouseClick(button->window(), Qt::LeftButton, {}, last.center().toPoint());
}

} // namespace

class TestStoreNotices : public QObject
{
    Q_OBJECT

    QString m_storePath;

private Q_SLOTS:
    void initTestCase()
    {
        BankFixture& bank = prepareSharedGame();
        m_storePath = bank.path(QStringLiteral("store.dat"));
        QFile file(m_storePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The length is given because the text contains zero bytes, at the first of which a plain
        // string write would stop: 8 bytes up to the \1 and 28 of text make 36.
        file.write("TRVD\0\0\0\1 and then nothing that reads", 36);
    }

    void theMenuShowsWhatTheStoreHadToSay()
    {
        FakeServices services;
        QQmlEngine engine;
        SceneDelegate scene;
        scene.sceneWillConnect(engine);
        QVERIFY(QTest::qWaitForWindowExposed(scene.window()->quickWindow()));

        const QString copy = UserDefaults::standard().damagedCopyPath();
        QVERIFY(copy.startsWith(m_storePath + QStringLiteral(".damaged-")));
        // The notice comes up only some time after the window, hence the retrying comparison.
        QTRY_COMPARE(shownMessages(scene),
                     QStringList{QStringLiteral("Saved progress could not be fully read. What could be "
                                                "read is kept, and a copy of the saved file is at ")
                                 + QDir::toNativeSeparators(copy) + u'.'});
        QCOMPARE(visible(scene, QStringLiteral("alertTitle")).first()->property("text").toString(),
                 QStringLiteral("Saved Progress"));
        tapOk(scene);
        QTRY_COMPARE(shownMessages(scene), QStringList());

        // The first failed save is told over whatever screen is up; the game
        // goes on, and a second failure says nothing more.
        auto* menu = qobject_cast<CategoryMenuViewController*>(scene.window()->rootViewController());
        QVERIFY(menu);
        // From here on writes fail with the "no space left" error, which the message turns into
        // "the disk is full".
        UserDefaults::standard().failWritesForTesting(ENOSPC);
        // The alert of the first failure stays open during the second save, so the same single
        // message is expected both times.
        for (qint64 count : {7, 8}) {
            UserDefaults::standard().setInteger(count, QStringLiteral("CompletedCategoriesCount"));
            UserDefaults::standard().synchronize();
            QCoreApplication::processEvents();
            UserDefaults::standard().waitForWrites();
            QTRY_COMPARE(shownMessages(scene),
                         QStringList{QStringLiteral("Progress can't be saved: the disk is full")});
        }
        tapOk(scene);
        QTRY_COMPARE(shownMessages(scene), QStringList());
        // The store is shared by the whole process, so the forced failure must not outlive this
        // test.
        UserDefaults::standard().failWritesForTesting(0);
    }
};

QTEST_MAIN(TestStoreNotices)
#include "tst_storenotices.moc"
