#pragma once

#include <QLayout>

#include <vector>

namespace korvane {

// A row that wraps its items onto further rows when the width runs out.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 0);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;
    // Each row centred in the width, its items centred in the row's height; otherwise rows start
    // at the left and items at the row's top.
    void setCentred(bool centred)
    {
        centred_ = centred;
        invalidate();
    }

private:
    int arrange(const QRect& rect, bool apply) const;

    std::vector<QLayoutItem*> items_;
    int gap_;
    bool centred_ = false;
};

} // namespace korvane
