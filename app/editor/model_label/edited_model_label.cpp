/*
 * A pill-shaped header label naming the product model of the loaded configuration, with an orange
 * warning badge while the session flags a model mismatch. refresh runs at construction and on
 * every change of the session status or of the configuration view state, and sets the name, the
 * badge's visibility and the tooltip together. The name sizes itself to its full text up to 140
 * pixels and can shrink to a single ellipsis.
 */
#include "editor/model_label/edited_model_label.h"

#include "keyboard/online/session_status_notifier.h"
#include "keyboard/version/product_model_name.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "ui/elided_label.h"
#include "ui/icon_glyph.h"
#include "ui/rounded_box.h"
#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

const QColor orange(0xf7, 0x63, 0x0c);

// The 24 x 24 orange circle with the warning glyph.
class MismatchBadge : public QWidget {
public:
    explicit MismatchBadge(QWidget* parent)
        : QWidget(parent)
    {
        setFixedSize(24, 24);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* icon = new IconGlyphLabel(IconGlyph::warning, orange, 12, this);
        icon->setAlignment(Qt::AlignCenter);
        layout->addWidget(icon);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A 24% orange fill behind the fully orange glyph.
        QColor fill = orange;
        fill.setAlphaF(0.24);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        // The ellipse fills the fixed 24 x 24 rect, so it is a circle.
        painter.drawEllipse(rect());
    }
};

constexpr int nameMaxWidth = 140;

// The model's name at its own width up to 140; where the header has less room, cut with an ellipsis.
class ModelName : public ElidedLabel {
public:
    explicit ModelName(QWidget* parent)
        : ElidedLabel(QString(), parent)
    {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        setMaximumWidth(nameMaxWidth);
    }
    QSize sizeHint() const override
    {
        const QMargins margins = contentsMargins();
        // The width of the whole uncut text, rounded up: 97.3 px with no margins gives 98, while
        // 180 px is held to 140.
        const int text = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(fullText())));
        return {std::min(nameMaxWidth, text + margins.left() + margins.right()), QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override
    {
        // Lets the header shrink the name down to a single ellipsis character.
        return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")), QLabel::minimumSizeHint().height()};
    }
};

} // namespace

EditedModelLabel::EditedModelLabel(ProviderContainer& container, QWidget* parent)
    : QFrame(parent)
    , session_(container.read<SessionStatusNotifier>())
    , config_(container.read<KorvaneConfigViewState>())
{
    setObjectName("editedModelLabel");
    // No wider than its size hint, at a fixed height.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(8);
    name_ = new ModelName(this);
    name_->setObjectName("modelName");
    QFont font = name_->font();
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    name_->setFont(font);
    row->addWidget(name_);
    badge_ = new MismatchBadge(this);
    row->addWidget(badge_);
    connect(&session_, &Notifier::changed, this, &EditedModelLabel::refresh);
    connect(&config_, &Notifier::changed, this, &EditedModelLabel::refresh);
    refresh();
}

QString EditedModelLabel::name() const
{
    return name_->fullText();
}

bool EditedModelLabel::showsMismatch() const
{
    return !badge_->isHidden();
}

void EditedModelLabel::refresh()
{
    std::string model;
    // Without a load time the model stays empty and "Not loaded" is shown; an empty name from
    // productModelName shows the same.
    if (config_.value().loadedAt)
        model = productModelName(config_.value().config.firmware().productCode());
    name_->setFullText(model.empty() ? QStringLiteral("Not loaded") : QString::fromStdString(model));
    // The new full text changes the size hint, so the layout is asked to measure again.
    name_->updateGeometry();
    const bool mismatch = session_.state().flags.modelMismatch;
    badge_->setVisible(mismatch);
    // The tooltip exists only during a mismatch; an empty string removes it.
    setToolTip(mismatch ? QString::fromStdString(globalTranslations().configLoadPage().warn().notMatchedModel())
                        : QString());
}

void EditedModelLabel::paintEvent(QPaintEvent*)
{
    const auto& theme = UiTheme::current();
    QPainter painter(this);
    // A pill: the radius half the height of the box inset by half a pixel.
    paintRoundedBox(painter, rect(), (height() - 1) / 2.0, theme.controlFill(), theme.controlStroke());
}

} // namespace korvane
