/*
 * Registers the five bundled font files with Qt, logging a failed one and going on with the rest.
 */
#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QResource>

namespace {

// The font file's bytes: the resource itself where it is stored uncompressed
// (no copy), else read out of it.
QByteArray fontData(const QString& path)
{
    const QResource resource(path);
    // fromRawData() only points at the bytes, so the resource has to stay registered while the
    // array is in use.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void Fonts::install()
{
    // The initialiser of a function's static runs once, which is what makes repeated calls do
    // nothing, even after a failed font.
    static const bool installed = [] {
        for (const char* file : {"Inter-Regular.ttf", "Inter-Medium.ttf", "Inter-SemiBold.ttf",
                                 "Inter-Bold.ttf", "MaterialIcons-Regular.ttf"}) {
            const QByteArray data = fontData(QStringLiteral(":/trivora/fonts/") + QLatin1StringView(file));
            if (QFontDatabase::addApplicationFontFromData(data) < 0)
                qWarning("The bundled font %s could not be loaded", file);
        }
        return true;
    }();
    Q_UNUSED(installed);
}
