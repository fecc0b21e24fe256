/*
 * Holds the draft of a Play Together game in m_setup and lets the screen change it step by step.
 * The setters drop calls that are out of range or change nothing, and otherwise emit setupChanged,
 * on which the screen reads every property again. Whether a game can start is worked out on each
 * read, by comparing the distinct questions of a level with questionsNeeded(). start() takes a
 * cleaned copy of the draft, saves its names and presents a QuestionsViewController to play it.
 */
#include "TogetherSetupViewController.h"

#include "CategoryDetails.h"
#include "Language.h"
#include "QuestionManager.h"
#include "QuestionsViewController.h"
#include "TogetherRecords.h"

#include <QSet>

namespace {
// Indexed by the number of a RoundChoices::Level, so the order must follow that enum. The macro
// only marks the texts for translation; levelChoices translates them when read.
const char* const levelTitles[] = {QT_TRANSLATE_NOOP("TogetherSetupViewController", "Any"),
                                   QT_TRANSLATE_NOOP("TogetherSetupViewController", "Easy"),
                                   QT_TRANSLATE_NOOP("TogetherSetupViewController", "Medium"),
                                   QT_TRANSLATE_NOOP("TogetherSetupViewController", "Hard")};
}

TogetherSetupViewController::TogetherSetupViewController(const QString& category, QObject* parent)
    : ViewController(parent)
    , m_category(category)
{
    m_setup.players = TogetherRecords::shared().names();
    // Saved names come first, then blank ones up to the minimum, so the list never starts below
    // fewestPlayers.
    while (m_setup.players.size() < TogetherSetup::fewestPlayers)
        m_setup.players.append(QString());
}

QUrl TogetherSetupViewController::viewSource() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Trivora/Menus/TogetherSetupScreen.qml"));
}

QString TogetherSetupViewController::subtitle() const
{
    return m_category.isEmpty() ? tr("Every category") : categoryDetails(m_category).title;
}

// Collects ids in a set, so a question that appears twice in the pool counts once. Only the level
// is set on the choices; the rest keeps its defaults.
qsizetype TogetherSetupViewController::available(RoundChoices::Level level) const
{
    QuestionManager& manager = QuestionManager::shared();
    const QuestionList& pool = m_category.isEmpty() ? manager.allQuestions() : manager.questionsInCategory(m_category);
    RoundChoices choices;
    choices.level = level;
    QSet<qint64> ids;
    for (qsizetype i = 0; i < pool.size(); ++i)
        if (choices.admits(pool.difficulty(i)))
            ids.insert(pool.id(i));
    return ids.size();
}

QVariantList TogetherSetupViewController::levelChoices() const
{
    QVariantList choices;
    for (int level = 0; level < 4; ++level) {
        const qsizetype count = available(static_cast<RoundChoices::Level>(level));
        // The same comparison as in chooseLevel, so a level shown as disabled is also refused when
        // chosen.
        const bool enough = count >= m_setup.questionsNeeded();
        choices.append(QVariantMap{
            {QStringLiteral("title"), tr(levelTitles[level])},
            {QStringLiteral("enabled"), enough},
            {QStringLiteral("accessibleDescription"),
             enough ? tr("Level, %n question(s)", nullptr, int(count))
                    : tr("Level, %n question(s): too few for %1, not available now", nullptr, int(count))
                          .arg(Language::number(m_setup.questionsNeeded()))},
        });
    }
    return choices;
}

QString TogetherSetupViewController::startNote() const
{
    const qsizetype count = available(m_setup.level);
    // No questions at all gets its own sentence instead of a plural form for 0. Falling through
    // returns an empty string, which is what canStart tests for.
    if (count < m_setup.questionsNeeded())
        return (count == 0 ? tr("%1 players with %2 questions each need %3 questions; none here")
                           : tr("%1 players with %2 questions each need %3 questions; %n here", nullptr, int(count)))
            .arg(Language::number(m_setup.players.size()), Language::number(m_setup.questionsEach),
                 Language::number(m_setup.questionsNeeded()));
    return {};
}

TogetherSetup TogetherSetupViewController::setup() const
{
    TogetherSetup setup = m_setup;
    // Works on a copy, so a blank field stays blank on the screen while the game gets a name for
    // it: a blank at index 1 becomes "Player 2". A name that cleanName reduces to nothing is
    // treated the same way.
    for (int i = 0; i < setup.players.size(); ++i) {
        const QString name = TogetherRecords::cleanName(setup.players.at(i));
        setup.players[i] = name.isEmpty() ? tr("Player %1").arg(i + 1) : name;
    }
    return setup;
}

void TogetherSetupViewController::setName(int player, const QString& name)
{
    // Compares the text before it is cut, so typing beyond longestName still emits and the screen
    // can read the shortened name back.
    if (player < 0 || player >= m_setup.players.size() || m_setup.players.at(player) == name)
        return;
    m_setup.players[player] = name.left(TogetherRecords::longestName);
    Q_EMIT setupChanged();
}

void TogetherSetupViewController::addPlayer()
{
    if (!canAddPlayer())
        return;
    // The level is left as chosen. If it now has too few questions, startNote says so and start()
    // does nothing.
    m_setup.players.append(QString());
    Q_EMIT setupChanged();
}

void TogetherSetupViewController::removePlayer(int player)
{
    if (!canRemovePlayer() || player < 0 || player >= m_setup.players.size())
        return;
    // Later players move up one place, so a blank third player who was "Player 3" becomes "Player
    // 2".
    m_setup.players.removeAt(player);
    Q_EMIT setupChanged();
}

void TogetherSetupViewController::chooseQuestionsEach(int count)
{
    if ((count != 3 && count != 5 && count != 10) || count == m_setup.questionsEach)
        return;
    // Set before the check below, because questionsNeeded() has to work with the new count. If the
    // fallback level is short as well, startNote reports it.
    m_setup.questionsEach = count;
    // A level with too few for the new count falls back to any.
    if (available(m_setup.level) < m_setup.questionsNeeded())
        m_setup.level = RoundChoices::Level::any;
    Q_EMIT setupChanged();
}

void TogetherSetupViewController::setTimed(bool timed)
{
    if (timed == m_setup.timed)
        return;
    m_setup.timed = timed;
    Q_EMIT setupChanged();
}

void TogetherSetupViewController::chooseLevel(int level)
{
    // The parameter hides the method of the same name, hence this->level().
    if (level < 0 || level > 3 || level == this->level())
        return;
    if (available(static_cast<RoundChoices::Level>(level)) < m_setup.questionsNeeded())
        return;
    m_setup.level = static_cast<RoundChoices::Level>(level);
    Q_EMIT setupChanged();
}

void TogetherSetupViewController::start()
{
    if (!canStart())
        return;
    // Taken once, so the saved names and those in the game are the same, including any filled in
    // for blanks.
    const TogetherSetup game = setup();
    TogetherRecords::shared().setNames(game.players);
    auto* play = new QuestionsViewController;
    play->playTogether(game, m_category);
    play->setModalPresentationStyle(PresentationStyle::fullScreen);
    present(play, true);
}

void TogetherSetupViewController::retranslate()
{
    // The texts are made when they are read, so the signal alone brings them up in the new
    // language.
    Q_EMIT setupChanged();
}

void TogetherSetupViewController::closeButtonTapped()
{
    dismiss(true);
}
