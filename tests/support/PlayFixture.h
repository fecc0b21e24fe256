#pragma once

#include "AudioPlayer.h"
#include "BankFixture.h"
#include "CategoryMenuViewController.h"
#include "DailyRecords.h"
#include "FakeAds.h"
#include "FakeServices.h"
#include "PlayerRecords.h"
#include "QuestionManager.h"
#include "QuestionsViewController.h"
#include "RandomSource.h"
#include "UiHarness.h"

#include <QFileInfo>
#include <QMap>
#include <QTest>

// A sound effect that only writes what is asked of it into a journal, and
// its volume into a table of volumes by sound.
class FakeAudioPlayer : public AudioPlayer
{
public:
    FakeAudioPlayer(QString name, std::shared_ptr<QStringList> journal,
                    std::shared_ptr<QMap<QString, float>> volumes = {})
        : m_name(std::move(name))
        , m_journal(std::move(journal))
        , m_volumes(std::move(volumes))
    {
    }
    void setVolume(float volume) override
    {
        if (m_volumes)
            m_volumes->insert(m_name, volume);
    }
    void prepareToPlay() override {}
    void play() override
    {
        m_playing = true;
        m_journal->append(QStringLiteral("play ") + m_name);
    }
    void stop() override
    {
        m_playing = false;
        m_journal->append(QStringLiteral("stop ") + m_name);
    }
    bool isPlaying() const override { return m_playing; }

private:
    QString m_name;
    std::shared_ptr<QStringList> m_journal;
    std::shared_ptr<QMap<QString, float>> m_volumes;
    bool m_playing = false;
};

// Records every sound started or stopped ("play correct_answer", "stop
// clock_ticking_sound") while it lives; sounds whose file is missing from
// the bank are never made, as in the game. `volumes` holds each sound's
// volume as last set ("correct_answer" -> 0.5).
struct FakeAudio
{
    std::shared_ptr<QStringList> journal = std::make_shared<QStringList>();
    std::shared_ptr<QMap<QString, float>> volumes = std::make_shared<QMap<QString, float>>();
    AudioPlayer::Factory saved;

    FakeAudio()
    {
        saved = AudioPlayer::setFactory([journal = journal, volumes = volumes](const QUrl& url)
                                            -> std::unique_ptr<AudioPlayer> {
            return std::make_unique<FakeAudioPlayer>(QFileInfo(url.toLocalFile()).baseName(), journal, volumes);
        });
    }
    ~FakeAudio() { AudioPlayer::setFactory(std::move(saved)); }
    FakeAudio(const FakeAudio&) = delete;
    FakeAudio& operator=(const FakeAudio&) = delete;

    QStringList take() { return std::exchange(*journal, {}); }
};

// The running game's bank and store for play tests: science has 25
// questions (ids 1-25), history 3 (ids 100-102), and every sound file is
// there. Call once per test program, before the question manager is used.
inline BankFixture& preparePlayBank()
{
    static BankFixture bank;
    bank.writeFile(QStringLiteral("science"), BankFixture::questions(QStringLiteral("science"), 1, 25));
    bank.writeFile(QStringLiteral("history"), BankFixture::questions(QStringLiteral("history"), 100, 3));
    for (const char* sound : {"correct_answer.mp3", "wrong_answer.wav", "category_completed.wav",
                              "clock_ticking_sound.mp3", "hint_taken.wav"}) {
        QFile file(bank.bundle().resourceDirectory() + u'/' + QString::fromLatin1(sound));
        file.open(QIODevice::WriteOnly);
        file.write("sound");
    }
    UserDefaults::setStandardFilePath(bank.path(QStringLiteral("store.dat")));
    Bundle::setMainResourceDirectory(bank.bundle().resourceDirectory());
    return bank;
}

// Forgets every stored value the play screen reads or writes: progress,
// lifeline counts, the completion counter and the player's records.
inline void forgetPlayState()
{
    QuestionManager& manager = QuestionManager::shared();
    manager.restoreOriginalProgress(); // a round a failed test left open
    for (const QString& category : {QStringLiteral("science"), QStringLiteral("history")}) {
        // A reset counts the questions of the manager's current category.
        manager.setCategory(category, QuizMode::normal);
        manager.resetProgress(category);
    }
    for (const char* key : {"fiftyFiftyRemainingCount", "doubleDipRemainingCount",
                            "expertOpinionRemainingCount", "CompletedCategoriesCount"})
        UserDefaults::standard().removeObjectForKey(QString::fromLatin1(key));
    PlayerRecords::shared().reset();
    UserDefaults::standard().removeObjectForKey(DailyRecords::storeKey());
    RandomSource::shared().seed(1);
}

// Opens a round as the mode picker does (mode, then category, full screen),
// over the category menu, and waits until it has slid in.
inline QuestionsViewController* openRound(UiHarness& ui, const QString& category, QuizMode mode)
{
    if (!ui.window().rootViewController())
        ui.show(new CategoryMenuViewController);
    auto* play = new QuestionsViewController;
    play->setQuizMode(mode);
    play->setSelectedCategory(category);
    play->setModalPresentationStyle(ViewController::PresentationStyle::fullScreen);
    ui.window().rootViewController()->present(play, true);
    if (!ui.settle())
        qWarning("the play screen did not settle");
    return play;
}

// The option button of option i on the play screen.
inline QQuickItem* optionButton(UiHarness& ui, int i)
{
    return ui.findVisible(QStringLiteral("option_%1").arg(i));
}

// Waits until the item `find` gives has stayed in one place for a few
// polls: new option buttons and messages settle over a few frames.
inline bool waitUntilSteady(UiHarness&, const std::function<QQuickItem*()>& find)
{
    QRectF last;
    int steady = 0;
    return QTest::qWaitFor([&] {
        QQuickItem* item = find();
        const QRectF now = item && item->height() > 0 ? item->mapRectToScene(item->boundingRect()) : QRectF();
        steady = !now.isEmpty() && now == last ? steady + 1 : 0;
        last = now;
        return steady >= 3;
    }, 3000);
}

// Taps that item once it is steady.
inline bool tapWhenSteady(UiHarness& ui, const std::function<QQuickItem*()>& find)
{
    if (!waitUntilSteady(ui, find))
        return false;
    ui.tap(find());
    return true;
}

inline bool tapOption(UiHarness& ui, int i)
{
    return tapWhenSteady(ui, [&] { return optionButton(ui, i); });
}

// Taps a button of the message on screen: "primaryButton" or "secondaryButton".
inline bool tapAlertButton(UiHarness& ui, const QString& objectName)
{
    return tapWhenSteady(ui, [&] { return ui.findVisible(objectName); });
}

// The text shown by a visible item of that name.
inline QString shownText(UiHarness& ui, const QString& objectName)
{
    QQuickItem* item = ui.findVisible(objectName);
    return item ? item->property("text").toString() : QStringLiteral("<not shown>");
}
