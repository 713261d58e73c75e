#pragma once

#include "ui/overlay_dialog.h"

#include <deque>
#include <optional>

class QPushButton;

class QVBoxLayout;
class QHBoxLayout;

namespace korvane {

// The control set's modal dialog: optional title, content, and a row of actions at the bottom, on
// a card over the dimmed window. A click beside it does nothing; only an action closes it.
class ContentDialog : public OverlayDialog {
    Q_OBJECT

public:
    explicit ContentDialog(QWidget* parent, int maxWidth = 368, int maxHeight = 756);

    void setTitle(const QString& title);
    void setContent(QWidget* content);
    // Adds an action button that closes the dialog with `result` (QDialog::Accepted / Rejected).
    QPushButton* addAction(const QString& label, bool filled, int result);

private:
    QVBoxLayout* body_ = nullptr;
    QHBoxLayout* actions_ = nullptr;
};

// Scripted answers for tests: while any is queued, the confirm dialogs take the next one
// instead of showing, and remember what they would have asked.
class DialogScript {
public:
    static void answerNext(bool answer) { answers().push_back(answer); }
    static std::optional<bool> takeAnswer();
    static void clear();
    // The content texts of the dialogs answered from the script, in order.
    static std::deque<QString>& asked();

private:
    static std::deque<bool>& answers();
};

// Asks before a destructive command: a filled `buttonLabel` button answers true, "Cancel" false.
bool showConfirmDialog(QWidget* parent, const QString& buttonLabel, const QString& content);
// Asks before the keyboard is reset to its factory state: the focus starts on "Cancel", so that
// Return alone does not erase it.
bool showResetConfirmDialog(QWidget* parent, const QString& buttonLabel, const QString& content);
// Asks before the edits are replaced.
bool showDiscardConfirmDialog(QWidget* parent);

} // namespace korvane
