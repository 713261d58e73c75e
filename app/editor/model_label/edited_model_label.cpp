#include "editor/model_label/edited_model_label.h"

#include "keyboard/online/session_status_notifier.h"
#include "keyboard/version/product_model_name.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "ui/icon_glyph.h"
#include "ui/rounded_box.h"
#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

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
        QColor fill = orange;
        fill.setAlphaF(0.24);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect());
    }
};

} // namespace

EditedModelLabel::EditedModelLabel(ProviderContainer& container, QWidget* parent)
    : QFrame(parent)
    , session_(container.read<SessionStatusNotifier>())
    , config_(container.read<KorvaneConfigViewState>())
{
    setObjectName("editedModelLabel");
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(8);
    name_ = new QLabel(this);
    name_->setObjectName("modelName");
    QFont font = name_->font();
    font.setPixelSize(14);
    font.setWeight(QFont::DemiBold);
    name_->setFont(font);
    name_->setMaximumWidth(140);
    row->addWidget(name_);
    badge_ = new MismatchBadge(this);
    row->addWidget(badge_);
    connect(&session_, &Notifier::changed, this, &EditedModelLabel::refresh);
    connect(&config_, &Notifier::changed, this, &EditedModelLabel::refresh);
    refresh();
}

QString EditedModelLabel::name() const { return name_->toolTip().isEmpty() ? name_->text() : name_->toolTip(); }

bool EditedModelLabel::showsMismatch() const { return !badge_->isHidden(); }

void EditedModelLabel::refresh()
{
    std::string model;
    if (config_.value().loadedAt)
        model = productModelName(config_.value().config.firmware().productCode());
    const QString full = model.empty() ? QStringLiteral("Not loaded") : QString::fromStdString(model);
    const QString shown = name_->fontMetrics().elidedText(full, Qt::ElideRight, 140);
    name_->setText(shown);
    name_->setToolTip(shown == full ? QString() : full);
    const bool mismatch = session_.state().flags.modelMismatch;
    badge_->setVisible(mismatch);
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
