#include "shell_fixture.h"
#include "support/loaded_preset.h"

#include "i18n/app_locale.h"
#include "i18n/translation_registry.h"
#include "shell/root/root_app.h"
#include "shell/router/app_router.h"
#include "shell/router/router_view.h"
#include "shell/window/window_options.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace korvane;
using namespace shelltest;

namespace {

bool scrollsSideways(const QWidget* widget)
{
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<const QScrollArea*>(up); scroll && scroll->horizontalScrollBar()->isVisible())
            return true;
    return false;
}

// Texts and controls of the shown page that the user cannot see whole: narrower than their text,
// or reaching past the window's edge where nothing scrolls.
QStringList cutOff(QWidget& window)
{
    QStringList cut;
    const QRect inside = window.rect();
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || !(qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)))
            continue;
        if (widget->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            continue; // elides on purpose
        const QString text = widget->property("text").toString();
        if (text.isEmpty())
            continue; // icons and Qt's own helpers (a line edit's clear button) have no text to cut
        const QString name = QString("%1 '%2'").arg(widget->metaObject()->className(), text);
        auto* label = qobject_cast<QLabel*>(widget);
        const bool wraps = label && label->wordWrap();
        if (!wraps && widget->width() < widget->minimumSizeHint().width())
            cut << name + " narrower than its text";
        if (wraps && label->heightForWidth(label->width()) > label->height())
            cut << name + " lower than its wrapped text";
        const QRect shown(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        // Below the fold is fine: every page scrolls down.
        if ((shown.left() < inside.left() || shown.right() > inside.right()) && !scrollsSideways(widget))
            cut << name + " past the window's edge";
    }
    return cut;
}

// Scroll areas of the shown page that need a sideways scroll, with what reaches past their right edge.
QStringList scrollsSidewaysOnThePage(QWidget& window)
{
    QStringList wide;
    for (QScrollArea* scroll : window.findChildren<QScrollArea*>()) {
        if (!scroll->isVisibleTo(&window) || !scroll->widget())
            continue;
        if (scroll->horizontalScrollBar()->isVisible() || scroll->widget()->width() > scroll->viewport()->width())
            wide << QString("%1 (%2 wide in %3)")
                        .arg(scroll->objectName())
                        .arg(scroll->widget()->width())
                        .arg(scroll->viewport()->width());
    }
    return wide;
}

// Shows every page at the minimum window size in `locale`, the way a user visits them.
void expectEveryPageWholeAtMinimum(AppLocale locale)
{
    bool translated = false;
    TranslationRegistry::instance().setLocale(locale, [&](AppLocale) { translated = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return translated; }));
    QCoreApplication::sendPostedEvents();

    ProviderContainer container(shellOverrides(std::make_shared<FakeWindowManager>()));
    testsupport::loadPreset(container);

    QWidget window;
    RootApp* root = new RootApp(container, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(root);
    const QSize minimum = mainWindowOptions().minimumSize;
    ASSERT_EQ(minimum, QSize(400, 700));
    window.resize(minimum);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    auto& router = container.read<AppRouter>();
    const std::string language(languageCode(locale));
    for (const QString& path : {QString("/"), QString("/edit/keymap"), QString("/edit/device_config"), QString("/settings")}) {
        router.go(path);
        // These pages reflow to the width: their first view shows them whole, only down scrolls.
        const bool reflows = path != "/edit/keymap";
        // Layouts and the width-dependent rearrangements settle over some turns of the event loop.
        // What is left when the time is up is reported below.
        static_cast<void>(QTest::qWaitFor(
            [&] { return cutOff(window).isEmpty() && (!reflows || scrollsSidewaysOnThePage(window).isEmpty()); }, 20000));
        const QStringList cut = cutOff(window);
        EXPECT_TRUE(cut.isEmpty()) << language << " " << path.toStdString() << ": " << cut.join("; ").toStdString();
        if (reflows) {
            EXPECT_EQ(scrollsSidewaysOnThePage(window).join("; ").toStdString(), "") << language << " " << path.toStdString();
        }
    }
    window.hide();
    TranslationRegistry::instance().setLocale(AppLocale::en, [&](AppLocale) { translated = false; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !translated; }));
}

} // namespace

TEST(MinimumWindowSize, EveryPageStaysWhole)
{
    expectEveryPageWholeAtMinimum(AppLocale::en);
}

// Japanese texts and choices are wider than the English ones.
TEST(MinimumWindowSize, EveryPageStaysWholeInJapanese)
{
    expectEveryPageWholeAtMinimum(AppLocale::ja);
}
