/*
 * Builds ContentDialog cards as a body column above a row of equal-width action buttons, each
 * closing the dialog with its own result code. The confirm helpers fill such a dialog with a text
 * and two actions and run it modally. If DialogScript has a queued answer, they return it instead,
 * without a dialog, and record the text. The script's queues are function-local statics, shared by
 * every caller until clear().
 */
#include "content_dialog.h"

#include "ui/focus_ring.h"
#include "ui/ui_texts.h"
#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

ContentDialog::ContentDialog(QWidget* parent, int maxWidth, int maxHeight)
    : OverlayDialog(parent, QSize(maxWidth, maxHeight), CardHeight::content, false)
{
    // At least 320 pixels wide, or maxWidth when that is smaller.
    card()->setMinimumWidth(std::min(maxWidth, 320));
    auto* outer = new QVBoxLayout(card());
    outer->setContentsMargins(24, 24, 24, 24);
    outer->setSpacing(24);
    body_ = new QVBoxLayout;
    body_->setSpacing(12);
    // Stretch 1: the body takes any extra height and the actions stay at the bottom.
    outer->addLayout(body_, 1);
    actions_ = new QHBoxLayout;
    actions_->setSpacing(8);
    outer->addLayout(actions_);
}

void ContentDialog::setTitle(const QString& title)
{
    auto* label = new QLabel(title, card());
    label->setFont(sectionTitleTextStyle());
    // Index 0 puts the title above any content already added.
    body_->insertWidget(0, label);
}

void ContentDialog::setContent(QWidget* content)
{
    content->setParent(card());
    body_->addWidget(content);
}

QPushButton* ContentDialog::addAction(const QString& label, bool filled, int result)
{
    auto* button = new QPushButton(label, card());
    button->setDefault(filled);
    installFocusRing(button);
    if (filled)
        button->setStyleSheet(filledButtonStyleSheet());
    // The row's height, the taller of the two: the filled button's padding makes it taller than
    // a standard one, and two buttons of one row stand of one height.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    // Stretch 1 on every button makes the row split its width evenly.
    actions_->addWidget(button, 1);
    return button;
}

std::optional<bool> DialogScript::takeAnswer()
{
    // An empty queue gives nullopt, and the caller shows the real dialog.
    if (answers().empty())
        return std::nullopt;
    bool answer = answers().front();
    answers().pop_front();
    return answer;
}

void DialogScript::clear()
{
    answers().clear();
    asked().clear();
}

std::deque<QString>& DialogScript::asked()
{
    static std::deque<QString> texts;
    return texts;
}

std::deque<bool>& DialogScript::answers()
{
    static std::deque<bool> queued;
    return queued;
}

namespace {

bool askConfirmation(QWidget* parent, const QString& buttonLabel, const QString& content, bool focusOnCancel)
{
    // A scripted answer skips the dialog; the text is recorded only in that case.
    if (auto scripted = DialogScript::takeAnswer()) {
        DialogScript::asked().push_back(content);
        return *scripted;
    }
    ContentDialog dialog(parent);
    auto* text = new QLabel(content);
    text->setWordWrap(true);
    dialog.setContent(text);
    // Accepted and Rejected map exec()'s result onto true and false below.
    dialog.addAction(buttonLabel, true, QDialog::Accepted);
    QPushButton* cancel = dialog.addAction(uiText("common.widget.cancel"), false, QDialog::Rejected);
    if (focusOnCancel)
        dialog.setInitialFocus(cancel);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool showConfirmDialog(QWidget* parent, const QString& buttonLabel, const QString& content)
{
    return askConfirmation(parent, buttonLabel, content, false);
}

bool showResetConfirmDialog(QWidget* parent, const QString& buttonLabel, const QString& content)
{
    return askConfirmation(parent, buttonLabel, content, true);
}

bool showDiscardConfirmDialog(QWidget* parent)
{
    return showConfirmDialog(parent, uiText("common.widget.discardDialog.button"),
        uiText("common.widget.discardDialog.content"));
}

} // namespace korvane
