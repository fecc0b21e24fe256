#include "SoundBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace {

// Where the module may be, by absolute path only (never the loader's search
// path): beside the game in the build tree; one folder up from the tests and
// benches there; and where an installation puts it, relative to the game.
QStringList moduleCandidates()
{
    const QString fileName = QStringLiteral("libtrivora-sound.so");
    const QString applicationDir = QCoreApplication::applicationDirPath();
    return {
        applicationDir + u'/' + fileName,
        QDir::cleanPath(applicationDir + QStringLiteral("/" TRIVORA_SOUND_MODULE_DIR "/") + fileName),
        QDir::cleanPath(applicationDir + QStringLiteral("/../") + fileName),
    };
}

} // namespace

std::unique_ptr<SoundBackend> SoundBackend::load()
{
    for (const QString& path : moduleCandidates()) {
        if (!QFileInfo(path).isFile())
            continue;
        // Never unloaded: the backend's code must outlive every object it made.
        QLibrary module(path);
        const auto create = reinterpret_cast<CreateSoundBackend>(module.resolve("trivora_create_sound_backend"));
        if (!create) {
            qWarning("Trivora: the sound module %s could not be loaded (%s); the game plays without sound",
                     qPrintable(path), qPrintable(module.errorString()));
            return nullptr;
        }
        return std::unique_ptr<SoundBackend>(create());
    }
    qWarning("Trivora: the sound module libtrivora-sound.so was not found; the game plays without sound");
    return nullptr;
}
