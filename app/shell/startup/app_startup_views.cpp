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
    outer->addStretch(1);
    auto* column = new QVBoxLayout;
    column->setSpacing(16);
    auto* text = new QLabel(message, this);
    text->setObjectName("startupErrorMessage");
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(text, 0, Qt::AlignHCenter);
    // Not translated: start-up failed before anything else could be trusted.
    auto* retry = new QPushButton("Retry", this);
    retry->setObjectName("startupRetry");
    retry->setStyleSheet(filledButtonStyleSheet("6px 16px"));
    connect(retry, &QPushButton::clicked, this, [onRetry = std::move(onRetry)] {
        if (onRetry)
            onRetry();
    });
    column->addWidget(retry, 0, Qt::AlignHCenter);
    outer->addLayout(column);
    outer->addStretch(1);
}

} // namespace korvane
