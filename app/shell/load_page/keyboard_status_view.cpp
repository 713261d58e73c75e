#include "shell/load_page/keyboard_status_view.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/online/online_status_stream.h"
#include "model/keyboard_error.h"
#include "shell/load_page/keyboard_info_bars.h"
#include "shell/load_page/unit_status_chip.h"
#include "shell/load_page/width_switch.h"
#include "shell/update/update_check.h"
#include "shell/update/url_launcher.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "ui/first_frame.h"
#include "ui/themed_style_sheet.h"
#include "ui/ui_texts.h"
#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace korvane {

namespace {

constexpr std::int64_t unknownVersion = 0xFFFFFFFF;
// The connected view's layout: its items 12 apart, the chips side by side from 420 wide in a row
// 122 high, else stacked 8 apart.
constexpr int connectedSpacing = 12;
constexpr int unitRowMinWidth = 420;
constexpr int unitRowHeight = 122;
constexpr int stackedChipSpacing = 8;

// The theme's text colour at `alpha`, as a style sheet.
QString dimmedColourSheet(float alpha)
{
    QColor colour = UiTheme::current().text();
    colour.setAlphaF(alpha);
    return QString("color: %1;").arg(colour.name(QColor::HexArgb));
}

QLabel* modelNameLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(name, parent);
    label->setObjectName("modelName");
    QFont bold = label->font();
    bold.setWeight(QFont::DemiBold);
    label->setFont(bold);
    return label;
}

// The two chips side by side, each half, in a row 122 high and at most 660 wide.
QWidget* unitStatusRow(UnitStatusChip* left, UnitStatusChip* right, QWidget* parent)
{
    auto* row = new QWidget(parent);
    row->setObjectName("unitStatusRow");
    row->setFixedHeight(unitRowHeight);
    row->setMaximumWidth(660);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    left->setParent(row);
    right->setParent(row);
    layout->addWidget(left, 1);
    layout->addWidget(right, 1);
    return row;
}

} // namespace

KeyboardOfflineView::KeyboardOfflineView(std::shared_ptr<const KeyboardError> error, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("keyboardOfflineView");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (error) {
        // The detail, as the shell's error bar shows it under the message: for a keyboard the
        // system would not open, what to install.
        QLabel* detail = nullptr;
        if (const std::string detailText = error->detailText(); !detailText.empty()) {
            detail = new QLabel(text(detailText));
            detail->setObjectName("infoBarDetail");
            detail->setWordWrap(true);
            detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
        }
        layout->addWidget(new LoadPageInfoBar(InfoBarSeverity::error, text(error->localizedMessage()), detail, this));
        return;
    }
    auto* icon = new QLabel(this);
    icon->setObjectName("offlineIcon");
    // The keyboard glyph, dimmed: the platform icon painted over in the dim colour.
    QPixmap glyph = style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(16, 16);
    icon->setPixmap(glyph);
    setThemedStyleSheet(icon, [] { return dimmedColourSheet(0.45f); });
    layout->addWidget(icon);
    auto* label = new QLabel(text(globalTranslations().configLoadPage().deviceNotConnected()), this);
    label->setObjectName("deviceNotConnected");
    setThemedStyleSheet(label, [] { return dimmedColourSheet(0.65f); });
    layout->addWidget(label, 1);
}

namespace {
std::vector<KeyboardInfoBar> infoBarsFor(ProviderContainer& container, const OnlineStatus& status)
{
    const UpdateCheck& updateCheck = container.read<UpdateCheck>();
    const FirmwareUpdate* entry = updateCheck.value() ? updateCheck.value()->connectedFirmware() : nullptr;
    const KorvaneConfig& config = container.read<KorvaneConfigViewState>().value().config;
    return buildKeyboardInfoBars(config, status, entry);
}
} // namespace

ConnectedKeyboardView::ConnectedKeyboardView(ProviderContainer& container, const KeyboardModel& model,
    const OnlineStatus& status, const std::vector<KeyboardInfoBar>& bars,
    QWidget* parent)
    : QWidget(parent)
    , rightUnitMissing_(status.firmwareInfo().appVersionRight() == unknownVersion || status.keyboardStatusInfo().batteryLevelRight() == UnitStatusChip::unknownBattery)
{
    setObjectName("connectedKeyboardView");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(connectedSpacing);
    column->addWidget(modelNameLabel(model.profile.modelType() == KorvaneModelType::us ? "KORVANE_US" : "KORVANE_JIS", this));

    const FirmwareInfo firmware = status.firmwareInfo();
    const KeyboardStatusInfo info = status.keyboardStatusInfo();
    const bool missing = rightUnitMissing_;
    auto* chips = new WidthSwitch(
        unitRowMinWidth, [=](bool wide, QWidget* host) -> QWidget* {
            auto* left = new UnitStatusChip(false, false, wide ? SplitCardSide::left : SplitCardSide::standalone,
                firmware.appVersionLeft(), info.batteryLevelLeft());
            auto* right = new UnitStatusChip(true, missing, wide ? SplitCardSide::right : SplitCardSide::standalone,
                firmware.appVersionRight(), info.batteryLevelRight());
            if (wide)
                return unitStatusRow(left, right, host);
            auto* stack = new QWidget(host);
            stack->setObjectName("unitStatusColumn");
            auto* layout = new QVBoxLayout(stack);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(stackedChipSpacing);
            left->setParent(stack);
            right->setParent(stack);
            layout->addWidget(left);
            layout->addWidget(right);
            return stack;
        },
        this);
    chips->setObjectName("unitChips");
    column->addWidget(chips);

    UrlLauncher& launcher = container.read<UrlLauncher>();
    for (const KeyboardInfoBar& bar : bars)
        column->addWidget(buildInfoBarWidget(bar, launcher, this));
}

KeyboardStatusView::KeyboardStatusView(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , container_(container)
{
    setObjectName("keyboardStatusView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window opens wide.
    setMinimumHeight(reservedHeight(reservedWidth_));
    connect(&container.read<OnlineStatusStream>(), &Notifier::changed, this, &KeyboardStatusView::rebuild);
    // The warnings follow the loaded configuration and the last update check as well.
    connect(&container.read<KorvaneConfigViewState>(), &Notifier::changed, this, &KeyboardStatusView::rebuild);
    connect(&container.read<UpdateCheck>(), &Notifier::changed, this, &KeyboardStatusView::rebuild);
    rebuild();
    afterFirstPaintOf(this, [this] {
        painted_ = true;
        rebuild();
    });
}

KeyboardStatusView::Content KeyboardStatusView::currentContent() const
{
    const OnlineStatusStream& stream = container_.read<OnlineStatusStream>();
    Content content{std::nullopt, {}, TranslationRegistry::instance().currentLocale(), UiTheme::current().dark(),
        UiTheme::current().accent()};
    if (stream.latest() && !stream.error()) {
        content.status = stream.latest();
        if (content.status->isOnline())
            content.bars = infoBarsFor(container_, *content.status);
    }
    return content;
}

KeyboardStatusView::~KeyboardStatusView() = default;

int KeyboardStatusView::reservedHeight(int width)
{
    // Measured on the parts the connected view is made of (never shown); the model name is as high
    // for either model.
    if (!nameSample_)
        nameSample_.reset(modelNameLabel("KORVANE_JIS", nullptr));
    const int name = nameSample_->sizeHint().height();
    if (width >= unitRowMinWidth)
        return name + connectedSpacing + unitRowHeight;
    if (chipSamples_.empty()) {
        chipSamples_.emplace_back(new UnitStatusChip(false, false, SplitCardSide::standalone, 0x010000, 50));
        chipSamples_.emplace_back(new UnitStatusChip(true, false, SplitCardSide::standalone, 0x010000, 50));
        chipSamples_.emplace_back(new UnitStatusChip(true, true, SplitCardSide::standalone, unknownVersion, 255));
    }
    // Stacked, each chip takes the whole width; a missing right unit's note wraps by it.
    const auto height = [width](const std::unique_ptr<UnitStatusChip>& chip) {
        return chip->hasHeightForWidth() ? chip->heightForWidth(width) : chip->sizeHint().height();
    };
    return name + connectedSpacing + height(chipSamples_[0]) + stackedChipSpacing + std::max(height(chipSamples_[1]), height(chipSamples_[2]));
}

void KeyboardStatusView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    // Side by side the room is the same at every width.
    if (width >= unitRowMinWidth && reservedWidth_ >= unitRowMinWidth)
        return;
    reservedWidth_ = width;
    setMinimumHeight(reservedHeight(width));
}

void KeyboardStatusView::rebuild()
{
    // Each poll, load and update check asks again; most answers are what is shown already, and
    // building the view anew costs a few milliseconds of the UI thread.
    if (!painted_ && isVisible())
        return;
    Content content = currentContent();
    if (built_ && *built_ == content)
        return;
    built_ = content;
    delete shown_;
    shown_ = nullptr;
    outcome_ = "empty";
    if (!content.status)
        return;
    const OnlineStatus& latest = *content.status;
    Qt::Alignment place = Qt::AlignTop;
    if (!latest.isOnline()) {
        shown_ = new KeyboardOfflineView(latest.error(), this);
        outcome_ = "offline";
        // In the middle of the room a connected keyboard's units take.
        place = Qt::AlignVCenter;
    } else {
        try {
            const KeyboardModel& model = findKeyboardModel(latest.firmwareInfo().productCode());
            shown_ = new ConnectedKeyboardView(container_, model, latest, content.bars, this);
            outcome_ = "connected";
        } catch (const KeyboardError&) {
            // A product code of no known model: nothing to show.
            return;
        }
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(shown_, 0, place);
    // Shown as it is made, as the online chip is: a layout shows a widget added to a shown parent
    // only a turn later, and a frame between showed the new status over an empty card.
    shown_->show();
}

} // namespace korvane
