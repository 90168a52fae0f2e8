#pragma once

// The menus' "XP Style" look: a button-face bar whose hot item is light blue
// in a dark blue frame, drop-downs with a face-coloured picture strip on the
// left and the same light blue for the highlighted item. Under a colour
// scheme whose text does not read on that light blue, the hot items take the
// scheme's highlight colours.

#include "core/menutext.h"

#include <QColor>
#include <QProxyStyle>

class QPainter;

namespace platform {

inline constexpr QRgb kXpHighlight = 0xC6D3EF;
inline constexpr QRgb kXpHighlightFrame = 0x3169C6;
inline constexpr QRgb kXpOpenFrame = 0x8A867A;
inline constexpr int kXpStripWidth = 25;

// Widgets carry this property while their access keys are to be underlined.
inline constexpr const char* kShowCuesProperty = "qirazoShowCues";

// Open: its drop-down shows below it; OpenUpward: above it.
enum class BarItemLook { Normal, Hot, Open, OpenUpward };

class MenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    MenuStyle(); // over Fusion

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // The text a drop-down's item carries for this style: its caption as
    // written, a tab and its shortcut's text, as Qt hands an item's caption
    // and shortcut to a style. The style reads it back in one place.
    static QString itemText(const core::MenuText& text);

    // One top-level item of the bar. While its drop-down shows, its frame is
    // open on the side the drop-down is on.
    static void drawBarItem(QPainter& p, const QRect& r, const QString& caption, BarItemLook look,
                            bool cues, const QPalette& pal);
    // Width of a top-level item for `caption` in `fm`'s font.
    static int barItemWidth(const QFontMetrics& fm, const QString& caption);
};

} // namespace platform
