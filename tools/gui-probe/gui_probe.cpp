// Preloaded into KorvaneTool by the GUI smoke test. Every 50 ms it looks for a request file in
// $KORVANE_GUI_PROBE_DIR; when one is there it writes widgets.tsv (one visible widget, menu entry
// or tab per line) and removes the request, so the test knows the dump is fresh. A widget's row ends
// with the bounding rectangle of its part that shows: one clipped by a scroll view or covered by a
// sibling is listed with its whole rectangle, whose centre may lie where it does not show. Beside
// it, application.tsv names the application's desktop file name and its name.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {

// A menu's text as it reads: the mnemonic's mark taken out, a doubled ampersand one.
QString shownText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

QString clean(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

QString widgetText(const QWidget* widget)
{
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    const QVariant text = widget->property("text");
    if (text.canConvert<QString>() && !text.toString().isEmpty())
        return text.toString();
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    return widget->windowTitle();
}

void rect(QTextStream& out, const QRect& r)
{
    out << r.x() << '\t' << r.y() << '\t' << r.width() << '\t' << r.height();
}

void row(QTextStream& out, const QString& kind, const QString& name, const QString& text, const QRect& global,
    bool enabled, bool focused, const QString& tip, const QRect& shown)
{
    out << kind << '\t' << clean(name) << '\t' << clean(text) << '\t';
    rect(out, global);
    out << '\t' << (enabled ? 1 : 0) << '\t' << (focused ? 1 : 0) << '\t' << clean(tip) << '\t';
    rect(out, shown);
    out << '\n';
}

QRect globalRect(const QWidget* widget, const QRect& local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

void dump(const QString& path)
{
    QFile file(path + QStringLiteral(".tmp"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&file);
    const QWidget* focus = QApplication::focusWidget();
    for (QWidget* widget : QApplication::allWidgets()) {
        if (!widget->isVisible() || !widget->window()->isVisible())
            continue;
        const QRect visible = widget->visibleRegion().boundingRect();
        if (visible.isEmpty())
            continue;
        row(out, QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), widgetText(widget),
            globalRect(widget, widget->rect()), widget->isEnabled(), widget == focus, widget->toolTip(),
            globalRect(widget, visible));
        if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions())
                if (action->isVisible() && !bar->actionGeometry(action).isEmpty())
                    row(out, QStringLiteral("MenuBarItem"), QString(), shownText(action->text()),
                        globalRect(bar, bar->actionGeometry(action)), action->isEnabled(), false, action->toolTip(),
                        globalRect(bar, bar->actionGeometry(action) & visible));
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            for (QAction* action : menu->actions())
                if (action->isVisible() && !action->isSeparator())
                    row(out, QStringLiteral("MenuItem"), QString(), shownText(action->text()),
                        globalRect(menu, menu->actionGeometry(action)), action->isEnabled(), false, action->toolTip(),
                        globalRect(menu, menu->actionGeometry(action) & visible));
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                row(out, QStringLiteral("Tab"), QString(), tabs->tabText(i), globalRect(tabs, tabs->tabRect(i)),
                    tabs->isTabEnabled(i), i == tabs->currentIndex(), tabs->tabToolTip(i),
                    globalRect(tabs, tabs->tabRect(i) & visible));
        }
    }
    out.flush();
    file.close();
    QFile::remove(path);
    file.rename(path);
}

void dumpApplication(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream(&file) << clean(QGuiApplication::desktopFileName()) << '\t'
                       << clean(QCoreApplication::applicationName()) << '\n';
}

void startProbe()
{
    const QString dir = qEnvironmentVariable("KORVANE_GUI_PROBE_DIR");
    if (dir.isEmpty())
        return;
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [dir] {
        const QString request = dir + QStringLiteral("/request");
        if (!QFile::exists(request) || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        dump(dir + QStringLiteral("/widgets.tsv"));
        dumpApplication(dir + QStringLiteral("/application.tsv"));
        QFile::remove(request);
    });
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
