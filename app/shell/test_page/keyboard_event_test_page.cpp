#include "shell/test_page/keyboard_event_test_page.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "state/provider_log.h"
#include "ui/page_header.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

KeyboardEventTestPage::KeyboardEventTestPage(ProviderContainer&, QWidget* parent)
    : QWidget(parent)
    , locale_(this, [this] { build(); })
{
    setObjectName("keyboardEventTestPage");
    logProviderBuild("KeyboardEventTestPage", this);
    // The node takes the keyboard focus but is part of no element of the page.
    focusNode_ = new QWidget(this);
    focusNode_->setObjectName(focusNodeLabel);
    focusNode_->setFocusPolicy(Qt::StrongFocus);
    focusNode_->setFixedSize(0, 0);
    focusNode_->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(pageHeaderInsets.left(), pageHeaderInsets.top(), pageHeaderInsets.right(), 24);
    title_ = new PageHeader(QString(), this);
    column->addWidget(title_);
    column->addStretch(1);
    notice_ = new QLabel(this);
    notice_->setObjectName("notice");
    notice_->setAlignment(Qt::AlignCenter);
    column->addWidget(notice_);
    column->addStretch(1);
    build();

    // After the first frame, while the page still stands.
    QTimer::singleShot(0, this, [node = focusNode_] {
        if (node)
            node->setFocus(Qt::OtherFocusReason);
    });
}

KeyboardEventTestPage::~KeyboardEventTestPage()
{
    if (focusNode_) {
        focusNode_->removeEventFilter(this);
        delete focusNode_;
    }
}

void KeyboardEventTestPage::build()
{
    const auto& texts = globalTranslations().keyboardEventTestPage();
    title_->setText(QString::fromStdString(texts.title()));
    // The node that takes the keys is told by the page's title.
    focusNode_->setAccessibleName(title_->text());
    notice_->setText(QString::fromStdString(texts.debugOnly()));
}

bool KeyboardEventTestPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == focusNode_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        onFocusChange();
    return QWidget::eventFilter(watched, event);
}

void KeyboardEventTestPage::onFocusChange()
{
    const bool focused = focusNode_ && focusNode_->hasFocus();
    if (focused == hasFocus_)
        return;
    hasFocus_ = focused;
    // The content does not depend on the focus in this release; the rebuild only re-reads it.
    build();
}

} // namespace korvane
