/*
 * Runs the built game as a child process and judges it from outside, by exit code, standard output
 * and standard error. Most tests are tables: a _data slot fills the rows, and the slot of the same
 * name passes each row's arguments to run() with an environment from offscreen() or noDisplay().
 * The party test handles its process itself, because it has to talk to the game while it is still
 * running. Each launch gets a temporary data directory and store, so launches share no saved
 * progress.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

// The game's command line as a player meets it: the program itself is run.
class TestCommandLine : public QObject
{
    Q_OBJECT

    struct Run
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    // Starts the game with the arguments, waits up to 60 seconds for it to end, and returns what
    // it left behind. The two store variables are set last, so they win over whatever the given
    // environment holds.
    static Run run(const QStringList& arguments, const QProcessEnvironment& environment)
    {
        // Declared before the process, so the directory is removed only after the process object
        // is gone.
        QTemporaryDir data;
        QProcess process;
        QProcessEnvironment env = environment;
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("TRIVORA_STORE"), data.filePath(QStringLiteral("store")));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TRIVORA_EXECUTABLE), arguments);
        if (!process.waitForFinished(60000))
            process.kill();
        // A crash is turned into -1, which matches neither the 0 nor the 2 the tests expect; a
        // plain exitCode() says nothing useful after a crash.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput(), process.readAllStandardError()};
    }

    // The tester's own environment, changed so that windows are drawn in memory by the software
    // renderer. Logging rules from the session are dropped, since they could silence the output
    // the tests look for; the row that needs such rules puts its own in afterwards.
    static QProcessEnvironment offscreen()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        return env;
    }

    // A desktop session without any display to reach.
    static QProcessEnvironment noDisplay()
    {
        // Built on offscreen(), then pointed at xcb with both display variables gone. A Qt GUI
        // application started like this aborts, so a run that still ends with its proper exit code
        // has dealt with its options before reaching for a display.
        QProcessEnvironment env = offscreen();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

private Q_SLOTS:
    // What the game says of itself (--help, the menu entry, the software
    // centre's page) names the four modes the mode picker offers.
    void theGameDescribesItsFourModes_data()
    {
        // An empty source stands for the output of --help; the other rows hold the path of a file
        // to read.
        QTest::addColumn<QString>("source");
        QTest::newRow("--help") << QString();
        QTest::newRow("desktop file") << QStringLiteral(TRIVORA_DESKTOP_FILE);
        QTest::newRow("metainfo") << QStringLiteral(TRIVORA_METAINFO_FILE);
    }
    void theGameDescribesItsFourModes()
    {
        QFETCH(QString, source);
        QByteArray text;
        if (source.isEmpty()) {
            const Run result = run({QStringLiteral("--help")}, noDisplay());
            QCOMPARE(result.exitCode, 0);
            text = result.out;
        } else {
            QFile file(source);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(source));
            text = file.readAll();
        }
        // The count may be worded in either of two ways, and the matching is case-sensitive. A
        // text that mentions four modes in one place but still says three in another fails here.
        QVERIFY2(!text.contains("three modes") && !text.contains("Three ways"), text.constData());
        QVERIFY2(text.contains("four modes") || text.contains("Four ways"), text.constData());
        for (const char* mode : {"Classic", "Survival", "Rapid Fire", "Review"})
            QVERIFY2(text.contains(mode), mode);
    }

    void badOptionsExitWithTwoBeforeAnyDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The message is looked for anywhere in the error output, so usage text around it does no
        // harm.
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")}
                                        << QByteArray("Unknown option 'bogus'");
        QTest::newRow("missing value") << QStringList{QStringLiteral("--store")}
                                       << QByteArray("Missing value after '--store'");
        QTest::newRow("bad device") << QStringList{QStringLiteral("--device"), QStringLiteral("watch")}
                                    << QByteArray("--device takes phone or tablet");
        QTest::newRow("bad appearance")
            << QStringList{QStringLiteral("--appearance=sepia")}
            << QByteArray("--appearance takes light or dark");
        QTest::newRow("bad language") << QStringList{QStringLiteral("--language"), QStringLiteral("tlh")}
                                      << QByteArray("--language takes en, de, es or fr");
        // 70000 does not fit in 16 bits: cut down to a port it would become 70000 - 65536 = 4464
        // and look valid, so the range has to be checked on the full number.
        QTest::newRow("party port out of range")
            << QStringList{QStringLiteral("--party"), QStringLiteral("--party-port"), QStringLiteral("70000")}
            << QByteArray("--party-port takes a port from 0 to 65535");
        // This row also uses the form with an equals sign, where the row above gives the value as
        // a separate argument.
        QTest::newRow("party port not a number")
            << QStringList{QStringLiteral("--party-port=eighty")}
            << QByteArray("--party-port takes a port from 0 to 65535");
    }

    void badOptionsExitWithTwoBeforeAnyDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, message);
        const Run result = run(arguments, noDisplay());
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.err.contains(message), result.err.constData());
    }

    void theGameSpeaksUnlessSilenced_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("loggingRules");
        QTest::addColumn<bool>("speaks");
        // Makes the game end by itself once it has drawn a frame; without it run() would wait out
        // its full time.
        const QStringList firstFrame{QStringLiteral("--exit-after-first-frame")};
        QTest::newRow("default") << firstFrame << QString() << true;
        QTest::newRow("--quiet") << firstFrame + QStringList{QStringLiteral("--quiet")} << QString()
                                 << false;
        QTest::newRow("logging rules") << firstFrame << QStringLiteral("trivora.game=false")
                                       << false;
        // The debug lines stay English in every language.
        QTest::newRow("--language de") << firstFrame + QStringList{QStringLiteral("--language"), QStringLiteral("de")}
                                       << QString() << true;
        QTest::newRow("window-system option left to Qt")
            << firstFrame + QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")}
            << QString() << true;
    }

    void theGameSpeaksUnlessSilenced()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, loggingRules);
        QFETCH(bool, speaks);
        QProcessEnvironment env = offscreen();
        if (!loggingRules.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
        const Run result = run(arguments, env);
        // Printed before the comparison, because a failing QCOMPARE leaves the function at once
        // and the error output would be lost.
        if (result.exitCode != 0) // what the game said about it (a sanitizer's report too)
            qWarning().noquote() << result.err;
        QCOMPARE(result.exitCode, 0);
        // A silenced game must print nothing at all on standard output; it is not enough that the
        // bank's line is missing.
        if (speaks)
            QVERIFY2(result.out.contains("Successfully loaded"), result.out.constData());
        else
            QVERIFY2(result.out.isEmpty(), result.out.constData());
    }

    // --help in the language of --language, else the system's; no display needed.
    void helpSpeaksTheLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // This is the system's language, passed in LANGUAGE. The French row sets it to German, so
        // it passes only if the option wins.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("expected");
        const QStringList help{QStringLiteral("--help")};
        QTest::newRow("English") << help << QStringLiteral("en") << QByteArray("Play the question bank and sounds in <dir>.");
        QTest::newRow("system German") << help << QStringLiteral("de")
                                       << QByteArray("Den Fragenkatalog und die Klänge in <dir> spielen.");
        QTest::newRow("--language over the system")
            << QStringList{QStringLiteral("--language=fr"), QStringLiteral("--help")} << QStringLiteral("de")
            << QByteArray("Jouer la banque de questions et les sons de <dir>.");
        QTest::newRow("--language es") << QStringList{QStringLiteral("--language"), QStringLiteral("es"), QStringLiteral("--help")}
                                       << QStringLiteral("en")
                                       << QByteArray("Jugar con el banco de preguntas");
    }
    void helpSpeaksTheLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(QByteArray, expected);
        QProcessEnvironment env = noDisplay();
        env.insert(QStringLiteral("LANGUAGE"), language);
        // LC_ALL and LC_MESSAGES outrank LANG, so values from the tester's session are taken out;
        // otherwise they could decide the language instead of the row.
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        const Run result = run(arguments, env);
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains(expected), result.out.constData());
        // The option and its list of codes stay the same in every translation.
        QVERIFY(result.out.contains("--language <en|de|es|fr>"));
    }

    // --party opens the lobby at once and says where: one line, and the page
    // is there at that port.
    void partyPrintsWhereToJoin()
    {
        // run() is no use here, as it returns only after the game has ended, while the lobby stays
        // open. The same two store variables are therefore set by hand.
        QTemporaryDir data;
        QProcess game;
        QProcessEnvironment env = offscreen();
        env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
        env.insert(QStringLiteral("TRIVORA_STORE"), data.filePath(QStringLiteral("store")));
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(TRIVORA_EXECUTABLE), {QStringLiteral("--party")});
        const QRegularExpression line(QStringLiteral("^Party: http://([0-9.]+):([0-9]+)/ room ([A-HJ-NP-Z]{4})$"),
                                      QRegularExpression::MultilineOption);
        QByteArray out;
        QRegularExpressionMatch match;
        // Each try adds the newly arrived output and matches the whole text again, so a line that
        // comes in two pieces is still found. The extra parentheses keep the macro from taking the
        // comma as the end of its argument.
        QTRY_VERIFY_WITH_TIMEOUT((out += game.readAllStandardOutput(), match = line.match(QString::fromUtf8(out))).hasMatch(),
                                 30000);
        QCOMPARE(QString::fromUtf8(out).count(QStringLiteral("Party: ")), 1);
        // toUShort() gives 0 for a number beyond 65535, so the check below refuses that as well as
        // a printed 0.
        const quint16 port = match.captured(2).toUShort();
        QVERIFY(port != 0);
        QTcpSocket page;
        // Goes through the loopback interface whatever address was printed, so the test does not
        // depend on the machine's network.
        page.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(page.waitForConnected(5000));
        page.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        QByteArray reply;
        // The reply may arrive in parts and is collected until the page's title text is in it; the
        // status line at its start is then there to check too.
        QTRY_VERIFY_WITH_TIMEOUT((reply += page.readAll()).contains("Trivora Party"), 10000);
        QVERIFY(reply.startsWith("HTTP/1.1 200"));
        // The lobby does not close by itself. If a check above fails, this is skipped and the
        // QProcess destructor kills the game instead.
        game.kill();
        game.waitForFinished(5000);
    }
};

// The test needs no GUI of its own; only the games it starts deal with a platform plugin.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
