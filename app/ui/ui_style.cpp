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
    if (!qobject_cast<UiStyle*>(QApplication::style()))
        QApplication::setStyle(new UiStyle);
}

} // namespace korvane
