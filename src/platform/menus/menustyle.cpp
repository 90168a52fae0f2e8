#include "platform/menus/menustyle.h"

#include "core/contrast.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace platform {
namespace {

constexpr int kBarItemMargin = 7;
constexpr int kTextGap = 8;      // after the strip
constexpr int kShortcutGap = 24; // between caption and shortcut
constexpr int kRightMargin = 17; // after the shortcut
constexpr int kItemPadding = 8;  // added to the font height

int textFlags(bool cues) {
    return Qt::TextSingleLine | Qt::AlignVCenter |
           (cues ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
}

void fillFramed(QPainter& p, const QRect& r, QColor fill, QColor frame) {
    p.fillRect(r, fill);
    p.setPen(frame);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

struct HotLook {
    QColor fill, frame, text;
};

// The XP style's light blue is made for a light colour scheme's dark text.
// Where the scheme's text does not read on it (a dark scheme), a hot item
// takes the scheme's own highlight colours instead.
HotLook hotLook(const QPalette& pal, const QColor& text) {
    if (core::contrastRatio(text.rgb() & RGB_MASK, kXpHighlight) >= core::kTextContrast)
        return {QColor(kXpHighlight), QColor(kXpHighlightFrame), text};
    return {pal.color(QPalette::Active, QPalette::Highlight), QColor(kXpHighlightFrame),
            pal.color(QPalette::Active, QPalette::HighlightedText)};
}

// An item's text split back into its caption and its shortcut (itemText).
struct ItemText {
    QString caption;
    QString shortcut;
};

ItemText splitItemText(const QString& text) {
    const qsizetype tab = text.indexOf(u'\t');
    if (tab < 0)
        return {text, {}};
    return {text.left(tab), text.mid(tab + 1)};
}

bool showsCues(const QWidget* w) {
    return w && w->property(kShowCuesProperty).toBool();
}

} // namespace

MenuStyle::MenuStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QString MenuStyle::itemText(const core::MenuText& text) {
    QString caption = QString::fromStdString(text.marked);
    if (!text.shortcut.empty())
        caption += u'\t' + QString::fromStdString(text.shortcut);
    return caption;
}

void MenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelMenu || element == PE_FrameMenu) {
        const QRect r = option->rect;
        painter->fillRect(r, option->palette.color(QPalette::Base));
        painter->fillRect(QRect(r.left(), r.top(), kXpStripWidth + 1, r.height()),
                          option->palette.color(QPalette::Button));
        painter->setPen(QColor(kXpOpenFrame));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    if (element == CE_MenuEmptyArea)
        return;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect r = item->rect;
    const QPalette& pal = item->palette;
    painter->save();
    // A disabled item comes with the disabled colours, whose base is the
    // button face; only its text is greyed, its ground stays the window's.
    painter->fillRect(r, pal.color(QPalette::Active, QPalette::Base));
    painter->fillRect(QRect(r.left(), r.top(), kXpStripWidth, r.height()),
                      pal.color(QPalette::Active, QPalette::Button));
    const bool enabled = item->state & State_Enabled;
    QColor ink = pal.color(QPalette::Active, QPalette::Text);
    if (item->state & State_Selected) {
        const HotLook hot = hotLook(pal, ink);
        fillFramed(*painter, r, hot.fill, hot.frame);
        ink = hot.text;
    }

    const auto [caption, shortcut] = splitItemText(item->text);
    painter->setFont(item->font);
    painter->setPen(enabled ? ink : pal.color(QPalette::Disabled, QPalette::Text));
    const bool cues = styleHint(SH_UnderlineShortcut, option, widget);
    const QRect text = r.adjusted(kXpStripWidth + kTextGap, 0, -kRightMargin, 0);
    // Items read left to right whatever the program's direction: the exit
    // item shows its Arabic word first, then "exit".
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(text, textFlags(cues) | Qt::AlignLeft | Qt::AlignAbsolute, caption);
    if (!shortcut.isEmpty())
        painter->drawText(text, textFlags(false) | Qt::AlignRight | Qt::AlignAbsolute, shortcut);
    painter->restore();
}

QSize MenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const QFontMetrics fm(item->font);
    const auto [caption, shortcut] = splitItemText(item->text);
    const int shortcutWidth =
        shortcut.isEmpty() ? 0 : kShortcutGap + fm.horizontalAdvance(shortcut);
    const int captionWidth =
        fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, caption).width();
    return {kXpStripWidth + kTextGap + captionWidth + shortcutWidth + kRightMargin,
            fm.height() + kItemPadding};
}

int MenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    switch (metric) {
    case PM_MenuPanelWidth:
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuDesktopFrameWidth:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    switch (hint) {
    case SH_UnderlineShortcut:
        return showsCues(widget);
    // The arrow keys may rest on a disabled item; the mouse may not, which
    // the bar enforces on the drop-down.
    case SH_Menu_AllowActiveAndDisabled:
        return 1;
    case SH_Menu_KeyboardSearch:
    case SH_Menu_FlashTriggeredItem:
    case SH_Menu_FadeOutOnHide:
    case SH_Menu_Scrollable:
        return 0;
    case SH_Menu_MouseTracking:
        return 1;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

void MenuStyle::drawBarItem(QPainter& p, const QRect& r, const QString& caption, BarItemLook look,
                            bool cues, const QPalette& pal) {
    p.save();
    const QColor face = pal.color(QPalette::Button);
    QColor text = pal.color(QPalette::WindowText);
    if (look == BarItemLook::Hot) {
        const HotLook hot = hotLook(pal, text);
        fillFramed(p, r, hot.fill, hot.frame);
        text = hot.text;
    } else if (look == BarItemLook::Open || look == BarItemLook::OpenUpward) {
        p.fillRect(r, face);
        p.setPen(QColor(kXpOpenFrame));
        // Left, right and the side away from the drop-down, which the frame
        // opens onto.
        const bool up = look == BarItemLook::OpenUpward;
        p.drawLine(r.bottomLeft(), r.topLeft());
        p.drawLine(r.topRight(), r.bottomRight());
        if (up)
            p.drawLine(r.bottomLeft(), r.bottomRight());
        else
            p.drawLine(r.topLeft(), r.topRight());
    }
    p.setPen(text);
    p.drawText(r, textFlags(cues) | Qt::AlignHCenter, caption);
    p.restore();
}

int MenuStyle::barItemWidth(const QFontMetrics& fm, const QString& caption) {
    return fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, caption).width() +
           2 * kBarItemMargin;
}

} // namespace platform
