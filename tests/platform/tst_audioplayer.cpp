#include "AudioPlayer.h"
#include "HostileSounds.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>

class TestAudioPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Once the shared output has opened, it says whether it found a device
    // (which one this machine has is not for the test to know), on the
    // main thread, once.
    void theOutputReportsWhetherItFoundADevice()
    {
        QSignalSpy changed(&AudioPlayer::outputStateNotifier(), &OutputStateNotifier::changed);
        std::unique_ptr<AudioPlayer> player =
            AudioPlayer::create(QUrl::fromLocalFile(QStringLiteral(TRIVORA_SOURCE_DIR "/resources/hint_taken.wav")));
        QVERIFY(player);
        player->play();
        QTRY_VERIFY_WITH_TIMEOUT(AudioPlayer::outputState() != AudioPlayer::OutputState::unknown, 10000);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(AudioPlayer::outputStateNotifier().thread(), QThread::currentThread());
        qInfo("sound output: %s",
              AudioPlayer::outputState() == AudioPlayer::OutputState::playing ? "a device" : "no device");
    }

    void onlyAReadableFileMakesAPlayer_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("made");
        QTest::newRow("shipped wav") << QStringLiteral(TRIVORA_SOURCE_DIR "/resources/wrong_answer.wav") << true;
        QTest::newRow("shipped mp3") << QStringLiteral(TRIVORA_SOURCE_DIR "/resources/correct_answer.mp3") << true;
        QTest::newRow("missing") << QStringLiteral("/nonexistent/sound.wav") << false;
        QTest::newRow("empty file") << QStringLiteral("empty.wav") << false;
        QTest::newRow("a folder") << QStringLiteral(".") << false;
    }
    void onlyAReadableFileMakesAPlayer()
    {
        QFETCH(QString, file);
        QFETCH(bool, made);
        QTemporaryDir dir;
        QFile(dir.filePath(QStringLiteral("empty.wav"))).open(QIODevice::WriteOnly);
        const QString path = QFileInfo(file).isRelative() ? dir.filePath(file) : file;
        std::unique_ptr<AudioPlayer> player = AudioPlayer::create(QUrl::fromLocalFile(path));
        QCOMPARE(player != nullptr, made);
        if (player) {
            player->prepareToPlay();
            player->stop(); // not playing: nothing happens
            QVERIFY(!player->isPlaying());
        }
    }

    // play() on a finished sound starts it again; stop() halts it.
    void aSoundPlaysToItsEndAndAgain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("wav") << QStringLiteral(TRIVORA_SOURCE_DIR "/resources/hint_taken.wav");
        QTest::newRow("mp3") << QStringLiteral(TRIVORA_SOURCE_DIR "/resources/correct_answer.mp3");
        // The bytes tell the kind of sound, not the name.
        QTest::newRow("mp3 named .wav") << QStringLiteral("correct_answer.wav");
    }
    void aSoundPlaysToItsEndAndAgain()
    {
        QFETCH(QString, file);
        QTemporaryDir dir;
        if (QFileInfo(file).isRelative()) {
            const QString copy = dir.filePath(file);
            QVERIFY(QFile::copy(QStringLiteral(TRIVORA_SOURCE_DIR "/resources/correct_answer.mp3"), copy));
            file = copy;
        }
        AudioPlayer::preload({QUrl::fromLocalFile(file)});
        std::unique_ptr<AudioPlayer> player = AudioPlayer::create(QUrl::fromLocalFile(file));
        QVERIFY(player);
        player->play();
        QVERIFY(player->isPlaying());
        player->play(); // playing: goes on
        QVERIFY(player->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!player->isPlaying(), 10000); // well under a second of sound
        player->play();
        QVERIFY(player->isPlaying());
        player->stop();
        QVERIFY(!player->isPlaying());
    }

    // Players of one file share its decoded sound and play independently.
    void twoPlayersOfOneFilePlayApart()
    {
        const QUrl url = QUrl::fromLocalFile(QStringLiteral(TRIVORA_SOURCE_DIR "/resources/wrong_answer.wav"));
        std::unique_ptr<AudioPlayer> first = AudioPlayer::create(url);
        std::unique_ptr<AudioPlayer> second = AudioPlayer::create(url);
        QVERIFY(first && second);
        first->play();
        QVERIFY(first->isPlaying());
        QVERIFY(!second->isPlaying());
        second->play();
        first->stop();
        QVERIFY(!first->isPlaying());
        QVERIFY(second->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!second->isPlaying(), 10000);
    }

    // A file that is not sound makes a player that stays silent.
    void aBrokenFileOnlySilencesItsOwnSound()
    {
        QTemporaryDir dir;
        QFile broken(dir.filePath(QStringLiteral("broken.wav")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a sound at all");
        broken.close();
        std::unique_ptr<AudioPlayer> silent = AudioPlayer::create(QUrl::fromLocalFile(broken.fileName()));
        std::unique_ptr<AudioPlayer> good = AudioPlayer::create(
            QUrl::fromLocalFile(QStringLiteral(TRIVORA_SOURCE_DIR "/resources/hint_taken.wav")));
        QVERIFY(silent && good);
        silent->play();
        QTRY_VERIFY_WITH_TIMEOUT(!silent->isPlaying(), 10000);
        silent->play(); // known broken now: refused at once
        QVERIFY(!silent->isPlaying());
        good->play();
        QVERIFY(good->isPlaying());
    }

    // A sound file from a bank that would cost gigabytes of memory or
    // seconds of work is refused before it costs them: that sound stays
    // silent, with one warning naming the file and why, and every other
    // sound plays on.
    void aSoundOverTheBoundsStaysSilentAndCostsLittle_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a 200 MB sparse WAV") << QStringLiteral("sparse.wav")
                                             << QStringLiteral("the file is larger than 32 MB");
        QTest::newRow("10 MB of 1 kHz 8-bit WAV") << QStringLiteral("long.wav")
                                                  << QStringLiteral("it lasts longer than 30 seconds");
        QTest::newRow("a free-format MP3") << QStringLiteral("free.mp3") << QStringLiteral("it is a free-format MP3");
    }
    void aSoundOverTheBoundsStaysSilentAndCostsLittle()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (name == u"sparse.wav")
            QVERIFY(HostileSounds::writeSparseWave(path));
        else
            QVERIFY(HostileSounds::writeFile(path, name == u"long.wav" ? HostileSounds::longWave()
                                                                       : HostileSounds::freeFormatMp3()));
        WarningCounter warnings(path);
        const long memoryBefore = HostileSounds::peakMemoryMb();
        std::unique_ptr<AudioPlayer> hostile = AudioPlayer::create(QUrl::fromLocalFile(path));
        QVERIFY(hostile);
        QElapsedTimer clock;
        clock.start();
        hostile->play();
        QTRY_COMPARE_WITH_TIMEOUT(warnings.count(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!hostile->isPlaying(), 10000);
        qInfo("refused after %lld ms", static_cast<long long>(clock.elapsed()));
        QVERIFY2(warnings.last().contains(reason), qPrintable(warnings.last()));
        // No more than the file itself (the sparse one is not even read).
        const long grown = HostileSounds::peakMemoryMb() - memoryBefore;
        QVERIFY2(grown < 32, qPrintable(QStringLiteral("%1 MB more at the peak").arg(grown)));
        hostile->play(); // refused at once, without another warning
        QVERIFY(!hostile->isPlaying());
        QTest::qWait(50);
        QCOMPARE(warnings.count(), 1);

        std::unique_ptr<AudioPlayer> good = AudioPlayer::create(
            QUrl::fromLocalFile(QStringLiteral(TRIVORA_SOURCE_DIR "/resources/hint_taken.wav")));
        QVERIFY(good);
        good->play();
        QVERIFY(good->isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!good->isPlaying(), 10000);
    }

    void testsCanPutTheirOwnPlayersInPlace()
    {
        QList<QUrl> asked;
        AudioPlayer::Factory previous = AudioPlayer::setFactory([&](const QUrl& url) {
            asked.append(url);
            return std::unique_ptr<AudioPlayer>();
        });
        QVERIFY(!AudioPlayer::create(QUrl::fromLocalFile(QStringLiteral("/x.wav"))));
        AudioPlayer::setFactory(std::move(previous));
        QCOMPARE(asked, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/x.wav"))});
    }
};

QTEST_MAIN(TestAudioPlayer)
#include "tst_audioplayer.moc"
