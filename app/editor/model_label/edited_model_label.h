#pragma once

#include <QFrame>

namespace korvane {

class ElidedLabel;
class IconGlyphLabel;
class KorvaneConfigViewState;
class ProviderContainer;
class SessionStatusNotifier;

// Names the model of the configuration being edited, with a warning badge while the connected
// keyboard is another model.
class EditedModelLabel : public QFrame {
    Q_OBJECT

public:
    explicit EditedModelLabel(ProviderContainer& container, QWidget* parent = nullptr);

    QString name() const;
    bool showsMismatch() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    SessionStatusNotifier& session_;
    KorvaneConfigViewState& config_;
    ElidedLabel* name_ = nullptr;
    QWidget* badge_ = nullptr;
};

} // namespace korvane
