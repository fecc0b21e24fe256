/*
 * Checks the JSON text in which quiz progress per category is kept, by writing maps, reading them
 * back and feeding the readers damaged bytes. Two readers are held against each other:
 * decodeProgressMap gives the whole map or nothing, while decodeProgressEntries keeps the readable
 * entries and names the dropped ones. A test with a companion ending in _data runs once for each
 * row that companion adds. The tests share no state, so each can run alone.
 */
#include "CategoryProgress.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {
// Lets a row write its expected key lists as plain literals; keys({}) gives an empty list, for
// rows that keep or drop nothing.
QStringList keys(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list.append(QString::fromUtf8(name));
    return list;
}
} // namespace

class TestCategoryProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Compared byte for byte, so the layout itself is fixed: no spaces, members in one order,
    // categories sorted (history comes out first though inserted second) and ids ascending (103,
    // 101, 102 become 101, 102, 103).
    void writesCompactJson()
    {
        ProgressMap map;
        map.insert(QStringLiteral("science"), {3, 20, 25, {103, 101, 102}});
        // A fresh entry carries just its total: index 0, score 0 and no attempted ids.
        map.insert(QStringLiteral("history"), CategoryProgress::fresh(40));
        QCOMPARE(encodeProgressMap(map),
                 QByteArray(R"({"history":{"currentQuestionIndex":0,"score":0,"totalQuestions":40,)"
                            R"("attemptedQuestions":[]},"science":{"currentQuestionIndex":3,)"
                            R"("score":20,"totalQuestions":25,"attemptedQuestions":[101,102,103]}})"));
        // An empty map is still an object: zero bytes would be refused on reading, as a row
        // further down shows.
        QCOMPARE(encodeProgressMap({}), QByteArray("{}"));
    }

    void roundTripsExtremesAndOddKeys()
    {
        ProgressMap map;
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        // The key holds a quote, a backslash and a line break, all of which JSON must escape; the
        // numbers sit at both ends of the 64-bit range.
        map.insert(QStringLiteral("quote\" back\\slash\nline"), {min, max, -1, {min, max, 0}});
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold: a detour
        // through double would bring back 9007199254740992.
        map.insert(QStringLiteral("naïve 🎯"), {1, 2, 3, {Q_INT64_C(9007199254740993)}});
        const QByteArray bytes = encodeProgressMap(map);
        // Qt's own parser must accept the bytes too, so that writer and reader cannot merely agree
        // with each other on something that is not JSON.
        QVERIFY(!QJsonDocument::fromJson(bytes).isNull());
        // The decoder returns an optional, and an empty one equals no map, so a refused document
        // fails here as well.
        QCOMPARE(decodeProgressMap(bytes), map);
    }

    void readsMembersInAnyOrderAndDuplicateIdsOnce()
    {
        // The unknown member "extra" is skipped rather than making the entry malformed, and the
        // ids 5, 3, 5 become the set {3, 5}.
        const auto map = decodeProgressMap(
            R"({ "music" : { "attemptedQuestions": [5, 3, 5], "totalQuestions": 9,
                 "score": 10, "currentQuestionIndex": 2, "extra": true } })");
        // Has to come before map-> is used: QVERIFY leaves the test when there is no value to look
        // into.
        QVERIFY(map.has_value());
        const CategoryProgress expected{2, 10, 9, {3, 5}};
        QCOMPARE(map->value(QStringLiteral("music")), expected);
        QCOMPARE(map->value(QStringLiteral("music")).attemptedQuestions.size(), 2);
    }

    void keepsWhatItCannotJudge_data()
    {
        // Both rows have one question in total, so -5 lies before the first and the largest qint64
        // far past the last. The latter also shows that the top of the range is read exactly.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("index");
        QTest::newRow("negative index")
            << QByteArray(R"({"a":{"currentQuestionIndex":-5,"score":0,"totalQuestions":1,"attemptedQuestions":[]}})")
            << qint64(-5);
        QTest::newRow("index far past the end")
            << QByteArray(R"({"a":{"currentQuestionIndex":9223372036854775807,"score":0,"totalQuestions":1,"attemptedQuestions":[]}})")
            << std::numeric_limits<qint64>::max();
    }
    void keepsWhatItCannotJudge()
    {
        // Out-of-range indices are the reader's business, not the decoder's:
        // dropping the whole map would lose every other category's progress.
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, index);
        const auto map = decodeProgressMap(bytes);
        QVERIFY(map.has_value());
        QCOMPARE(map->value(QStringLiteral("a")).currentQuestionIndex, index);
    }

    void rejectsUnreadableData_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The members alone, without braces; the last row puts the braces and the key around them.
        const QByteArray good =
            R"("currentQuestionIndex":1,"score":2,"totalQuestions":3,"attemptedQuestions":[4])";
        QTest::newRow("not JSON") << QByteArray("garbage");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("entry not an object") << QByteArray(R"({"a":5})");
        // From here to the last row but one, an entry is right except for the single member its
        // row names, so a refusal can be laid to that member.
        QTest::newRow("lacks totalQuestions") << QByteArray(
            R"({"a":{"currentQuestionIndex":1,"score":2,"attemptedQuestions":[]}})");
        QTest::newRow("lacks attemptedQuestions")
            << QByteArray(R"({"a":{"currentQuestionIndex":1,"score":2,"totalQuestions":3}})");
        QTest::newRow("score as string") << QByteArray(
            R"({"a":{"currentQuestionIndex":1,"score":"2","totalQuestions":3,"attemptedQuestions":[]}})");
        QTest::newRow("fractional index") << QByteArray(
            R"({"a":{"currentQuestionIndex":1.5,"score":2,"totalQuestions":3,"attemptedQuestions":[]}})");
        QTest::newRow("attempted not an array") << QByteArray(
            R"({"a":{"currentQuestionIndex":1,"score":2,"totalQuestions":3,"attemptedQuestions":{}}})");
        QTest::newRow("attempted id as string") << QByteArray(
            R"({"a":{"currentQuestionIndex":1,"score":2,"totalQuestions":3,"attemptedQuestions":["4"]}})");
        // Entry a is readable, yet the whole map is refused because b lacks three members. The
        // entry-by-entry reader would keep a.
        QTest::newRow("one bad entry among good ones")
            << QByteArray("{\"a\":{" + good + "},\"b\":{\"score\":1}}");
    }
    void rejectsUnreadableData()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!decodeProgressMap(bytes).has_value());
    }

    // A key with a lone surrogate escape could not be written back as it was
    // read (it would come back as another key): its entry is dropped like a
    // malformed one, and the others are kept.
    // A proper pair stands for one character and is kept.
    void keysMustBeWellFormedText_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("kept");
        QTest::newRow("lone high surrogate") << QByteArray("\\ud800") << false;
        QTest::newRow("lone low surrogate inside") << QByteArray("sci\\udc00ence") << false;
        // With the low half first, neither half completes the other, so both count as lone.
        QTest::newRow("pair in the wrong order") << QByteArray("\\udfae\\ud83c") << false;
        // The halves d83c and dfae combine to U+1F3AE, the character in the key list expected
        // below.
        QTest::newRow("pair") << QByteArray("\\ud83c\\udfae games") << true;
    }
    void keysMustBeWellFormedText()
    {
        QFETCH(QByteArray, key);
        QFETCH(bool, kept);
        const QByteArray record = R"({"currentQuestionIndex":1,"score":2,"totalQuestions":3,"attemptedQuestions":[4]})";
        // Both entries carry the same valid record, so a dropped one can be due to its key alone.
        const QByteArray bytes = "{\"" + key + "\":" + record + ",\"history\":" + record + "}";
        // Such a key drops its own entry only.
        const auto decoded = decodeProgressEntries(bytes);
        QVERIFY(decoded.has_value());
        QVERIFY(decoded->entries.contains(QStringLiteral("history")));
        QCOMPARE(decoded->entries.size(), kept ? 2 : 1);
        QCOMPARE(decoded->droppedKeys.size(), kept ? 0 : 1);
        const auto map = decodeProgressMap(bytes);
        // Read whole, one dropped entry refuses everything, which leaves no map for the checks
        // below.
        if (!kept) {
            QVERIFY(!map.has_value());
            return;
        }
        QVERIFY(map.has_value());
        QCOMPARE(map->keys(), (QStringList{QStringLiteral("history"), QStringLiteral("🎮 games")}));
        QCOMPARE(decodeProgressMap(encodeProgressMap(*map)), map);
    }

    void readsEntryByEntry_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("dropped");
        const QByteArray good =
            R"({"currentQuestionIndex":1,"score":2,"totalQuestions":3,"attemptedQuestions":[4]})";
        QTest::newRow("all readable")
            << QByteArray("{\"a\":" + good + ",\"b\":" + good + "}") << keys({"a", "b"}) << keys({});
        QTest::newRow("one entry lacks totalQuestions")
            << QByteArray("{\"arts\":{\"currentQuestionIndex\":1,\"score\":2,\"attemptedQuestions\":[]},"
                          "\"history\":" + good + ",\"science\":" + good + "}")
            << keys({"history", "science"}) << keys({"arts"});
        QTest::newRow("several bad kinds")
            << QByteArray("{\"a\":5,\"b\":" + good + ",\"c\":{\"score\":1},"
                          "\"d\":{\"currentQuestionIndex\":1,\"score\":2,\"totalQuestions\":3,\"attemptedQuestions\":[\"4\"]}}")
            << keys({"b"}) << keys({"a", "c", "d"});
        // Dropping every entry is still a successful read: the result has a value, with no entries
        // and two dropped keys.
        QTest::newRow("nothing readable")
            << QByteArray(R"({"x":[],"y":null})") << keys({}) << keys({"x", "y"});
        QTest::newRow("empty object") << QByteArray("{}") << keys({}) << keys({});
    }
    void readsEntryByEntry()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, dropped);
        const auto decoded = decodeProgressEntries(bytes);
        QVERIFY(decoded.has_value());
        // Keys are compared as lists, so their order counts as well as their presence.
        QCOMPARE(decoded->entries.keys(), kept);
        for (const QString& key : kept)
            QCOMPARE(decoded->entries.value(key), (CategoryProgress{1, 2, 3, {4}}));
        QCOMPARE(decoded->droppedKeys, dropped);
        // Read whole, the same bytes are readable only without a dropped entry.
        QCOMPARE(decodeProgressMap(bytes).has_value(), dropped.isEmpty());
    }

    void entryByEntryNeedsAnObject_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("garbage");
        // A text that breaks off is refused whole; the entry already begun is not salvaged or
        // reported as dropped.
        QTest::newRow("cut short") << QByteArray(R"({"a":{"currentQuestionIndex":1,)");
        QTest::newRow("empty") << QByteArray();
        // Valid JSON, but without keys to go through, unlike {}, which reads as no entries.
        QTest::newRow("array") << QByteArray("[]");
    }
    void entryByEntryNeedsAnObject()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!decodeProgressEntries(bytes).has_value());
    }

    void handlesAHundredThousandAttemptedIds()
    {
        QList<qint64> ids;
        // Counts down from 100000 to 1, so the ids arrive in exactly the reverse of the order in
        // which they are written.
        for (qint64 id = 100000; id > 0; --id)
            ids.append(id);
        ProgressMap map;
        map.insert(QStringLiteral("general"), {0, 0, 100000, IdSet::fromUnsorted(ids)});
        const auto decoded = decodeProgressMap(encodeProgressMap(map));
        QVERIFY(decoded.has_value());
        QCOMPARE(decoded->value(QStringLiteral("general")).attemptedQuestions.size(), 100000);
        QVERIFY(decoded->value(QStringLiteral("general")).attemptedQuestions.contains(54321));
    }
};

// Runs without a GUI application. The include after it brings in the moc output, needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCategoryProgress)
#include "tst_categoryprogress.moc"
