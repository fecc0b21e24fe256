/*
 * Keeps the one table that ties each listed QuizMode to its texts, symbol, colour and factory.
 * entry() searches it, create() calls the factory it finds, and text() translates a table text
 * when it is asked for.
 */
#include "RoundModes.h"

#include "ClassicMode.h"
#include "RapidFireMode.h"
#include "ReviewMode.h"
#include "SurvivalMode.h"

#include <QCoreApplication>

namespace {
// Gives each mode class a plain function of the same signature, so that its address fits
// ModeEntry::create.
template <typename Mode>
std::unique_ptr<RoundMode> make()
{
    return std::make_unique<Mode>();
}
} // namespace

namespace RoundModes {

const QList<ModeEntry>& all()
{
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks the texts for the translators
    // and leaves them English, so a later change of language needs no new table.
    static const QList<ModeEntry> modes = {
        {QuizMode::normal, QT_TRANSLATE_NOOP("RoundModes", "Classic Mode"), QT_TRANSLATE_NOOP("RoundModes", "Answer questions at your own pace with lifelines"),
         "gamecontroller.fill", {0.4f, 0.6f, 1.0f}, QT_TRANSLATE_NOOP("RoundModes", "Classic"), false, &make<ClassicMode>},
        {QuizMode::survival, QT_TRANSLATE_NOOP("RoundModes", "Survival Mode"), QT_TRANSLATE_NOOP("RoundModes", "Continue until you get a question wrong"), "heart.fill",
         {1.0f, 0.4f, 0.4f}, QT_TRANSLATE_NOOP("RoundModes", "Survival"), false, &make<SurvivalMode>},
        {QuizMode::rapidFire, QT_TRANSLATE_NOOP("RoundModes", "Rapid Fire"), QT_TRANSLATE_NOOP("RoundModes", "Answer as many questions as possible in 60 seconds"), "bolt.fill",
         {1.0f, 0.6f, 0.2f}, QT_TRANSLATE_NOOP("RoundModes", "Rapid Fire"), false, &make<RapidFireMode>},
        {QuizMode::review, QT_TRANSLATE_NOOP("RoundModes", "Review Mistakes"), nullptr, "arrow.counterclockwise", {0.6f, 0.4f, 0.9f}, nullptr,
         true, &make<ReviewMode>},
    };
    return modes;
}

const ModeEntry& entry(QuizMode mode)
{
    for (const ModeEntry& each : all())
        if (each.mode == mode)
            return each;
    // A mode without an entry gets the first one, Classic.
    return all().constFirst();
}

std::unique_ptr<RoundMode> create(QuizMode mode)
{
    return entry(mode).create();
}

QString text(const char* englishText)
{
    return englishText ? QCoreApplication::translate("RoundModes", englishText) : QString();
}

} // namespace RoundModes
