#pragma once

#include "PassAndPlay.h"
#include "ViewController.h"

#include <QStringList>
#include <QVariantList>

// Sets up a game of Play Together: the players by name (kept for next
// time), how many questions each, the time limit and the level; Start
// hands over to the first player. One category, or every category mixed.
class TogetherSetupViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY setupChanged)
    Q_PROPERTY(QStringList names READ names NOTIFY setupChanged)
    Q_PROPERTY(bool canAddPlayer READ canAddPlayer NOTIFY setupChanged)
    Q_PROPERTY(bool canRemovePlayer READ canRemovePlayer NOTIFY setupChanged)
    Q_PROPERTY(int questionsEach READ questionsEach NOTIFY setupChanged)
    Q_PROPERTY(bool timed READ isTimed NOTIFY setupChanged)
    Q_PROPERTY(int level READ level NOTIFY setupChanged)
    Q_PROPERTY(QVariantList levelChoices READ levelChoices NOTIFY setupChanged)
    // Empty while the game can start; else why it cannot.
    Q_PROPERTY(QString startNote READ startNote NOTIFY setupChanged)
    Q_PROPERTY(bool canStart READ canStart NOTIFY setupChanged)

public:
    // `category` empty: every category mixed.
    explicit TogetherSetupViewController(const QString& category = {}, QObject* parent = nullptr);

    QString category() const { return m_category; }
    QString subtitle() const;
    QStringList names() const { return m_setup.players; }
    bool canAddPlayer() const { return m_setup.players.size() < TogetherSetup::mostPlayers; }
    bool canRemovePlayer() const { return m_setup.players.size() > TogetherSetup::fewestPlayers; }
    int questionsEach() const { return m_setup.questionsEach; }
    bool isTimed() const { return m_setup.timed; }
    int level() const { return static_cast<int>(m_setup.level); }
    QVariantList levelChoices() const;
    QString startNote() const;
    bool canStart() const { return startNote().isEmpty(); }
    // The game as it would start now: names cleaned, an empty one "Player N".
    TogetherSetup setup() const;

    Q_INVOKABLE void setName(int player, const QString& name);
    Q_INVOKABLE void addPlayer();
    Q_INVOKABLE void removePlayer(int player);
    Q_INVOKABLE void chooseQuestionsEach(int count);
    Q_INVOKABLE void setTimed(bool timed);
    Q_INVOKABLE void chooseLevel(int level);
    Q_INVOKABLE void start();
    Q_INVOKABLE void closeButtonTapped();

Q_SIGNALS:
    void setupChanged();

protected:
    QUrl viewSource() const override;
    void retranslate() override;

private:
    qsizetype available(RoundChoices::Level level) const;

    QString m_category;
    TogetherSetup m_setup;
};
