/*
 * Runs UserDefaults against real files in temporary folders: what it reads back, how it treats
 * damaged, newer, linked, read-only and large stores, and what it does when a save fails or a
 * process is killed. A change is visible in memory at once and reaches the file later, when the
 * event loop turns, when waitForWrites() is called or when the store is destroyed. synchronize()
 * does not wait for that write; it tells whether saving is known to fail. Tests that judge a
 * finished write therefore call waitForWrites() first, and reopen the path to see what the file
 * holds.
 */
#include "StoreFile.h"
#include "UserDefaults.h"

#include <QDataStream>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The spaces in the crafted stores only set the fields apart: header, version, entry count, then
// for an entry the key length, key, type number, null flag and value. Numbers are big-endian, as
// QDataStream writes them by default.
QByteArray fromHex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE here return from this helper only; the test is marked as failed but its
// body goes on. The file is closed, and so flushed, on return, before a store opens it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The store as earlier versions of the game wrote it: QDataStream's form of
// the whole QVariant map after the header.
QByteArray writtenByQDataStream(const QMap<QString, QVariant>& map, quint32 version = 1)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The byte layout depends on the stream version, so it is pinned; with the default, a newer Qt
    // could change the bytes these tests compare.
    stream.setVersion(QDataStream::Qt_6_4);
    stream << quint32(0x54525644) << version << map;
    return bytes;
}

// The keys come out in QMap order, capitals before small letters, so fiftyFiftyRemainingCount is
// the last entry in the file. The counts are qint64 because the type number is part of the written
// bytes, which the tests compare byte for byte.
const QMap<QString, QVariant> playedStore = {
    {QStringLiteral("CategoryProgress"),
     QByteArray(R"({"science":{"currentQuestionIndex":3,"score":20,"totalQuestions":10,"attemptedQuestions":[1,2,3]}})")},
    {QStringLiteral("CompletedCategoriesCount"), qint64(2)},
    {QStringLiteral("doubleDipRemainingCount"), qint64(4)},
    {QStringLiteral("expertOpinionRemainingCount"), qint64(3)},
    {QStringLiteral("fiftyFiftyRemainingCount"), qint64(1)},
};

// Every file in `folder` but the store itself.
QStringList filesBeside(const QString& folder, const QString& storeName)
{
    // Folders count as well as files, so a test with a subfolder has to expect it in the list.
    // Names that begin with a dot are left out, since QDir::Hidden is not given.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    names.removeAll(storeName);
    return names;
}

} // namespace

class TestUserDefaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void absentKeysReadAsNothingOrZero()
    {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(QStringLiteral("store.dat")));
        QVERIFY(!store.dataForKey(QStringLiteral("CategoryProgress")).has_value());
        QVERIFY(!store.objectForKey(QStringLiteral("fiftyFiftyRemainingCount")).has_value());
        QCOMPARE(store.integerForKey(QStringLiteral("CompletedCategoriesCount")), 0);
    }

    void valuesSurviveARestartAfterSynchronize()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        const QByteArray json = R"({"science":{"currentQuestionIndex":1}})";
        {
            UserDefaults store(path);
            store.setObject(json, QStringLiteral("CategoryProgress"));
            store.setInteger(4, QStringLiteral("doubleDipRemainingCount"));
            store.setInteger(0, QStringLiteral("expertOpinionRemainingCount"));
            // This is 2^53 + 1, the first whole number a double cannot hold; a store that passed
            // integers through double would give back 9007199254740992.
            store.setInteger(Q_INT64_C(9007199254740993), QStringLiteral("big"));
            QVERIFY(store.synchronize());
        }
        UserDefaults reopened(path);
        QCOMPARE(reopened.dataForKey(QStringLiteral("CategoryProgress")).value(), json);
        QCOMPARE(reopened.integerForKey(QStringLiteral("doubleDipRemainingCount")), 4);
        QCOMPARE(reopened.integerForKey(QStringLiteral("big")), Q_INT64_C(9007199254740993));
        // A stored 0 is present, unlike an absent key.
        QVERIFY(reopened.objectForKey(QStringLiteral("expertOpinionRemainingCount")).has_value());
    }

    void aNonNumberReadsAsZero()
    {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(QStringLiteral("store.dat")));
        store.setObject(QStringLiteral("many"), QStringLiteral("fiftyFiftyRemainingCount"));
        QCOMPARE(store.integerForKey(QStringLiteral("fiftyFiftyRemainingCount")), 0);
    }

    void aDamagedFileReadsAsEmptyAndIsReplaced_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("text") << QByteArray("[General]\nCategoryProgress=oops\n");
        // Eight bytes of header and version, then three of the four bytes of the entry count. The
        // length 11 is given because the data contains zero bytes, at which a plain C string would
        // end after four.
        QTest::newRow("truncated") << QByteArray("\x54\x52\x56\x44\x00\x00\x00\x01\x00\x00\xff", 11);
        QTest::newRow("empty") << QByteArray();
    }
    void aDamagedFileReadsAsEmptyAndIsReplaced()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        {
            UserDefaults store(path);
            QVERIFY(!store.dataForKey(QStringLiteral("CategoryProgress")).has_value());
            QCOMPARE(store.integerForKey(QStringLiteral("CompletedCategoriesCount")), 0);
            store.setInteger(2, QStringLiteral("CompletedCategoriesCount"));
            QVERIFY(store.synchronize()); // the damaged file read earlier is no failed write
            store.setInteger(2, QStringLiteral("CompletedCategoriesCount"));
            QVERIFY(store.synchronize());
        }
        // The block above does not wait for its write, so this also relies on the destructor
        // saving what is pending.
        QCOMPARE(UserDefaults(path).integerForKey(QStringLiteral("CompletedCategoriesCount")), 2);
    }

    // A store chosen in a folder that does not exist yet (--store) is saved
    // there, the folder made.
    void aStoreInAFolderNotMadeYetIsSaved()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new/folder/store.dat"));
        {
            UserDefaults store(path);
            store.setInteger(3, QStringLiteral("CompletedCategoriesCount"));
            // Waiting first makes synchronize() answer for the finished write, including the
            // making of the two missing folders, rather than for one still to come.
            store.waitForWrites();
            QVERIFY(store.synchronize());
        }
        QCOMPARE(UserDefaults(path).integerForKey(QStringLiteral("CompletedCategoriesCount")), 3);
        QCOMPARE(filesBeside(dir.filePath(QStringLiteral("new/folder")), QStringLiteral("store.dat")),
                 QStringList());
    }

    void synchronizeReportsAFileThatCannotBeWritten()
    {
        QTemporaryDir dir;
        // A directory stands where the store file should be.
        const QString path = dir.filePath(QStringLiteral("blocked"));
        // A folder in the way stops the save whatever the user's rights, so the test also holds
        // when it is run as root, who passes ordinary permission checks.
        QVERIFY(QDir().mkpath(path));
        UserDefaults store(path);
        store.setInteger(1, QStringLiteral("CompletedCategoriesCount"));
        // The result is ignored here because the write has not been tried yet; only after
        // waitForWrites() is the failure known, and the second call must report it.
        store.synchronize();
        store.waitForWrites();
        QVERIFY(!store.synchronize());
    }

    // Files that once stopped the game at every start, and other crafted
    // stores: each reads as damage, nothing past the damage is believed.
    void craftedFilesAreReadAsDamage_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("recovered");
        const QStringList none;
        // One entry "x" whose value claims to be a bit array of length -1.
        QTest::newRow("bit array of length -1")
            << fromHex("54525644 00000001 00000001 00000002 0078 0000000d 00 ffffffffffffffff") << none;
        // The length claims 2147483647 bytes and one follows, so a length must be checked against
        // what is left in the file before it is used.
        QTest::newRow("byte array longer than the file")
            << fromHex("54525644 00000001 00000001 00000002 0078 0000000c 00 7fffffff 41") << none;
        // Length ffffffff is QDataStream's mark for a null QByteArray, not a count; the store
        // takes such a value as damage.
        QTest::newRow("null byte array")
            << fromHex("54525644 00000001 00000001 00000002 0078 0000000c 01 ffffffff") << none;
        QTest::newRow("key longer than the file")
            << fromHex("54525644 00000001 00000001 fffffffe 0078") << none;
        // A key is UTF-16, two bytes a unit, so 3 bytes cannot be a key, even though they are all
        // there and the value behind them is well formed.
        QTest::newRow("key of an odd length")
            << fromHex("54525644 00000001 00000001 00000003 007800 00000004 00 0000000000000001") << none;
        // QDataStream would read this string, and the map in the next row, without complaint; in a
        // store file they count as damage, because the reader takes neither kind of value.
        QTest::newRow("a string value")
            << fromHex("54525644 00000001 00000001 00000002 0078 0000000a 00 00000002 0041") << none;
        QTest::newRow("a map value")
            << fromHex("54525644 00000001 00000001 00000002 0078 00000008 00 00000000") << none;
        // The count of 4294967295 is not believed: the one entry that is there is kept, and
        // running out of bytes before the second is the damage.
        QTest::newRow("four billion entries, one there")
            << fromHex("54525644 00000001 ffffffff 00000002 0078 00000004 00 0000000000000007")
            << QStringList{QStringLiteral("x")};
        QTest::newRow("bytes after the last entry")
            << fromHex("54525644 00000001 00000001 00000002 0078 00000004 00 0000000000000007 00")
            << QStringList{QStringLiteral("x")};
        // Version 0 is damage, with a copy made, whereas version 2 is treated as a newer store
        // further down and gets no copy.
        QTest::newRow("version 0") << fromHex("54525644 00000000 00000000") << none;
    }
    void craftedFilesAreReadAsDamage()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, recovered);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        writeFile(path, contents);
        UserDefaults store(path);
        for (const QString& key : {QStringLiteral("x"), QStringLiteral("CategoryProgress")})
            QCOMPARE(store.objectForKey(key).has_value(), recovered.contains(key));
        if (!recovered.isEmpty())
            QCOMPARE(store.integerForKey(QStringLiteral("x")), 7);
        QVERIFY(!store.damagedCopyPath().isEmpty());
        QCOMPARE(readFile(store.damagedCopyPath()), contents);
    }

    // A store cut short, empty or overwritten: what reads before the damage
    // is kept, the file itself is copied beside the store before anything is
    // written, and the player hears of it once, with the copy's place.
    void aDamagedStoreKeepsWhatReadsAndACopy_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QStringList>("recovered");
        const QByteArray whole = writtenByQDataStream(playedStore);
        QStringList allButLast = playedStore.keys();
        allButLast.removeLast();
        // The last entry ends in an 8-byte integer after a 4-byte type and a 1-byte null flag, so
        // ten bytes take the value, the flag and one byte of the type. The four entries before it
        // stay whole.
        QTest::newRow("ten bytes cut off") << whole.chopped(10) << allButLast;
        // Header and version take 8 bytes, the count 4, the key length 4, the key 32, the type 4,
        // the flag 1 and the value's length 4, which makes 57. The cut at 60 leaves three bytes of
        // the JSON, so not even the first entry is recovered.
        QTest::newRow("cut inside the progress")
            << whole.left(60) << QStringList();
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n not a store at all") << QStringList();
    }
    void aDamagedStoreKeepsWhatReadsAndACopy()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, recovered);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.store"));
        writeFile(path, contents);
        {
            UserDefaults store(path);
            for (auto entry = playedStore.cbegin(); entry != playedStore.cend(); ++entry) {
                QCOMPARE(store.objectForKey(entry.key()).has_value(), recovered.contains(entry.key()));
                if (recovered.contains(entry.key()))
                    QCOMPARE(store.objectForKey(entry.key()).value(), entry.value());
            }
            const QStringList beside = filesBeside(dir.path(), QStringLiteral("defaults.store"));
            QCOMPARE(beside.size(), 1);
            QVERIFY2(beside.first().startsWith(QStringLiteral("defaults.store.damaged-")
                                               + QDate::currentDate().toString(Qt::ISODate)),
                     qPrintable(beside.first()));
            QCOMPARE(store.damagedCopyPath(), dir.filePath(beside.first()));
            QCOMPARE(readFile(store.damagedCopyPath()), contents);
            QCOMPARE(readFile(path), contents); // untouched until the next save

            QStringList notices;
            // The damage was found in the constructor, before there was a handler, so the notice
            // has to be held until one is set; it arrives during setNoticeHandler(), without a
            // turn of the event loop.
            store.setNoticeHandler([&](const QString& message) { notices.append(message); });
            QCOMPARE(notices,
                     QStringList{QStringLiteral("Saved progress could not be fully read. What could "
                                                "be read is kept, and a copy of the saved file is at ")
                                 + QDir::toNativeSeparators(store.damagedCopyPath()) + u'.'});
            store.setInteger(9, QStringLiteral("CompletedCategoriesCount"));
            QVERIFY(store.synchronize());
            store.waitForWrites();
            QCOMPARE(notices.size(), 1);
        }
        UserDefaults reopened(path);
        QVERIFY(reopened.damagedCopyPath().isEmpty());
        QCOMPARE(reopened.integerForKey(QStringLiteral("CompletedCategoriesCount")), 9);
        for (const QString& key : recovered)
            QVERIFY(reopened.objectForKey(key).has_value());
        QCOMPARE(filesBeside(dir.path(), QStringLiteral("defaults.store")).size(), 1);
    }

    void aStoreOfANewerVersionIsNeverOverwritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        // Only the version number differs from a store that reads whole, so it is the version
        // alone that makes the store refuse it.
        const QByteArray newer = writtenByQDataStream(playedStore, 2);
        writeFile(path, newer);
        QStringList notices;
        {
            UserDefaults store(path);
            store.setNoticeHandler([&](const QString& message) { notices.append(message); });
            QVERIFY(!store.objectForKey(QStringLiteral("CategoryProgress")).has_value());
            store.setInteger(5, QStringLiteral("fiftyFiftyRemainingCount"));
            // The change holds for this session although it is not saved to the file.
            QCOMPARE(store.integerForKey(QStringLiteral("fiftyFiftyRemainingCount")), 5);
            // False already before any write is tried: the store knew from reading the file that
            // it must not write.
            QVERIFY(!store.synchronize());
            store.waitForWrites();
            QCOMPARE(store.writeCount(), 0);
        }
        QCOMPARE(readFile(path), newer);
        QCOMPARE(filesBeside(dir.path(), QStringLiteral("store.dat")), QStringList());
        QCOMPARE(notices, QStringList{QStringLiteral(
                              "Progress can't be saved: it was saved by a newer version of the game")});
    }

    // Stores written by earlier versions read back whole, and an unchanged
    // store is written back byte for byte.
    void readsAndWritesTheFormOfEarlierVersions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        const QByteArray earlier = writtenByQDataStream(playedStore);
        writeFile(path, earlier);
        {
            UserDefaults store(path);
            QVERIFY(store.damagedCopyPath().isEmpty());
            for (auto entry = playedStore.cbegin(); entry != playedStore.cend(); ++entry)
                QCOMPARE(store.objectForKey(entry.key()).value(), entry.value());
            // Changed to 0 and back to 2, the store has had two changes but ends with the contents
            // of the file, which is what decides whether it writes.
            store.setInteger(0, QStringLiteral("CompletedCategoriesCount"));
            store.setInteger(2, QStringLiteral("CompletedCategoriesCount"));
            QVERIFY(store.synchronize());
            store.waitForWrites();
            QCOMPARE(store.writeCount(), 0); // the same bytes: nothing written
            store.setInteger(3, QStringLiteral("CompletedCategoriesCount"));
            // There is no synchronize() and no turn of the event loop since the change;
            // waitForWrites() itself hands it over before it waits.
            store.waitForWrites();
            QCOMPARE(store.writeCount(), 1);
        }
        QMap<QString, QVariant> changed = playedStore;
        changed.insert(QStringLiteral("CompletedCategoriesCount"), qint64(3));
        QCOMPARE(readFile(path), writtenByQDataStream(changed));
    }

    // Everything changed in one turn of the event loop reaches the disk in
    // one write, after the turn: never a half of it.
    void oneTurnsChangesAreWrittenTogetherAfterTheTurn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        UserDefaults store(path);
        store.setObject(QByteArray("score 10"), QStringLiteral("CategoryProgress"));
        QVERIFY(store.synchronize());
        store.setObject(QByteArray("score 10, marked"), QStringLiteral("CategoryProgress"));
        QVERIFY(store.synchronize());
        // Both calls to synchronize() returned true and still there is no file: the write waits
        // for the turn to end.
        QVERIFY(!QFileInfo::exists(path));
        QCoreApplication::processEvents();
        store.waitForWrites();
        QCOMPARE(store.writeCount(), 1);
        QCOMPARE(UserDefaults(path).dataForKey(QStringLiteral("CategoryProgress")).value(),
                 QByteArray("score 10, marked"));
        QCOMPARE(filesBeside(dir.path(), QStringLiteral("store.dat")), QStringList());
    }

    // A save that fails says so once, leaves no file behind, keeps the game
    // going and is tried again at the next save.
    void aFailedSaveIsReportedOnceAndRetried_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << ENOSPC << QStringLiteral("the disk is full");
        QTest::newRow("read-only disk") << EROFS << QStringLiteral("the disk holding %1 is read-only");
        QTest::newRow("folder not writable") << EACCES << QStringLiteral("the folder %1 cannot be written");
    }
    void aFailedSaveIsReportedOnceAndRetried()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        {
            // This store saves when it is destroyed at the end of the block, which gives the
            // failing saves below a file they must not touch.
            UserDefaults first(path);
            first.setInteger(1, QStringLiteral("CompletedCategoriesCount"));
        }
        const QByteArray before = readFile(path);
        UserDefaults store(path);
        QStringList notices;
        store.setNoticeHandler([&](const QString& message) { notices.append(message); });
        store.failWritesForTesting(error);
        for (qint64 count : {2, 3}) {
            store.setInteger(count, QStringLiteral("CompletedCategoriesCount"));
            store.synchronize();
            store.waitForWrites();
            // The notice can come through the event loop, which QTRY_COMPARE keeps turning while
            // it waits.
            QTRY_COMPARE(notices.size(), 1);
            QVERIFY(!store.synchronize());
        }
        // Only two of the reasons name the folder; QString::arg() prints a warning when there is
        // no %1 to fill.
        if (reason.contains(QStringLiteral("%1")))
            reason = reason.arg(QDir::toNativeSeparators(dir.path()));
        QCOMPARE(notices.first(), QStringLiteral("Progress can't be saved: ") + reason);
        QCOMPARE(readFile(path), before);
        QCOMPARE(filesBeside(dir.path(), QStringLiteral("store.dat")), QStringList());
        QCOMPARE(store.integerForKey(QStringLiteral("CompletedCategoriesCount")), 3);

        // Zero ends the simulated failure. The next synchronize() result is ignored, since it may
        // still speak of the last failed write; the one after waitForWrites() must be true again.
        store.failWritesForTesting(0);
        store.setInteger(4, QStringLiteral("CompletedCategoriesCount"));
        store.synchronize();
        store.waitForWrites();
        QVERIFY(store.synchronize());
        QCOMPARE(UserDefaults(path).integerForKey(QStringLiteral("CompletedCategoriesCount")), 4);
        QCOMPARE(notices.size(), 1);
    }

    void aFolderWhereTheStoreShouldBeIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("blocked"));
        QVERIFY(QDir().mkpath(path));
        UserDefaults store(path);
        QStringList notices;
        store.setNoticeHandler([&](const QString& message) { notices.append(message); });
        store.setInteger(1, QStringLiteral("CompletedCategoriesCount"));
        store.waitForWrites();
        QTRY_COMPARE(notices, QStringList{QStringLiteral("Progress can't be saved: %1 is a folder")
                                              .arg(QDir::toNativeSeparators(path))});
        QCOMPARE(filesBeside(dir.path(), QStringLiteral("blocked")), QStringList());
    }

    // Killed at any moment while it saves, the game leaves a store that reads
    // whole, with the progress and the counter of one and the same state.
    void aKillAtAnyMomentLeavesOneWholeState()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        QRandomGenerator chance(18);
        qint64 lastState = 0;
        for (int kill = 0; kill < 40; ++kill) {
            QProcess writer;
            // STORE_WRITER is a macro holding the path of a helper program. Given only the store's
            // path it goes on saving until it is killed; the two-writer test also gives it a key
            // prefix and a number of states.
            writer.start(QString::fromUtf8(STORE_WRITER), {path});
            QVERIFY(writer.waitForReadyRead(10000)); // it has saved once
            QTest::qSleep(chance.bounded(1, 25));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));

            const UserDefaults store(path);
            QVERIFY2(store.damagedCopyPath().isEmpty(), "the store did not read whole");
            const qint64 state = store.integerForKey(QStringLiteral("CompletedCategoriesCount"));
            QVERIFY(state >= 1);
            // The progress begins with the number of the state it was saved in: with a count of 7
            // it must start with "7:", so a file mixing two saves would fail here.
            QVERIFY(store.dataForKey(QStringLiteral("CategoryProgress"))
                        .value()
                        .startsWith(QByteArray::number(state) + ':'));
            lastState = std::max(lastState, state);
        }
        QVERIFY(lastState > 1); // the kills came while it was saving
        // A kill inside a write leaves its lock and temporary behind: the
        // next writer takes the lock over and clears what the dead one left.
        {
            UserDefaults store(path);
            // The value must differ from the one in the file, since an unchanged store is not
            // written and nothing would be cleared. lastState is the highest count seen after a
            // kill, so one more is a change.
            store.setInteger(lastState + 1, QStringLiteral("CompletedCategoriesCount"));
            store.waitForWrites();
            QVERIFY(store.synchronize());
        }
        QCOMPARE(filesBeside(dir.path(), QStringLiteral("store.dat")), QStringList());
    }

    // Two programs saving into one store at the same time: each keeps every
    // key the other saved, no save fails, and a reader only ever finds a
    // whole store.
    void twoWritersOnOneStoreKeepEachOthersKeys()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        constexpr int states = 120;
        const QStringList prefixes{QStringLiteral("QuestionRecords.entertainment"),
                                   QStringLiteral("QuestionRecords.geography")};
        std::vector<std::unique_ptr<QProcess>> writers;
        for (const QString& prefix : prefixes) {
            writers.push_back(std::make_unique<QProcess>());
            writers.back()->start(QString::fromUtf8(STORE_WRITER),
                                  {path, prefix, QString::number(states)});
        }
        int reads = 0;
        int partialReads = 0;
        const auto running = [&] {
            return std::any_of(writers.begin(), writers.end(), [](const auto& writer) {
                return writer->state() != QProcess::NotRunning;
            });
        };
        QElapsedTimer clock;
        clock.start();
        // The limit of 60 seconds keeps a hanging writer from blocking the test for good; the
        // waits after the loop then report it.
        while (running() && clock.elapsed() < 60000) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                ++reads;
                // The file is read directly, without taking a lock, so a save that changed it in
                // place could be caught half done.
                if (StoreFile::read(file.readAll()).status != StoreFile::Status::complete)
                    ++partialReads;
            }
            // This test runs no event loop, so waitForFinished(0) is what lets a QProcess notice
            // its end; without it running() would stay true until the time limit.
            for (const auto& writer : writers)
                writer->waitForFinished(0);
        }
        for (const auto& writer : writers) {
            if (writer->state() != QProcess::NotRunning)
                QVERIFY(writer->waitForFinished(10000));
            QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
            QCOMPARE(QString::fromUtf8(writer->readAllStandardOutput()).trimmed(), QStringLiteral("0 failed"));
            QCOMPARE(writer->exitCode(), 0);
        }
        QVERIFY(reads > 0);
        QCOMPARE(partialReads, 0);
        const UserDefaults store(path);
        for (const QString& prefix : prefixes) {
            // Each writer counted to 120 under its own prefix and saved a key for each state, so
            // 240 numbered keys must be there. A save that wrote back an outdated view of the file
            // would have dropped some of the other's.
            QCOMPARE(store.integerForKey(prefix + QStringLiteral(".count")), states);
            for (int n = 1; n <= states; ++n)
                QVERIFY2(store.dataForKey(prefix + u'.' + QString::number(n)).has_value(),
                         qPrintable(prefix + u'.' + QString::number(n)));
        }
        QCOMPARE(filesBeside(dir.path(), QStringLiteral("store.dat")), QStringList());
    }

    // A key another program saved since this store was read, and one it
    // removed, stay as that program left them; what this store changed wins.
    void aSaveMergesIntoWhatTheFileHoldsNow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        {
            UserDefaults first(path);
            first.setInteger(1, QStringLiteral("CompletedCategoriesCount"));
            first.setInteger(3, QStringLiteral("fiftyFiftyRemainingCount"));
            first.setObject(QByteArray("old"), QStringLiteral("ModeRecords.music"));
        }
        // Opened before the other program's changes, so it holds an outdated view: a count of 1,
        // the music record and no sports record.
        UserDefaults game(path);
        {
            UserDefaults other(path);
            other.setObject(QByteArray("theirs"), QStringLiteral("ModeRecords.sports"));
            other.removeObjectForKey(QStringLiteral("ModeRecords.music"));
            other.setInteger(7, QStringLiteral("CompletedCategoriesCount"));
        }
        // This is the only key the game changes. The file now holds a count of 7 and a fifty-fifty
        // count of 3, and merging must give 7 and 2; writing the old view whole would bring back 1
        // and the music record.
        game.setInteger(2, QStringLiteral("fiftyFiftyRemainingCount"));
        game.waitForWrites();
        QVERIFY(game.synchronize());
        const UserDefaults reopened(path);
        QCOMPARE(reopened.dataForKey(QStringLiteral("ModeRecords.sports")).value(), QByteArray("theirs"));
        QVERIFY(!reopened.objectForKey(QStringLiteral("ModeRecords.music")).has_value());
        QCOMPARE(reopened.integerForKey(QStringLiteral("CompletedCategoriesCount")), 7);
        QCOMPARE(reopened.integerForKey(QStringLiteral("fiftyFiftyRemainingCount")), 2);
    }

    // A writer killed mid-write leaves a temporary named after it; the next
    // save clears it, and leaves one of a live writer alone.
    void aDeadWritersTemporaryIsCleared()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        QProcess gone;
        // The program "true" exits at once, which gives a process number that was in use a moment
        // ago and is now free.
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted());
        // Read before waitForFinished(), because processId() is 0 once the process has ended.
        const qint64 deadPid = gone.processId();
        QVERIFY(gone.waitForFinished());
        const QString dead = QStringLiteral("store.dat.saving-%1-1").arg(deadPid);
        const QString live = QStringLiteral("store.dat.saving-1-1"); // pid 1 never dies
        writeFile(dir.filePath(dead), "half a store");
        writeFile(dir.filePath(live), "another writer's");
        {
            UserDefaults store(path);
            store.setInteger(1, QStringLiteral("CompletedCategoriesCount"));
            store.waitForWrites();
            QVERIFY(store.synchronize());
        }
        QCOMPARE(filesBeside(dir.path(), QStringLiteral("store.dat")), QStringList{live});
    }

    // A store that is a link (into a synced folder, say) stays a link, and
    // the file it names is the one saved.
    void aLinkedStoreIsWrittenThrough()
    {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("synced"))));
        const QString target = dir.filePath(QStringLiteral("synced/progress.store"));
        const QString link = dir.filePath(QStringLiteral("store.dat"));
        {
            UserDefaults first(target);
            first.setInteger(1, QStringLiteral("CompletedCategoriesCount"));
        }
        // The link's target is given relative to the folder of the link, so the store must resolve
        // it from there, not from the working directory.
        QVERIFY(QFile::link(QStringLiteral("synced/progress.store"), link));
        {
            UserDefaults store(link);
            QCOMPARE(store.integerForKey(QStringLiteral("CompletedCategoriesCount")), 1);
            store.setInteger(2, QStringLiteral("CompletedCategoriesCount"));
            store.waitForWrites();
            QVERIFY(store.synchronize());
        }
        // Saving by renaming a new file over this path would turn the link into a plain file; the
        // file in the synced folder must be the one that changes.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(UserDefaults(target).integerForKey(QStringLiteral("CompletedCategoriesCount")), 2);
        QCOMPARE(filesBeside(dir.path(), QStringLiteral("store.dat")), QStringList{QStringLiteral("synced")});
        QCOMPARE(filesBeside(dir.filePath(QStringLiteral("synced")), QStringLiteral("progress.store")),
                 QStringList());
    }

    // A save keeps the file's mode: a private store stays private.
    void aSaveKeepsTheFilesMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("0600") << 0600;
        QTest::newRow("0640") << 0640;
        // Under the common umask of 022 a newly made file loses the group's write bit, so a
        // replacement file has to be given its mode explicitly to pass this row.
        QTest::newRow("0664") << 0664;
    }
    void aSaveKeepsTheFilesMode()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        {
            UserDefaults first(path);
            first.setInteger(1, QStringLiteral("CompletedCategoriesCount"));
        }
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        {
            UserDefaults store(path);
            store.setInteger(2, QStringLiteral("CompletedCategoriesCount"));
            store.waitForWrites();
            QVERIFY(store.synchronize());
            // A real write must have happened; without one the mode would be kept for no merit of
            // the save.
            QCOMPARE(store.writeCount(), 1);
        }
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), mode);
        QCOMPARE(UserDefaults(path).integerForKey(QStringLiteral("CompletedCategoriesCount")), 2);
    }

    // A store the player made read-only is not replaced (although its folder
    // could be written): the game says so once and plays on.
    void aReadOnlyStoreIsNotReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        {
            UserDefaults first(path);
            first.setInteger(1, QStringLiteral("CompletedCategoriesCount"));
        }
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        const QByteArray before = readFile(path);
        UserDefaults store(path);
        QStringList notices;
        store.setNoticeHandler([&](const QString& message) { notices.append(message); });
        for (qint64 count : {2, 3}) {
            store.setInteger(count, QStringLiteral("CompletedCategoriesCount"));
            store.waitForWrites();
            QVERIFY(!store.synchronize());
        }
        QTRY_COMPARE(notices, QStringList{QStringLiteral("Progress can't be saved: %1 is read-only")
                                              .arg(QDir::toNativeSeparators(path))});
        QCOMPARE(readFile(path), before);
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(int(status.st_mode & 07777), 0444);
        store.waitForWrites(); // the retry the last synchronize() asked for holds the write lock
        QCOMPARE(filesBeside(dir.path(), QStringLiteral("store.dat")), QStringList());
    }

    // A store past 8 MB (a key the game does not know planted in it) is kept
    // whole and reported once, at start or when a save makes it that large.
    void aLargeStoreIsReportedOnce_data()
    {
        QTest::addColumn<bool>("largeAtStart");
        QTest::newRow("at start") << true;
        QTest::newRow("grown by a save") << false;
    }
    void aLargeStoreIsReportedOnce()
    {
        QFETCH(bool, largeAtStart);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        const QByteArray planted(UserDefaults::largeFileBytes + 1000, 'x');
        if (largeAtStart) {
            UserDefaults first(path);
            first.setObject(planted, QStringLiteral("SomethingElse"));
        }
        UserDefaults store(path);
        QStringList notices;
        store.setNoticeHandler([&](const QString& message) { notices.append(message); });
        if (!largeAtStart) {
            store.setObject(QByteArray(1000, 'y'), QStringLiteral("SomethingElse"));
            store.waitForWrites();
            QCoreApplication::processEvents();
            QCOMPARE(notices, QStringList());
            store.setObject(planted, QStringLiteral("SomethingElse"));
        }
        // Three more saves must not repeat the notice, and synchronize() stays true, because a
        // large store is still saved.
        for (qint64 count : {1, 2, 3}) {
            store.setInteger(count, QStringLiteral("CompletedCategoriesCount"));
            store.waitForWrites();
            QVERIFY(store.synchronize());
        }
        QTRY_COMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QStringLiteral("past 8 MB")), qPrintable(notices.first()));
        QTest::qWait(50);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(UserDefaults(path).dataForKey(QStringLiteral("SomethingElse")).value(), planted);
    }

    // With a 64 MB store, an answer's changes leave the screen's thread at
    // once: no turn of the event loop waits for a write.
    void noSaveHoldsTheEventLoop()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("store.dat"));
        {
            UserDefaults first(path);
            first.setObject(QByteArray(64 * 1024 * 1024, 'x'), QStringLiteral("SomethingElse"));
        }
        UserDefaults store(path);
        // The store is far past the large-file limit, so a notice is due; this handler drops it.
        store.setNoticeHandler([](const QString&) {});
        qint64 longestTurn = 0;
        QElapsedTimer clock;
        for (int answer = 1; answer <= 20; ++answer) {
            clock.start();
            store.setObject(QByteArray::number(answer), QStringLiteral("CategoryProgress"));
            store.setInteger(answer, QStringLiteral("CompletedCategoriesCount"));
            store.synchronize();
            QCoreApplication::processEvents(); // hands the changes over
            // This change comes right after the hand-over, when the write may still be running, so
            // the timing also covers a change made during a save.
            store.setInteger(answer, QStringLiteral("doubleDipRemainingCount"));
            longestTurn = std::max(longestTurn, clock.nsecsElapsed());
            QTest::qWait(5);
        }
        store.waitForWrites();
        // 8,000,000 ns is 8 ms, about half of the 16.7 ms a frame lasts at 60 Hz.
        QVERIFY2(longestTurn < 8'000'000, qPrintable(QStringLiteral("%1 ms").arg(longestTurn / 1e6)));
        QCOMPARE(UserDefaults(path).integerForKey(QStringLiteral("CompletedCategoriesCount")), 20);
    }

    // A folder the player may not write to: told once, played on, nothing
    // left behind, and saved once the folder can be written again. (Root
    // writes anywhere, so as root the store is used as the user "nobody".)
    void aReadOnlyFolderIsReported()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const bool asRoot = ::geteuid() == 0;
        const auto everyone = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                              | QFile::ReadOther | QFile::ExeOther;
        // QTemporaryDir makes its folder for the owner alone; the ordinary user needs to pass
        // through it to reach the locked one.
        QVERIFY(QFile::setPermissions(dir.path(), everyone | QFile::WriteOwner));
        // As root the test works as another user, who needs read and enter rights through the bits
        // for others (0555); otherwise the owner's bits suffice (0500). Neither has a write bit.
        QVERIFY(QFile::setPermissions(folder, asRoot ? everyone : QFile::ReadOwner | QFile::ExeOwner));
        // seteuid() changes only the effective user, so the process may return to root later. When
        // not started as root this does nothing.
        const auto beOrdinaryUser = [asRoot](bool ordinary) {
            if (asRoot)
                QCOMPARE(::seteuid(ordinary ? 65534 : 0), 0);
        };
        beOrdinaryUser(true);
        // A failed check returns from the function at once, and the guard then still restores
        // root. It is declared after dir and before store, so the store is destroyed as the
        // ordinary user and the folder removed as root.
        auto back = qScopeGuard([&] { beOrdinaryUser(false); });

        const QString path = folder + QStringLiteral("/store.dat");
        UserDefaults store(path);
        QStringList notices;
        store.setNoticeHandler([&](const QString& message) { notices.append(message); });
        for (qint64 count : {1, 2}) {
            store.setInteger(count, QStringLiteral("CompletedCategoriesCount"));
            store.waitForWrites();
            QTRY_COMPARE(notices, QStringList{QStringLiteral("Progress can't be saved: the folder %1 cannot be written")
                                                  .arg(QDir::toNativeSeparators(folder))});
            QVERIFY(!store.synchronize());
        }
        // Hidden files are listed here, unlike in filesBeside(), so a leftover whose name begins
        // with a dot is seen too.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());

        // When run as root the folder belongs to root, so only root may change its mode; the store
        // goes back to the ordinary user right after.
        beOrdinaryUser(false);
        QVERIFY(QFile::setPermissions(folder, everyone | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        beOrdinaryUser(true);
        store.setInteger(3, QStringLiteral("CompletedCategoriesCount"));
        store.waitForWrites();
        QVERIFY(store.synchronize());
        QCOMPARE(UserDefaults(path).integerForKey(QStringLiteral("CompletedCategoriesCount")), 3);
        QCOMPARE(notices.size(), 1);
    }
};

// QTEST_GUILESS_MAIN makes a QCoreApplication, which processEvents() and QTRY_COMPARE need,
// without asking for a display.
QTEST_GUILESS_MAIN(TestUserDefaults)
#include "tst_userdefaults.moc"
