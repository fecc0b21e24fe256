#include "AudioPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestAudioPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
