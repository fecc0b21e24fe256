#include "Language.h"

#include <QCoreApplication>
#include <QTranslator>

#include <functional>

Language* Language::instance()
{
    static Language* language = new Language;
    return language;
}

namespace {
std::unique_ptr<QTranslator> catalogue(const QString& code)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/trivora/i18n/trivora_") + code + QStringLiteral(".qm")))
        return nullptr;
    return translator;
}

// English is the language the texts are written in; its catalogue holds
// only the plural forms ("1 question", "2 questions"). It is in place from
// the start, before any language is chosen.
void speakEnglishFromTheStart()
{
    Language::instance();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(speakEnglishFromTheStart)

Language::Language()
{
    install(catalogue(m_current));
}

Language::~Language() = default;

QStringList Language::codes()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
}

QString Language::nativeName(const QString& code)
{
    if (code == u"de")
        return QStringLiteral("Deutsch");
    if (code == u"es")
        return QStringLiteral("Español");
    if (code == u"fr")
        return QStringLiteral("Français");
    return QStringLiteral("English");
}

namespace {

// "de_AT.UTF-8", "de-AT", "de@euro" -> "de"; "C" and "POSIX" -> "".
QString languageOfLocaleName(QString name)
{
    name = name.trimmed();
    for (const QChar separator : {u'.', u'@', u'_', u'-'})
        name = name.section(separator, 0, 0);
    name = name.toLower();
    return name == u"c" || name == u"posix" ? QString() : name;
}

} // namespace

QString Language::systemLanguage(const std::function<QString(const char*)>& variable)
{
    // LANGUAGE lists languages in the order of preference ("pt:de:en");
    // gettext ignores it where the locale is exactly "C" or "POSIX", and so
    // do we ("C.UTF-8" keeps it).
    const auto localeName = [&]() -> QString {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QString value = variable(name);
            if (!value.isEmpty())
                return value;
        }
        return {};
    }();
    const QString localeLanguage = languageOfLocaleName(localeName);
    if (localeName == u"C" || localeName == u"POSIX")
        return QStringLiteral("en");
    const QStringList preferred = variable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    for (const QString& entry : preferred) {
        const QString code = languageOfLocaleName(entry);
        if (isKnown(code))
            return code;
    }
    return isKnown(localeLanguage) ? localeLanguage : QStringLiteral("en");
}

QString Language::systemLanguage()
{
    return systemLanguage([](const char* name) { return qEnvironmentVariable(name); });
}

QString Language::resolve(const QString& code)
{
    const QString wanted = code.isEmpty() || code == u"system" ? systemLanguage() : code;
    return isKnown(wanted) ? wanted : QStringLiteral("en");
}

void Language::use(const QString& code)
{
    const QString resolved = resolve(code);
    if (m_chosen && !m_pseudo && resolved == m_current)
        return;
    m_chosen = true;
    m_pseudo = false;
    m_current = resolved;
    QLocale::setDefault(QLocale(m_current));
    install(catalogue(m_current));
}

void Language::useTranslator(std::unique_ptr<QTranslator> translator)
{
    if (!translator) {
        m_chosen = false;
        use(m_current);
        return;
    }
    m_pseudo = true;
    install(std::move(translator));
}

void Language::install(std::unique_ptr<QTranslator> translator)
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);
    if (m_translator)
        QCoreApplication::installTranslator(m_translator.get());
    Q_EMIT changed();
}

QString Language::number(qint64 value)
{
    // Four digits stay together in every language the game speaks ("1868",
    // a score of "1250"); longer numbers are grouped as the language groups them.
    QLocale locale;
    if (value > -10000 && value < 10000)
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

QString Language::percent(int value)
{
    // The language's own sign and its place: "45%" in English, "45 %" (with
    // a space that does not break) in German, Spanish and French.
    const QLocale locale;
    const QString space = locale.language() == QLocale::English ? QString() : QStringLiteral("\u00A0");
    return number(value) + space + locale.percent();
}
