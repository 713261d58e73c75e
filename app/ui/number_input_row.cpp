/*
 * Keeps a whole number between min and max through a slider and a digits-only text box. The
 * slider's integer positions map to real positions between the limits. Moving the slider truncates
 * the position and reports it at once. Typed text is reported only when submitted, by Enter or by
 * a mouse press outside the box, and is clamped first. While the box has the focus, the row
 * filters the application's events to see those presses. setValue moves both inputs without
 * reporting.
 */
#include "number_input_row.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace korvane {

namespace {
// Steps of the slider when it has no divisions: fine enough to land between whole numbers.
constexpr int stepsPerUnit = 100;
} // namespace

NumberInputRow::NumberInputRow(Options options, std::function<void(int)> onChanged, QWidget* parent)
    : QWidget(parent)
    , options_(options)
    , onChanged_(std::move(onChanged))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    if (options_.showSlider) {
        row->addWidget(new QLabel(QString::number(options_.min), this), 0, Qt::AlignVCenter);
        slider_ = new QSlider(Qt::Horizontal, this);
        // With divisions the slider has that many steps; without them it has 100 per unit, so min
        // 0 and max 10 give 1000 steps. A reversed span gives a range of 0 to 0.
        int steps = options_.divisions ? *options_.divisions : (options_.max - options_.min) * stepsPerUnit;
        slider_->setRange(0, std::max(steps, 0));
        slider_->setValue(sliderValueFor(options_.value));
        connect(slider_, &QSlider::valueChanged, this, [this](int position) { slideTo(sliderPosition(position)); });
        row->addWidget(slider_, 1, Qt::AlignVCenter);
        row->addWidget(new QLabel(QString::number(options_.max), this), 0, Qt::AlignVCenter);
    }

    textBox_ = new QLineEdit(QString::number(options_.value), this);
    textBox_->setFixedWidth(100);
    textBox_->setAlignment(Qt::AlignCenter);
    textBox_->setMaxLength(32);
    textBox_->setInputMethodHints(Qt::ImhDigitsOnly);
    textBox_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), textBox_));
    textBox_->setReadOnly(options_.disabled);
    textBox_->installEventFilter(this);
    connect(textBox_, &QLineEdit::returnPressed, this, &NumberInputRow::submit);
    row->addWidget(textBox_, 0, Qt::AlignVCenter);
    setDisabled(options_.disabled);
}

// Removes the application-wide filter that is installed while the box has the focus.
NumberInputRow::~NumberInputRow()
{
    if (watchingPresses_)
        qApp->removeEventFilter(this);
}

void NumberInputRow::setValue(int value)
{
    options_.value = value;
    if (textBox_->text() != QString::number(value))
        textBox_->setText(QString::number(value));
    if (slider_) {
        // Blocked so that moving the slider here does not run slideTo, which would report the
        // value through onChanged.
        QSignalBlocker quiet(slider_);
        slider_->setValue(sliderValueFor(value));
    }
}

void NumberInputRow::setDisabled(bool disabled)
{
    options_.disabled = disabled;
    textBox_->setReadOnly(disabled);
    // The whole row, text box and limits included, so that it also looks disabled.
    QWidget::setEnabled(!disabled);
}

void NumberInputRow::setText(long long number)
{
    textBox_->setText(QString::number(number));
}

void NumberInputRow::submit()
{
    const QString text = textBox_->text();
    // Empty text, or any character that is not an ASCII digit, restores the last value set without
    // reporting.
    bool isNumber = !text.isEmpty();
    for (QChar c : text)
        isNumber = isNumber && c.isDigit() && c.unicode() < 128;
    if (!isNumber) {
        setText(options_.value);
        return;
    }
    // Numbers of any length clamp: strip leading zeros and compare by length before parsing.
    QString digits = text;
    // One digit is always kept, so "000" reads as 0 and "0150" as 150.
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    int result;
    bool fits = false;
    // Up to 18 digits always fit a long long. Longer text leaves fits false and clamps to max, so
    // 25 nines give max.
    long long parsed = digits.size() <= 18 ? digits.toLongLong(&fits) : 0;
    if (!fits || parsed > options_.max)
        result = options_.max;
    else if (parsed < options_.min)
        result = options_.min;
    else
        result = int(parsed);
    setText(result);
    if (onChanged_)
        onChanged_(result);
}

void NumberInputRow::slideTo(double position)
{
    if (options_.disabled)
        return;
    // Truncated toward zero: with min 0, max 10 and no divisions, slider value 257 gives position
    // 2.57 and reports 2.
    int number = int(std::trunc(position));
    setText(number);
    if (onChanged_)
        onChanged_(number);
}

double NumberInputRow::sliderPosition(int sliderValue) const
{
    double span = options_.max - options_.min;
    // With min 0, max 10 and 4 divisions, slider value 3 gives 7.5.
    if (options_.divisions && *options_.divisions > 0)
        return options_.min + span * sliderValue / *options_.divisions;
    return options_.min + double(sliderValue) / stepsPerUnit;
}

int NumberInputRow::sliderValueFor(double position) const
{
    double span = options_.max - options_.min;
    // An empty or reversed span puts the slider at its only step, 0.
    if (span <= 0)
        return 0;
    double clamped = std::clamp(position, double(options_.min), double(options_.max));
    if (options_.divisions && *options_.divisions > 0)
        return int(std::lround((clamped - options_.min) / span * *options_.divisions));
    return int(std::lround((clamped - options_.min) * stepsPerUnit));
}

bool NumberInputRow::eventFilter(QObject* watched, QEvent* event)
{
    // The flag keeps the application filter from being installed twice or removed when it is not
    // installed.
    if (watched == textBox_ && event->type() == QEvent::FocusIn && !watchingPresses_) {
        qApp->installEventFilter(this);
        watchingPresses_ = true;
    } else if (watched == textBox_ && event->type() == QEvent::FocusOut && watchingPresses_) {
        qApp->removeEventFilter(this);
        watchingPresses_ = false;
    } else if (event->type() == QEvent::MouseButtonPress && watchingPresses_) {
        auto* press = static_cast<QMouseEvent*>(event);
        // The press is compared in the box's own coordinates, so a press inside the box leaves the
        // text unsubmitted. Clearing the focus afterwards sends the box its FocusOut, which
        // removes the filter.
        QPoint local = textBox_->mapFromGlobal(press->globalPosition().toPoint());
        if (!textBox_->rect().contains(local)) {
            submit();
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
        }
    }
    // Not consumed: the press still reaches the widget it was meant for.
    return QWidget::eventFilter(watched, event);
}

} // namespace korvane
