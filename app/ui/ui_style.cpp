#include "ui_style.h"

#include <QApplication>
#include <QStyleFactory>

namespace korvane {

UiStyle::UiStyle()
    // A fresh instance of the style in use: the proxy owns its base.
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
}

int UiStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return 0;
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
