// A party of 100 simulated players on loopback, 20 questions: how long a
// question takes from the host to the last page, how many answers the host
// handles a second, the host's main-thread stalls while the answers arrive,
// and the host's memory per connected player. The players run in four child
// processes of this program (25 each), so the host's figures are its own and
// one busy client thread does not stand in the way of the others.
//   trivora-party-bench [--players N] [--questions N]
#include "PartyMode.h"
#include "PartyRoom.h"
#include "PartyServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {
// Readings are absolute, so a child's arrival time can be subtracted directly from the host's send
// time.
qint64 steadyNs()
{
    // CLOCK_MONOTONIC: the same clock in both processes.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Resident memory of this process in KB. From a line like "VmRSS:   12345 kB" it cuts the
// six-character label, trims the blanks and takes the first field, 12345. It gives 0 when the file
// or the line is not there.
qint64 rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

QList<Question> questions(int count)
{
    QList<Question> list;
    for (int i = 1; i <= count; ++i) {
        Question q;
        q.id = i;
        q.questionText = QStringLiteral("Which of these long-named places lies furthest from the sea? (%1)").arg(i);
        q.options = {QStringLiteral("Ürümqi"), QStringLiteral("Ulaanbaatar"), QStringLiteral("Astana"), QStringLiteral("Lhasa")};
        // Stays within the four options: question 1 has option 1 right, question 4 has option 0.
        q.correctAnswerIndex = i % 4;
        q.explanation = QStringLiteral("Ürümqi is about 2,500 km from the nearest coastline.");
        list.append(q);
    }
    return list;
}

// Takes the list by value, so sorting leaves the caller's order alone. The rank is rounded to the
// nearest element, without interpolation: for 100 values and p = 0.99, 98.01 + 0.5 is cut to index
// 98, the 99th smallest. An empty list gives 0.
double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype index = std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size() - 1) + 0.5));
    return values.at(index);
}

// The child: N pages that join, answer each question at once, and print
// when each question reached them ("got NUMBER NANOSECONDS").
int runPlayers(quint16 port, const QString& room, int first, int players)
{
    // The sockets and the counter are used by the handlers below, so they must live until exec
    // returns.
    std::vector<std::unique_ptr<QWebSocket>> sockets;
    int finals = 0;
    // Numbers run on across the child processes, so no two players of a party share a name.
    for (int i = first; i < first + players; ++i) {
        auto socket = std::make_unique<QWebSocket>(QStringLiteral("http://127.0.0.1:%1").arg(port));
        QWebSocket* raw = socket.get();
        // Each page has its own token, filled in by the "joined" reply and sent back with each
        // answer. It is shared because the handler outlives this pass of the loop.
        auto token = std::make_shared<QString>();
        QObject::connect(raw, &QWebSocket::connected, raw, [raw, room, i] {
            raw->sendTextMessage(QStringLiteral(R"({"type":"join","room":"%1","name":"Player %2"})").arg(room).arg(i));
        });
        QObject::connect(raw, &QWebSocket::textMessageReceived, raw, [raw, token, i, &finals, players](const QString& text) {
            // The clock is read before the message is parsed, so the page's own JSON work does not
            // count as latency.
            const qint64 at = steadyNs();
            const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
            const QString type = m.value(QStringLiteral("type")).toString();
            if (type == QLatin1String("joined")) {
                *token = m.value(QStringLiteral("token")).toString();
            } else if (type == QLatin1String("question")) {
                const int number = m.value(QStringLiteral("number")).toInt();
                std::printf("got %d %lld\n", number, static_cast<long long>(at));
                // Neighbouring players choose different options: on question 3, players 0 to 3
                // answer 3, 0, 1 and 2.
                raw->sendTextMessage(QStringLiteral(R"({"type":"answer","token":"%1","question":%2,"option":%3})")
                                         .arg(*token).arg(number).arg((i + number) % 4));
            } else if (type == QLatin1String("final")) {
                // Leaving earlier would close the connections of pages still waiting for their
                // final message.
                if (++finals == players) { // this process's players
                    std::fflush(stdout);
                    QCoreApplication::quit();
                }
            }
        });
        // Opened only after both handlers are connected, so neither the connection nor the first
        // message can be missed.
        raw->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/socket").arg(port)));
        sockets.push_back(std::move(socket));
    }
    return QCoreApplication::exec();
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The order is port, room code, first player number, player count. It must match the arguments
    // the host passes when it starts its children.
    if (args.size() >= 6 && args.at(1) == QLatin1String("--as-players"))
        return runPlayers(quint16(args.at(2).toUInt()), args.at(3), args.at(4).toInt(), args.at(5).toInt());

    int players = 100;
    int questionCount = 20;
    // Stopping one short of the end means a flag always has a value after it; a flag in last place
    // is ignored.
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--players"))
            players = args.at(i + 1).toInt();
        if (args.at(i) == QLatin1String("--questions"))
            questionCount = args.at(i + 1).toInt();
    }

    PartySettings settings;
    settings.questions = questionCount;
    settings.seconds = 30;
    // Room for exactly the simulated players, as the party starts only when all have joined.
    settings.capacity = players;
    PartyRoom room(settings, [questionCount](int count) {
        return std::make_unique<PartyQuestions>(questions(questionCount), count, nullptr);
    });
    PartyServer server(room);
    // Port 0 lets the system choose a free port, which the children then receive on their command
    // line.
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "party bench: cannot listen\n");
        return 1;
    }
    // The baseline is taken with the server listening and no player connected.
    const qint64 rssBefore = rssKb();

    // The host's main thread: the longest gap between two turns of a 1 ms timer.
    QElapsedTimer loop;
    // Zero means no turn seen yet. Resetting it when a question goes out makes the next tick only
    // note the time, so the pause before the question is not taken for a stall.
    qint64 lastTurnNs = 0;
    double worstStallMs = 0;
    bool watching = false;
    QTimer watchdog;
    watchdog.setTimerType(Qt::PreciseTimer);
    watchdog.setInterval(1);
    QObject::connect(&watchdog, &QTimer::timeout, &app, [&] {
        const qint64 now = steadyNs();
        if (watching && lastTurnNs)
            worstStallMs = std::max(worstStallMs, double(now - lastTurnNs) / 1e6);
        lastTurnNs = now;
    });
    watchdog.start();

    // Indexed by question number, which starts at 1, hence the extra entry. Zero marks a question
    // that was never sent.
    QList<qint64> sentAt(questionCount + 1, 0);
    QList<double> answerRates;
    qint64 firstAnswer = 0;
    qint64 lastAnswer = 0;
    int answersThisQuestion = 0;
    qint64 rssJoined = 0;
    QObject::connect(&room, &PartyRoom::answersChanged, &app, [&] {
        if (room.phase() != PartyRoom::Phase::question || room.answeredCount() == 0)
            return;
        const qint64 now = steadyNs();
        // The first answer sets the start, and each later one moves the end, so at the reveal the
        // pair spans the whole burst.
        if (room.answeredCount() == 1)
            firstAnswer = now;
        lastAnswer = now;
        answersThisQuestion = room.answeredCount();
    });
    QObject::connect(&room, &PartyRoom::phaseChanged, &app, [&] {
        if (room.phase() == PartyRoom::Phase::reveal) {
            watching = false;
            // 100 answers have 99 gaps between them: over 20 ms that is 99 / 0.02 = 4,950 a
            // second. A single answer, or two at the same reading, has no span to divide by and is
            // left out.
            if (answersThisQuestion > 1 && lastAnswer > firstAnswer)
                answerRates.append(double(answersThisQuestion - 1) / (double(lastAnswer - firstAnswer) / 1e9));
            // On to the next question at the next turn of the loop.
            QTimer::singleShot(0, &app, [&] {
                // After the last question there is no next entry in sentAt to fill, but the room
                // is still moved on.
                if (room.questionNumber() < room.questionTotal()) {
                    // Stamped before the room moves on, so the host's work of preparing and
                    // sending the question is part of the latency.
                    sentAt[room.questionNumber() + 1] = steadyNs();
                    watching = true;
                    lastTurnNs = 0;
                }
                room.next();
            });
        }
    });
    QObject::connect(&room, &PartyRoom::playersChanged, &app, [&] {
        if (room.phase() == PartyRoom::Phase::lobby && int(room.players().size()) == players) {
            rssJoined = rssKb();
            // The start waits for the next turn of the loop, so the room is not changed from
            // inside its own signal.
            QTimer::singleShot(0, &app, [&] {
                sentAt[1] = steadyNs();
                watching = true;
                lastTurnNs = 0;
                room.start();
            });
        }
    });

    constexpr int processes = 4;
    std::vector<std::unique_ptr<QProcess>> children;
    int running = 0;
    for (int c = 0; c < processes; ++c) {
        // Integer bounds share out uneven counts without losing anyone: 10 players start at 0, 2,
        // 5 and 7, giving groups of 2, 3, 2 and 3.
        const int first = players * c / processes;
        const int count = players * (c + 1) / processes - first;
        auto child = std::make_unique<QProcess>();
        // Only errors go straight to the terminal. The "got" lines stay in the process object
        // until the party is over.
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The last child to end stops the host's loop, so by then the output of all four is
        // complete.
        QObject::connect(child.get(), &QProcess::finished, &app, [&running] {
            if (--running == 0)
                QCoreApplication::quit();
        });
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--as-players"), QString::number(server.port()), room.code(), QString::number(first),
                      QString::number(count)});
        ++running;
        children.push_back(std::move(child));
    }
    // A party that hangs ends with code 1, and no figures are printed.
    QTimer::singleShot(120000, &app, [] {
        std::fprintf(stderr, "party bench: the party did not finish in two minutes\n");
        QCoreApplication::exit(1);
    });
    const int code = app.exec();
    if (code != 0)
        return code;

    // Latency: each page's arrival time against the host's send time.
    QList<double> latencies;
    QList<double> lastArrivals;
    QHash<int, qint64> latest;
    QByteArray output;
    for (const auto& child : children)
        output += child->readAllStandardOutput();
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // Skips anything that is not a "got" line, including the empty piece after the last line
        // break.
        if (parts.size() != 3 || parts.at(0) != "got")
            continue;
        const int number = parts.at(1).toInt();
        const qint64 at = parts.at(2).toLongLong();
        if (number < 1 || number > questionCount || !sentAt.at(number))
            continue;
        latencies.append(double(at - sentAt.at(number)) / 1e6);
        // A question seen for the first time starts from 0, so its first arrival always replaces
        // it.
        latest[number] = std::max(latest.value(number), at);
    }
    for (auto it = latest.cbegin(); it != latest.cend(); ++it)
        lastArrivals.append(double(it.value() - sentAt.at(it.key())) / 1e6);

    std::printf("party bench: %d players on loopback, %d questions\n", players, questionCount);
    std::printf("  question to a page:            median %.2f ms, p99 %.2f ms (%lld arrivals)\n",
                percentile(latencies, 0.5), percentile(latencies, 0.99), static_cast<long long>(latencies.size()));
    // There is one value per question here, so with 20 questions the p99 is simply the slowest
    // one.
    std::printf("  question to the last page:     median %.2f ms, p99 %.2f ms\n", percentile(lastArrivals, 0.5),
                percentile(lastArrivals, 0.99));
    std::printf("  answers handled a second:      median %.0f (first to last answer of each question)\n",
                percentile(answerRates, 0.5));
    std::printf("  longest main-thread stall:     %.2f ms while questions went out and answers came in\n", worstStallMs);
    // The growth from listening to everyone joined, shared over the players: 2,000 KB more for 100
    // players prints 20.0 KB.
    std::printf("  host memory per player:        %.1f KB (RSS %lld KB listening, %lld KB with %d joined)\n",
                double(rssJoined - rssBefore) / players, static_cast<long long>(rssBefore),
                static_cast<long long>(rssJoined), players);
    return 0;
}
