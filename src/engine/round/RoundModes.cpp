#include "RoundModes.h"

#include "ClassicMode.h"
#include "RapidFireMode.h"
#include "ReviewMode.h"
#include "SurvivalMode.h"

namespace {
template <typename Mode>
std::unique_ptr<RoundMode> make()
{
    return std::make_unique<Mode>();
}
} // namespace

namespace RoundModes {

const QList<ModeEntry>& all()
{
    static const QList<ModeEntry> modes = {
        {QuizMode::normal, "Classic Mode", "Answer questions at your own pace with lifelines",
         "gamecontroller.fill", {0.4f, 0.6f, 1.0f}, "Classic", false, &make<ClassicMode>},
        {QuizMode::survival, "Survival Mode", "Continue until you get a question wrong", "heart.fill",
         {1.0f, 0.4f, 0.4f}, "Survival", false, &make<SurvivalMode>},
        {QuizMode::rapidFire, "Rapid Fire", "Answer as many questions as possible in 60 seconds", "bolt.fill",
         {1.0f, 0.6f, 0.2f}, "Rapid Fire", false, &make<RapidFireMode>},
        {QuizMode::review, "Review Mistakes", nullptr, "arrow.counterclockwise", {0.6f, 0.4f, 0.9f}, nullptr,
         true, &make<ReviewMode>},
    };
    return modes;
}

const ModeEntry& entry(QuizMode mode)
{
    for (const ModeEntry& each : all())
        if (each.mode == mode)
            return each;
    return all().constFirst();
}

std::unique_ptr<RoundMode> create(QuizMode mode)
{
    return entry(mode).create();
}

} // namespace RoundModes
