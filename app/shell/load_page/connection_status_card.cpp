#include "shell/load_page/connection_status_card.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/online/session_status_notifier.h"
#include "shell/load_page/keyboard_status_view.h"
#include "shell/load_page/load_page_colors.h"
#include "shell/update/update_check_refresh_coordinator.h"
#include "state/dirty_flags.h"
#include "state/provider_container.h"
#include "ui/flow_layout.h"
#include "ui/icon_glyph.h"
#include "ui/rounded_box.h"
#include "ui/status_chip.h"
#include "ui/themed_style_sheet.h"
#include "ui/ui_texts.h"
#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

ConnectionStatusCard::ConnectionStatusCard(ProviderContainer& container, QWidget* parent)
    : QFrame(parent)
    , container_(container)
    , dirty_(container.watch<EditStateIsDirty>())
{
    setObjectName("connectionStatusCard");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(20, 20));
    header->addWidget(icon);
    auto* title = new QLabel(text(globalTranslations().configLoadPage().onlineStatus()), this);
    title->setObjectName("onlineStatusTitle");
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    // It takes the free room of the row, so it stays on one line where it fits; only at the minimum
    // window width does it wrap rather than push the card past the page. A wrapped label that is
    // given just its preferred width wraps even where there is room.
    title->setWordWrap(true);
    header->addWidget(title, 1);
    // The chips stand side by side where the row has room; in a narrow window "Edited" goes
    // under "Online" rather than push the refresh button past the card.
    auto* chips = new QWidget(this);
    chips_ = new FlowLayout(chips, 8);
    chips_->setCentred(true);
    header->addWidget(chips);
    refresh_ = new QToolButton(this);
    refresh_->setObjectName("refreshButton");
    refresh_->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    refresh_->setAutoRaise(true);
    const QString refreshText = text(globalTranslations().controlNames().refresh());
    refresh_->setToolTip(refreshText);
    refresh_->setAccessibleName(refreshText);
    header->addWidget(refresh_);
    column->addLayout(header);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    setThemedStyleSheet(divider,
        [] { return QString("color: %1;").arg(UiTheme::current().controlStroke().name(QColor::HexArgb)); });
    column->addWidget(divider);

    statusView_ = new KeyboardStatusView(container, this);
    column->addWidget(statusView_);

    connect(refresh_, &QToolButton::clicked, this, [this] { container_.read<UpdateCheckRefreshCoordinator>().refresh(); });
    auto& session = container.read<SessionStatusNotifier>();
    online_ = session.state().flags.korvaneIsOnline;
    // Only a change of the online flag rebuilds the chips.
    connect(&session, &Notifier::changed, this, [this, &session] {
        const bool online = session.state().flags.korvaneIsOnline;
        if (online == online_)
            return;
        online_ = online;
        rebuildChips();
    });
    connect(dirty_.get(), &Notifier::changed, this, &ConnectionStatusCard::rebuildChips);
    rebuildChips();
}

ConnectionStatusCard::~ConnectionStatusCard() = default;

void ConnectionStatusCard::rebuildChips()
{
    delete onlineChip_;
    delete editedChip_;
    editedChip_ = nullptr;
    const auto& chip = globalTranslations().configLoadPage().chip();
    if (online_)
        onlineChip_ = new StatusChip(iconGlyphIcon(IconGlyph::checkMark, loadPageGreen(), 14), text(chip.online()),
            loadPageGreen(), this);
    else
        onlineChip_ = new StatusChip(iconGlyphIcon(IconGlyph::error, loadPageRed(), 14), text(chip.offline()), loadPageRed(),
            this);
    onlineChip_->setObjectName("onlineChip");
    chips_->addWidget(onlineChip_);
    if (dirty_->value()) {
        editedChip_ = new StatusChip(iconGlyphIcon(IconGlyph::edit, loadPageOrange(), 14), text(chip.edited()),
            loadPageOrange(), this);
        editedChip_->setObjectName("editedChip");
        chips_->addWidget(editedChip_);
    }
    // Shown at once: a layout shows a widget added to a shown parent only a turn later, and the row
    // would lose the chip's height meanwhile, moving all below it up and down again.
    onlineChip_->show();
    if (editedChip_)
        editedChip_->show();
}

void ConnectionStatusCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintRoundedBox(p, rect(), 8, UiTheme::current().card(), UiTheme::current().controlStroke());
}

} // namespace korvane
