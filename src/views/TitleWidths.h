#pragma once

#include <QFont>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a fitting title is fitted by: the widths of its whole text on one
// line, of its longest word and of its trailing spaces, drawn in `font`.
// All three come from one layout of the text, made once the title is
// complete and again only when its text or font changes.
class TitleWidths : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(qreal whole READ whole NOTIFY widthsChanged)
    Q_PROPERTY(qreal longestWord READ longestWord NOTIFY widthsChanged)
    Q_PROPERTY(qreal trailingSpace READ trailingSpace NOTIFY widthsChanged)

public:
    explicit TitleWidths(QObject* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);

    qreal whole() const { return m_widths.whole; }
    qreal longestWord() const { return m_widths.longestWord; }
    qreal trailingSpace() const { return m_widths.trailingSpace; }

    struct Widths
    {
        qreal whole = 0;
        qreal longestWord = 0;
        qreal trailingSpace = 0;
        bool operator==(const Widths&) const = default;
    };
    static Widths measure(const QString& text, const QFont& font);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void textChanged();
    void fontChanged();
    void widthsChanged();

private:
    void remeasure();

    QString m_text;
    QFont m_font;
    Widths m_widths;
    bool m_complete = false;
};
