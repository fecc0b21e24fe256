/*
 * Walks the Daily Challenge through a whole year on the shipped bank and compares the questions of
 * each day pairwise. A pair that asks the same fact stops the test with its date and both ids. The
 * end date and the count of pairs, compared at the close, prove that the walk was complete, since
 * a loop that compared nothing would find no fault either.
 */
#include "BankChecker.h"
#include "Bundle.h"
#include "DailyChallenge.h"
#include "QuestionManager.h"
#include "UserDefaults.h"

#include <QTemporaryDir>
#include <QTest>

// The shipped bank's Daily Challenges of a whole year: no challenge asks one
// fact twice, as the bank checker tells facts apart.
class TestDailyFacts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noChallengeOfAYearAsksOneFactTwice()
    {
        QTemporaryDir dir;
        UserDefaults store(dir.filePath(QStringLiteral("store.dat")));
        const Bundle bundle(QStringLiteral(TRIVORA_SHIPPED_RESOURCES));
        QuestionManager manager(store, bundle);
        const QuestionList& bank = manager.allQuestions();
        QVERIFY(bank.size() > 500);
        // 2028 has 366 days.
        QDate date(2028, 1, 1);
        int checked = 0;
        for (int day = 0; day < 366; ++day, date = date.addDays(1)) {
            const QList<Question> challenge = DailyChallenge::select(bank, date);
            QCOMPARE(challenge.size(), DailyChallenge::questionCount);
            for (qsizetype i = 0; i < challenge.size(); ++i)
                for (qsizetype j = i + 1; j < challenge.size(); ++j) {
                    // Ten questions make 9 + 8 + ... + 1 = 45 pairs a day, each met once because j
                    // starts after i.
                    ++checked;
                    QVERIFY2(!askTheSameFact(challenge.at(i), challenge.at(j)),
                             qPrintable(QStringLiteral("%1: %2 and %3").arg(date.toString(Qt::ISODate))
                                            .arg(challenge.at(i).id).arg(challenge.at(j).id)));
                }
        }
        QCOMPARE(date, QDate(2029, 1, 1));
        QCOMPARE(checked, 366 * 45);
    }
};

QTEST_GUILESS_MAIN(TestDailyFacts)
#include "tst_dailyfacts.moc"
