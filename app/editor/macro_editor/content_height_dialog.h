#pragma once

#include "ui/light_dismiss_dialog.h"

namespace korvane {

// A light-dismiss dialog whose card is only as tall as its content (up to the window's height),
// centred on the window.
class ContentHeightDialog : public LightDismissDialog {
    Q_OBJECT

public:
    explicit ContentHeightDialog(QWidget* parent, int maxCardWidth = 600);

    // Places the card again after its content changed its height.
    void fitCard();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace korvane
