#include "CategoryProgress.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestCategoryProgress : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesCompactJson()
    {
        ProgressMap map;
        map.insert(QStringLiteral("science"), {3, 20, 25, {103, 101, 102}});
        map.insert(QStringLiteral("history"), CategoryProgress::fresh(40));
        QCOMPARE(encodeProgressMap(map),
                 QByteArray(R"({"history":{"currentQuestionIndex":0,"score":0,"totalQuestions":40,)"
                            R"("attemptedQuestions":[]},"science":{"currentQuestionIndex":3,)"
                            R"("score":20,"totalQuestions":25,"attemptedQuestions":[101,102,103]}})"));
        QCOMPARE(encodeProgressMap({}), QByteArray("{}"));
    }

    void roundTripsExtremesAndOddKeys()
    {
        ProgressMap map;
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        map.insert(QStringLiteral("quote\" back\\slash\nline"), {min, max, -1, {min, max, 0}});
        map.insert(QStringLiteral("naïve 🎯"), {1, 2, 3, {Q_INT64_C(9007199254740993)}});
        const QByteArray bytes = encodeProgressMap(map);
        QVERIFY(!QJsonDocument::fromJson(bytes).isNull());
        QCOMPARE(decodeProgressMap(bytes), map);
    }

    void readsMembersInAnyOrderAndDuplicateIdsOnce()
    {
        const auto map = decodeProgressMap(
            R"({ "music" : { "attemptedQuestions": [5, 3, 5], "totalQuestions": 9,
                 "score": 10, "currentQuestionIndex": 2, "extra": true } })");
        QVERIFY(map.has_value());
        const CategoryProgress expected{2, 10, 9, {3, 5}};
        QCOMPARE(map->value(QStringLiteral("music")), expected);
        QCOMPARE(map->value(QStringLiteral("music")).attemptedQuestions.size(), 2);
    }

    void keepsWhatItCannotJudge_data()
    {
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
        const QByteArray good =
            R"("currentQuestionIndex":1,"score":2,"totalQuestions":3,"attemptedQuestions":[4])";
        QTest::newRow("not JSON") << QByteArray("garbage");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("entry not an object") << QByteArray(R"({"a":5})");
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
        QTest::newRow("one bad entry among good ones")
            << QByteArray("{\"a\":{" + good + "},\"b\":{\"score\":1}}");
    }
    void rejectsUnreadableData()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!decodeProgressMap(bytes).has_value());
    }

    // A key with a lone surrogate escape could not be written back as it was
    // read (it would come back as another key): such a key is not read.
    // A proper pair stands for one character and is kept.
    void keysMustBeWellFormedText_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("kept");
        QTest::newRow("lone high surrogate") << QByteArray("\\ud800") << false;
        QTest::newRow("lone low surrogate inside") << QByteArray("sci\\udc00ence") << false;
        QTest::newRow("pair in the wrong order") << QByteArray("\\udfae\\ud83c") << false;
        QTest::newRow("pair") << QByteArray("\\ud83c\\udfae games") << true;
    }
    void keysMustBeWellFormedText()
    {
        QFETCH(QByteArray, key);
        QFETCH(bool, kept);
        const QByteArray bytes = "{\"" + key
                                 + "\":{\"currentQuestionIndex\":1,\"score\":2,"
                                   "\"totalQuestions\":3,\"attemptedQuestions\":[4]}}";
        const auto map = decodeProgressMap(bytes);
        if (!kept) {
            QVERIFY(!map || map->isEmpty());
            return;
        }
        QVERIFY(map.has_value());
        QCOMPARE(map->keys(), QStringList{QStringLiteral("🎮 games")});
        QCOMPARE(decodeProgressMap(encodeProgressMap(*map)), map);
    }

    void handlesAHundredThousandAttemptedIds()
    {
        QList<qint64> ids;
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

QTEST_GUILESS_MAIN(TestCategoryProgress)
#include "tst_categoryprogress.moc"
