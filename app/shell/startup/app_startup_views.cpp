#include "app_startup_views.h"

#include "ui/loading_page.h"
#include "ui/ui_theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

AppStartupLoadingView::AppStartupLoadingView(QWidget* parent)
    : QWidget(parent)
    , page_(new LoadingPage(caption, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page_);
}

AppStartupErrorView::AppStartupErrorView(const QString& message, std::function<void()> onRetry, QWidget* parent)
    : QWidget(parent)
    , message_(message)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->setSpacing(16);
    outer->addStretch(1);
    auto* text = new QLabel(message, this);
    text->setObjectName("startupErrorMessage");
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The whole width, its text centred: a wrapped label narrowed by an alignment in the layout
    // would get the height of its text at the full width, and show only its first line.
    outer->addWidget(text);
    // Not translated: start-up failed before anything else could be trusted.
    auto* retry = new QPushButton("Retry", this);
    retry->setObjectName("startupRetry");
    retry->setStyleSheet(filledButtonStyleSheet("6px 16px"));
    connect(retry, &QPushButton::clicked, this, [onRetry = std::move(onRetry)] {
        if (onRetry)
            onRetry();
    });
    outer->addWidget(retry, 0, Qt::AlignHCenter);
    outer->addStretch(1);
}

} // namespace korvane
