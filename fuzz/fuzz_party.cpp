// The party's message decoder and the room's handling of what it decodes.
// The input is a script of steps. Each step is one byte, then (for a
// message) two bytes of length and the message itself:
//   byte % 8 == 0..3: a message from page (byte >> 3) % 4, decoded and handed
//                     to the room with that page's token; "TOKEN" in it is
//                     replaced by the page's token, "ROOM" by the room code
//   4: the host starts        5: the clock moves on (byte >> 3) * 500 ms
//   6: next, skip or end      7: a page is removed or goes away
#include "DebugLog.h"
#include "PartyMode.h"
#include "PartyProtocol.h"
#include "PartyRoom.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {
QList<Question> questions()
{
    QList<Question> list;
    for (int i = 1; i <= 6; ++i) {
        Question q;
        q.id = i;
        q.questionText = QStringLiteral("Q%1").arg(i);
        q.options = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        if (i % 2)
            q.options.append(QStringLiteral("d"));
        q.correctAnswerIndex = i % 3;
        list.append(q);
    }
    return list;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static const bool quiet = (setDebugLogQuiet(true), true);
    Q_UNUSED(quiet);

    qint64 clock = 0;
    PartySettings settings;
    settings.capacity = 3;
    settings.questions = 5;
    settings.seconds = 10;
    PartyRoom room(settings, [](int count) { return std::make_unique<PartyQuestions>(questions(), count, nullptr); },
                   [&clock] { return clock; });
    QString tokens[4];
    int current = -1;
    QObject::connect(&room, &PartyRoom::seated, &room, [&](const QString& token) {
        if (current >= 0)
            tokens[current] = token;
    });
    QObject::connect(&room, &PartyRoom::deliver, &room, [](const QString&, const PartyMessage& m) {
        // Every message the room sends encodes.
        const QByteArray encoded = PartyProtocol::encode(m);
        if (encoded.isEmpty())
            __builtin_trap();
    });

    size_t at = 0;
    while (at < size) {
        const uint8_t step = data[at++];
        const int page = (step >> 3) % 4;
        switch (step % 8) {
        case 0: case 1: case 2: case 3: {
            if (at + 2 > size)
                return 0;
            const size_t length = size_t(data[at]) | size_t(data[at + 1]) << 8;
            at += 2;
            QByteArray bytes(reinterpret_cast<const char*>(data + at), qsizetype(std::min(length, size - at)));
            at += size_t(bytes.size());
            bytes.replace("TOKEN", tokens[page].toLatin1());
            bytes.replace("ROOM", room.code().toLatin1());
            const DecodedRequest decoded = PartyProtocol::decode(bytes);
            if (decoded.request.has_value() != (decoded.error == PartyError::none))
                __builtin_trap();
            if (decoded.request) {
                current = page;
                const int before = int(room.players().size());
                const PartyError error = room.receive(tokens[page], *decoded.request);
                current = -1;
                // A refused message changes nobody's seat; the room never overflows.
                if (error != PartyError::none && int(room.players().size()) != before)
                    __builtin_trap();
                if (room.players().size() > settings.capacity)
                    __builtin_trap();
            }
            break;
        }
        case 4:
            room.start();
            break;
        case 5:
            clock += qint64(step >> 3) * 500;
            room.checkTime();
            break;
        case 6:
            if (step & 0x40)
                room.skip();
            else if (step & 0x80)
                room.playAgain();
            else if ((step & 0x38) == 0x38)
                room.end();
            else
                room.next();
            break;
        case 7:
            if (step & 0x80)
                room.remove(tokens[page]);
            else
                room.disconnected(tokens[page]);
            break;
        }
        // Scores never pass what the questions allow.
        for (const PartyPlayer& p : room.players())
            if (room.score(p.token) < 0 || room.score(p.token) > 1000 * 20)
                __builtin_trap();
    }
    return 0;
}
