#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QAbstractItemView;
class QCompleter;
class QLineEdit;
class QStandardItemModel;

namespace korvane {

// A text box with a search icon and a clear button whose list of suggestions opens below it as the
// user types. The owner decides what is suggested: it listens to textEdited and passes the list.
class AutoSuggestBox : public QWidget {
    Q_OBJECT

public:
    struct Suggestion {
        QString label;
        // Shown right-aligned beside the label, cut with an ellipsis.
        QString detail;
    };

    explicit AutoSuggestBox(QWidget* parent = nullptr);

    void setPlaceholderText(const QString& text);
    QString text() const;
    // Replaces the list; an open list shows the new one.
    void setSuggestions(const QList<Suggestion>& suggestions);
    int suggestionCount() const;
    Suggestion suggestionAt(int row) const;
    // Opens the list below the box.
    void showSuggestions();

    QLineEdit* lineEdit() const { return edit_; }
    QAbstractItemView* popup() const;

signals:
    void textEdited(const QString& text);
    // The row of the suggestion the user chose, by click or Enter.
    void suggestionChosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    QStandardItemModel* model_;
    QCompleter* completer_;
};

} // namespace korvane
