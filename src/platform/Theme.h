#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The platform's adaptive system colours, resolved for the current
// appearance (--appearance light|dark, else the system palette, followed
// while the game runs), and the desktop's text size.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool dark READ isDark NOTIFY appearanceChanged)
    // How much larger than the designed sizes every text is drawn: the
    // application font's point size over Qt's default of 12 points, never
    // below 1 (desktops ship 9 to 12 points). Views multiply their pixel
    // sizes by it.
    Q_PROPERTY(qreal fontScale READ fontScale NOTIFY fontScaleChanged)
#define TRIVORA_THEME_COLOUR(name) Q_PROPERTY(QColor name READ name NOTIFY appearanceChanged)
    TRIVORA_THEME_COLOUR(systemBlue)
    TRIVORA_THEME_COLOUR(systemIndigo)
    TRIVORA_THEME_COLOUR(systemOrange)
    TRIVORA_THEME_COLOUR(systemPurple)
    TRIVORA_THEME_COLOUR(systemRed)
    TRIVORA_THEME_COLOUR(systemGreen)
    TRIVORA_THEME_COLOUR(systemYellow)
    TRIVORA_THEME_COLOUR(systemCyan)
    TRIVORA_THEME_COLOUR(systemMint)
    TRIVORA_THEME_COLOUR(systemBrown)
    TRIVORA_THEME_COLOUR(systemPink)
    TRIVORA_THEME_COLOUR(systemGray)
    TRIVORA_THEME_COLOUR(systemGray2)
    TRIVORA_THEME_COLOUR(systemGray3)
    TRIVORA_THEME_COLOUR(systemGray4)
    TRIVORA_THEME_COLOUR(systemGray5)
    TRIVORA_THEME_COLOUR(systemGray6)
    TRIVORA_THEME_COLOUR(label)
    TRIVORA_THEME_COLOUR(secondaryLabel)
    TRIVORA_THEME_COLOUR(separator)
    TRIVORA_THEME_COLOUR(systemBackground)
    TRIVORA_THEME_COLOUR(secondarySystemBackground)
    // The game's readable colours: every text on them, or in them, meets
    // WCAG AA (4.5:1) in both appearances against what lies behind it.
    TRIVORA_THEME_COLOUR(actionFill)
    TRIVORA_THEME_COLOUR(link)
    TRIVORA_THEME_COLOUR(secondaryText)
    TRIVORA_THEME_COLOUR(playScrim)
    TRIVORA_THEME_COLOUR(lifelineFill)
    TRIVORA_THEME_COLOUR(countdownFill)
    TRIVORA_THEME_COLOUR(countdownPulse)
    TRIVORA_THEME_COLOUR(badgeFill)
    TRIVORA_THEME_COLOUR(cardText)
    TRIVORA_THEME_COLOUR(cardSecondaryText)
    TRIVORA_THEME_COLOUR(rightText)
    TRIVORA_THEME_COLOUR(wrongText)
#undef TRIVORA_THEME_COLOUR

public:
    enum class Appearance { light, dark };

    static Theme* instance();
    static Theme* create(class QQmlEngine*, class QJSEngine*);

    // Follows the system palette until an appearance is chosen; a chosen
    // appearance stays until followSystemAppearance().
    void setAppearance(Appearance appearance);
    void followSystemAppearance();
    bool followsSystem() const { return m_followsSystem; }
    bool isDark() const { return m_appearance == Appearance::dark; }

    qreal fontScale() const { return m_fontScale; }
    static constexpr qreal designedPointSize = 12.0;

    QColor systemBlue() const { return pick(0x007AFF, 0x0A84FF); }
    QColor systemIndigo() const { return pick(0x5856D6, 0x5E5CE6); }
    QColor systemOrange() const { return pick(0xFF9500, 0xFF9F0A); }
    QColor systemPurple() const { return pick(0xAF52DE, 0xBF5AF2); }
    QColor systemRed() const { return pick(0xFF3B30, 0xFF453A); }
    QColor systemGreen() const { return pick(0x34C759, 0x30D158); }
    QColor systemYellow() const { return pick(0xFFCC00, 0xFFD60A); }
    QColor systemCyan() const { return pick(0x32ADE6, 0x64D2FF); }
    QColor systemMint() const { return pick(0x00C7BE, 0x63E6E2); }
    QColor systemBrown() const { return pick(0xA2845E, 0xAC8E68); }
    QColor systemPink() const { return pick(0xFF2D55, 0xFF375F); }
    QColor systemGray() const { return pick(0x8E8E93, 0x8E8E93); }
    QColor systemGray2() const { return pick(0xAEAEB2, 0x636366); }
    QColor systemGray3() const { return pick(0xC7C7CC, 0x48484A); }
    QColor systemGray4() const { return pick(0xD1D1D6, 0x3A3A3C); }
    QColor systemGray5() const { return pick(0xE5E5EA, 0x2C2C2E); }
    QColor systemGray6() const { return pick(0xF2F2F7, 0x1C1C1E); }
    QColor label() const { return pick(0x000000, 0xFFFFFF); }
    QColor secondaryLabel() const
    {
        return isDark() ? QColor(235, 235, 245, 153) : QColor(60, 60, 67, 153);
    }
    QColor separator() const { return isDark() ? QColor(84, 84, 88, 153) : QColor(60, 60, 67, 74); }
    QColor systemBackground() const { return pick(0xFFFFFF, 0x000000); }
    QColor secondarySystemBackground() const { return pick(0xF2F2F7, 0x1C1C1E); }

    // A deeper system blue under white titles (5.4:1).
    QColor actionFill() const { return QColor::fromRgb(0x0066D6); }
    // Blue titles on the background and grey fills (4.6:1 and more).
    QColor link() const { return pick(0x0058B8, 0x5AAAFF); }
    // Grey text on the background (secondaryLabel reads at 3.4:1 in light).
    QColor secondaryText() const { return pick(0x6C6C70, 0xAEAEB2); }
    // Over the category colours, which are too bright in the dark appearance
    // for white text.
    QColor playScrim() const { return isDark() ? QColor(0, 0, 0, 128) : QColor(0, 0, 0, 0); }
    // Under the white lifeline titles, over the category colours.
    QColor lifelineFill() const { return QColor(0, 0, 0, 102); }
    // The countdown box under its white digits, and its red pulse.
    QColor countdownFill() const { return QColor(0, 0, 0, 128); }
    QColor countdownPulse() const { return QColor(0xD7, 0x00, 0x15, 217); }
    // A deeper system red under the white counts of the lifeline badges.
    QColor badgeFill() const { return QColor::fromRgb(0xD70015); }
    // The question card is white in both appearances: its texts are the
    // light appearance's, and right and wrong are deep enough to read on
    // their 20 % tints.
    QColor cardText() const { return QColor::fromRgb(0x000000); }
    QColor cardSecondaryText() const { return QColor::fromRgb(0x6C6C70); }
    QColor rightText() const { return QColor::fromRgb(0x1A7431); }
    QColor wrongText() const { return QColor::fromRgb(0xB3261E); }

    // WCAG 2.1 contrast ratio of two opaque colours, 1 to 21.
    static double contrastRatio(const QColor& a, const QColor& b);
    // The colour darkened no more than it takes, hue kept, for white text
    // on it to read at 4.5:1.
    Q_INVOKABLE static QColor readableFill(const QColor& colour);

Q_SIGNALS:
    void appearanceChanged();
    void fontScaleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Theme();
    void applyAppearance(Appearance appearance);
    void updateFontScale();
    QColor pick(QRgb light, QRgb dark) const { return QColor::fromRgb(isDark() ? dark : light); }
    static Appearance systemAppearance();

    Appearance m_appearance;
    bool m_followsSystem = true;
    qreal m_fontScale = 1.0;
};
