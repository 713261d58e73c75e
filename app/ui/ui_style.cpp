#include "ui_style.h"

#include "ui/rounded_box.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

#include <algorithm>

namespace korvane {

namespace {

// The standard icons the application shows, as the base style makes them where the desktop's icon
// theme has none: Qt's own image files, here read as PNG. The base first parses the icon theme's
// index, and reading a file by its name loads every image plug-in (svg, gif, jpeg, ico) to ask
// whether it knows the format: together about 12 ms before the first frame. Left to right only:
// arrows turn with the layout. Only files as large as their name says: the base gives each the
// size of its name, which decides which file an icon of another size is scaled from.
struct OwnIcon {
    QStyle::StandardPixmap icon;
    const char* file;
    std::initializer_list<int> sides;
};

const OwnIcon ownIcons[] = {
    {QStyle::SP_ComputerIcon, "computer", {16}},
    {QStyle::SP_FileIcon, "file", {16, 32, 128}},
    {QStyle::SP_FileDialogDetailedView, "viewdetailed", {16, 32, 128}},
    {QStyle::SP_BrowserReload, "refresh", {24, 32}},
    {QStyle::SP_ArrowForward, "right", {16, 32, 128}},
    {QStyle::SP_LineEditClearButton, "cleartext", {16}},
    {QStyle::SP_ToolBarHorizontalExtensionButton, "toolbar-ext-h", {8, 16, 32}},
};

// A null icon when this Qt has not the files: the base style answers then.
QIcon readOwnIcon(QStyle::StandardPixmap which)
{
    for (const OwnIcon& own : ownIcons) {
        if (own.icon != which)
            continue;
        QIcon icon;
        for (int side : own.sides) {
            QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                                    .arg(QLatin1String(own.file))
                                    .arg(side),
                "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (image.isNull())
                return QIcon();
            icon.addPixmap(QPixmap::fromImage(image));
        }
        return icon;
    }
    return QIcon();
}

// `icon`'s shape in `colour`, at the sizes it has.
QIcon iconInColour(const QIcon& icon, const QColor& colour)
{
    QIcon tinted;
    for (const QSize& size : icon.availableSizes()) {
        QPixmap pixmap = icon.pixmap(size);
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), colour);
        painter.end();
        tinted.addPixmap(pixmap);
    }
    return tinted;
}

// `over` painted on an opaque `under`, as the raster engine blends it; the last answer is kept,
// since a panel is painted in one colour until the theme changes.
QColor blended(const QColor& under, const QColor& over)
{
    static QRgb lastUnder = 0;
    static QRgb lastOver = 0;
    static QColor last;
    if (last.isValid() && lastUnder == under.rgba() && lastOver == over.rgba())
        return last;
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(under);
    QPainter painter(&pixel);
    painter.fillRect(0, 0, 1, 1, over);
    painter.end();
    lastUnder = under.rgba();
    lastOver = over.rgba();
    last = pixel.pixelColor(0, 0);
    return last;
}

// The tab widget's panel as Fusion draws it, with rectangle fills in place of pen strokes: the
// raster engine hands every stroke taller than about a hundred lines to its thread pool, which on
// a busy or single core costs more than the keymap page's keys. The colours are Fusion's own.
// False when the panel is not opaque: then only Fusion itself draws it right.
bool drawFusionTabPanel(const QStyleOptionTabWidgetFrame& frame, QPainter& painter)
{
    const QPalette& palette = frame.palette;
    QColor button = palette.button().color();
    button = button.lighter(100 + std::max(1, (180 - qGray(button.rgb())) / 6));
    button.setHsv(button.hue(), static_cast<int>(button.saturation() * 0.75), button.value());
    const QColor panel = button.lighter(104);
    if (panel.alpha() != 255)
        return false;
    const QColor outline = palette.window().style() == Qt::TexturePattern ? QColor(0, 0, 0, 160)
                                                                          : palette.window().color().darker(140);
    // The outline and its inner highlight as the one-pixel rectangles a pen would cover.
    const auto ring = [&painter](const QRect& r, const QColor& colour) {
        painter.fillRect(QRect(r.left(), r.top(), r.width() + 1, 1), colour);
        painter.fillRect(QRect(r.left(), r.bottom() + 1, r.width() + 1, 1), colour);
        painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 1), colour);
        painter.fillRect(QRect(r.right() + 1, r.top() + 1, 1, r.height() - 1), colour);
    };
    painter.save();
    painter.fillRect(frame.rect.adjusted(0, 0, -1, -1), panel);
    QRect rect = frame.rect.adjusted(0, 0, -1, -1);
    if (frame.shape != QTabBar::RoundedSouth) {
        rect.adjust(0, 0, 0, -1);
        painter.fillRect(QRect(frame.rect.left(), frame.rect.bottom(), frame.rect.width(), 1), QColor(0, 0, 0, 15));
    }
    ring(rect, outline);
    // The highlight lies on the panel: blended once here, it fills as an opaque colour.
    ring(rect.adjusted(1, 1, -1, -1), blended(panel, QColor(255, 255, 255, 30)));
    painter.restore();
    return true;
}

// A frame larger than a piece is drawn in pieces; once: the style draws parts of a control through
// itself. A divider's translucent line is a run a pixel, so the pieces are narrow too.
constexpr int linesInOnePiece = 30;
constexpr int columnsInOnePiece = 64;
thread_local bool drawingInPieces = false;

template <class Draw>
void drawMaybeInPieces(const QStyleOption* option, QPainter* painter, Draw draw)
{
    if (drawingInPieces || !painter || !option
        || (option->rect.height() <= linesInOnePiece && option->rect.width() <= columnsInOnePiece)) {
        draw();
        return;
    }
    drawingInPieces = true;
    paintInPieces(*painter, option->rect, draw, linesInOnePiece, columnsInOnePiece);
    drawingInPieces = false;
}

} // namespace

UiStyle::UiStyle()
    // A fresh instance of the style in use: the proxy owns its base.
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    , fusionBase_(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
{
}

void UiStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == PE_FrameTabWidget && fusionBase_) {
        const auto* frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option);
        if (frame && drawFusionTabPanel(*frame, *painter))
            return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void UiStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == CE_ShapedFrame) {
        drawMaybeInPieces(option, painter, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
        return;
    }
    // No line under the menus: the bar in the title row is only as wide as its titles, so Fusion's
    // line along its bottom (under each title and the bar's empty rest) stopped after the last one.
    if (element == CE_MenuBarEmptyArea) {
        painter->fillRect(option->rect, option->palette.window());
        return;
    }
    // The menu bar's overflow mark is Qt's dark picture, which on the dark title row hardly shows:
    // drawn in the row's text colour instead.
    if (element == CE_ToolButtonLabel && widget && widget->objectName() == QLatin1String("qt_menubar_ext_button")) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            QStyleOptionToolButton tinted = *button;
            tinted.icon = iconInColour(button->icon, button->palette.color(QPalette::ButtonText));
            QProxyStyle::drawControl(element, &tinted, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    const bool open = (option->state & State_Selected) && (option->state & State_Sunken);
    if (element == CE_MenuBarItem && !open)
        painter->fillRect(QRect(option->rect.left(), option->rect.bottom(), option->rect.width(), 1), option->palette.window());
}

QIcon UiStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // An option may carry what the icon depends on: asked with one, the base answers each time. The
    // line edit asks for its clear button with its frame's option, of which that icon takes only the
    // direction; each key-action dialog has such a line edit.
    if (option && icon != SP_LineEditClearButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const int key = static_cast<int>(icon) * 2 + (rightToLeft ? 1 : 0);
    auto found = standardIcons_.constFind(key);
    if (found != standardIcons_.constEnd())
        return *found;
    QIcon made = rightToLeft ? QIcon() : readOwnIcon(icon);
    if (made.isNull())
        made = QProxyStyle::standardIcon(icon, option, widget);
    standardIcons_.insert(key, made);
    return made;
}

int UiStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return 0;
#ifndef Q_OS_MACOS
    // Alt pressed and released alone takes the keyboard to the menu bar, as elsewhere on Linux.
    if (hint == SH_MenuBar_AltKeyNavigation)
        return 1;
#endif
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void installUiStyle()
{
    // Without this a style sheet copies the whole palette into its widget and every child, so a
    // layout-only rule (a tab's width, a frame's border) would pin them to the theme of that moment.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    if (!qobject_cast<UiStyle*>(QApplication::style()))
        QApplication::setStyle(new UiStyle);
}

} // namespace korvane
