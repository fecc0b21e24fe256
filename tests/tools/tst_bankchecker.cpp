#include "BankChecker.h"
#include "BankFiles.h"
#include "BankFixture.h"

#include <QProcess>
#include <QTest>

namespace {
QStringList messagesOf(const BankReport& report, BankFinding::Severity severity)
{
    QStringList messages;
    for (const BankFinding& finding : report.findings)
        if (finding.severity == severity)
            messages.append(finding.file + QStringLiteral(": ") + finding.message);
    return messages;
}

// A complete, clean bank: five questions in each of the nine files.
void writeCleanBank(BankFixture& bank)
{
    bank.writeFile(QStringLiteral("questions"), BankFixture::questions(QStringLiteral("music"), 900, 5));
    qint64 firstId = 1000;
    for (const QString& name : categoryQuestionFiles()) {
        bank.writeFile(name, BankFixture::questions(name, firstId, 5));
        firstId += 1000;
    }
}
} // namespace

class TestBankChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aCleanBankHasNoFindings()
    {
        BankFixture bank;
        writeCleanBank(bank);
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        QVERIFY(report.findings.isEmpty());
        QCOMPARE(report.questionCount, 45);
        QCOMPARE(report.stats.questionsPerFile.first(), qMakePair(QStringLiteral("questions.json"), 5));
        QVERIFY(report.stats.questionsPerCategory.contains(qMakePair(QStringLiteral("music"), 10)));
        QVERIFY(report.stats.questionsPerCategory.contains(qMakePair(QStringLiteral("science"), 5)));
        QCOMPARE(report.stats.optionCounts, (QList<QPair<int, int>>{{4, 45}}));
        QCOMPARE(report.stats.answerPositions, (QList<QPair<int, int>>{{0, 45}}));
    }

    void findsWhatBreaksPlay_data()
    {
        QTest::addColumn<QJsonObject>("question");
        QTest::addColumn<QString>("error");
        const QJsonObject good = BankFixture::question(1100, QStringLiteral("science"));
        auto with = [&](const char* key, const QJsonValue& value) {
            QJsonObject q = good;
            q.insert(QLatin1String(key), value);
            return q;
        };
        QTest::newRow("answer past the options")
            << with("correctAnswerIndex", 4)
            << QStringLiteral("question 1100 (position 5): correctAnswerIndex 4 is outside the 4 options");
        QTest::newRow("negative answer")
            << with("correctAnswerIndex", -1) << QStringLiteral("correctAnswerIndex -1 is outside");
        QTest::newRow("one option")
            << with("options", QJsonArray{QStringLiteral("Only")})
            << QStringLiteral("has 1 option(s); a question needs at least two");
        QTest::newRow("repeated option")
            << with("options", QJsonArray{QStringLiteral("Mars"), QStringLiteral("Venus"), QStringLiteral("Mars ")})
            << QStringLiteral("option 2 repeats \"Mars\"");
        QTest::newRow("empty option")
            << with("options", QJsonArray{QStringLiteral("Mars"), QStringLiteral("  ")})
            << QStringLiteral("option 1 is empty");
        QTest::newRow("empty question") << with("questionText", QString()) << QStringLiteral("questionText is empty");
        QTest::newRow("empty explanation") << with("explanation", QStringLiteral(" ")) << QStringLiteral("explanation is empty");
        QTest::newRow("id repeated in the file")
            << with("id", 1001) << QStringLiteral("id 1001 is already used earlier in this file (the same category");
        QTest::newRow("id repeated across files")
            << with("id", 902) << QStringLiteral("id 902 is already used in questions.json (category \"music\")");
    }
    void findsWhatBreaksPlay()
    {
        QFETCH(QJsonObject, question);
        QFETCH(QString, error);
        BankFixture bank;
        writeCleanBank(bank);
        QJsonArray science = BankFixture::questions(QStringLiteral("science"), 1000, 5);
        science.append(question);
        bank.writeFile(QStringLiteral("science"), science);
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        const QStringList errors = messagesOf(report, BankFinding::Severity::error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(error), qPrintable(errors.first()));
        QVERIFY(!report.isClean());
    }

    void warnsWithoutFailing()
    {
        BankFixture bank;
        writeCleanBank(bank);
        QFile::remove(bank.bundle().resourceDirectory() + QStringLiteral("/music.json"));
        bank.writeFile(QStringLiteral("general"), BankFixture::questions(QStringLiteral("Poetry"), 8000, 1));
        bank.writeFile(QStringLiteral("notes"), QByteArray("[]"));
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        QVERIFY(report.isClean());
        QCOMPARE(messagesOf(report, BankFinding::Severity::warning),
                 QStringList({QStringLiteral("music.json: file is missing; the game plays without it"),
                              QStringLiteral("general.json: question 8000 (position 0): category \"Poetry\" is "
                                             "not one of the eight known categories"),
                              QStringLiteral("notes.json: is not one of the nine bank files; the game ignores it")}));
    }

    void aFileThatDoesNotLoadSaysWhereAndWhy()
    {
        BankFixture bank;
        writeCleanBank(bank);
        bank.writeFile(QStringLiteral("history"), QByteArray("[\n  {\"id\": 1,\n   \"x\" 2}\n]"));
        const BankReport report = checkBank(bank.bundle().resourceDirectory());
        const QStringList errors = messagesOf(report, BankFinding::Severity::error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(QStringLiteral("history.json: does not load: the data is not valid JSON")),
                 qPrintable(errors.first()));
        QVERIFY(errors.first().contains(QStringLiteral("at line 3, column")));
        QVERIFY(formatCheck(report).contains(QStringLiteral("history.json: does not load\n")));
    }

    void exitStatusTellsTheOutcome_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("breakBank");
        QTest::addColumn<int>("status");
        QTest::newRow("clean") << QStringList{QStringLiteral("check")} << false << 0;
        QTest::newRow("errors") << QStringList{QStringLiteral("check")} << true << 1;
        QTest::newRow("stats of a broken bank") << QStringList{QStringLiteral("stats")} << true << 0;
        QTest::newRow("unknown command") << QStringList{QStringLiteral("fix")} << false << 2;
        QTest::newRow("no command") << QStringList{} << false << 2;
        QTest::newRow("not a directory") << QStringList{QStringLiteral("check"), QStringLiteral("/nonexistent/bank")} << false << 2;
    }
    void exitStatusTellsTheOutcome()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, breakBank);
        QFETCH(int, status);
        BankFixture bank;
        writeCleanBank(bank);
        if (breakBank)
            bank.writeFile(QStringLiteral("sports"), QByteArray("{}"));
        if (arguments.size() == 1)
            arguments.append(bank.bundle().resourceDirectory());
        QProcess process;
        process.start(QStringLiteral(TRIVORA_BANK_TOOL), arguments);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), status);
    }
};

QTEST_GUILESS_MAIN(TestBankChecker)
#include "tst_bankchecker.moc"
