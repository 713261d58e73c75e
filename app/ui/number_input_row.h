#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QSlider;

namespace korvane {

// A number with an optional slider and a digits-only text box. Typed numbers are submitted with
// Enter or a press outside the box; what it reports always lies within min to max.
class NumberInputRow : public QWidget {
    Q_OBJECT

public:
    struct Options {
        int value = 0;
        int min = 0;
        int max = 100;
        std::optional<int> divisions;
        bool disabled = false;
        bool showSlider = true;
    };

    NumberInputRow(Options options, std::function<void(int)> onChanged, QWidget* parent = nullptr);
    ~NumberInputRow() override;

    // A rebuild with another value: the text follows unless it reads so already.
    void setValue(int value);
    void setDisabled(bool disabled);
    int value() const { return options_.value; }

    // Submits the text as the Enter key does.
    void submit();
    // The slider moved to this position (a real number between min and max).
    void slideTo(double position);

    QLineEdit* textBox() const { return textBox_; }
    QSlider* slider() const { return slider_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double sliderPosition(int sliderValue) const;
    int sliderValueFor(double position) const;
    void setText(long long number);

    Options options_;
    std::function<void(int)> onChanged_;
    QLineEdit* textBox_ = nullptr;
    QSlider* slider_ = nullptr;
    bool watchingPresses_ = false;
};

} // namespace korvane
