#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTranslator;

// The language the game speaks: English (the texts as written in the code),
// German, Spanish or French from the catalogues inside the program. "System"
// follows the environment (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) and
// falls back to English. A change applies at once: the catalogue is swapped,
// numbers follow the language's locale and `changed` tells every screen to
// draw its texts again.
class Language : public QObject
{
    Q_OBJECT

public:
    static Language* instance();

    // The languages the game speaks, as codes: "en", "de", "es", "fr".
    static QStringList codes();
    // The name of a language in itself ("Deutsch"); shown untranslated.
    static QString nativeName(const QString& code);
    static bool isKnown(const QString& code) { return codes().contains(code); }

    // The language the environment asks for, among the game's; "en" when
    // none of them is asked for. `variable` reads one environment variable.
    static QString systemLanguage();
    static QString systemLanguage(const std::function<QString(const char*)>& variable);

    // The language `code` stands for: itself when the game speaks it, the
    // system's for empty or "system", else English.
    static QString resolve(const QString& code);

    // Speaks `code` ("en", "de", ...; empty or "system": the system's);
    // nothing changes when it speaks that language already.
    void use(const QString& code);
    // The language spoken now, always one of codes().
    QString current() const { return m_current; }
    // The locale numbers and percentages are written in.
    QLocale locale() const { return QLocale(m_current); }

    // A whole number as the language writes it ("12,345" / "12.345").
    static QString number(qint64 value);
    // A percentage ("45%", "45 %").
    static QString percent(int value);

    // Replaces the catalogue with `translator` (tests: a pseudo-language);
    // null puts the current language's catalogue back.
    void useTranslator(std::unique_ptr<QTranslator> translator);

Q_SIGNALS:
    // The texts of every screen are to be drawn again.
    void changed();

private:
    Language();
    ~Language() override;
    void install(std::unique_ptr<QTranslator> translator);

    QString m_current = QStringLiteral("en");
    bool m_chosen = false; // use() has run: the locale and catalogue are set
    bool m_pseudo = false; // a test's catalogue is in place
    std::unique_ptr<QTranslator> m_translator;
};
