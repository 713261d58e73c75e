/*
 * Builds the theme section: a combo box for system, light or dark mode, and an expander. The
 * expander's header holds a square showing the current accent and a combo box for system or manual
 * accent; its body holds eight colour buttons. build recreates all widgets at start and on each
 * locale change, and keeps whether the expander was open. showSettings copies AppTheme's state
 * into the boxes, the square and the buttons on every change. User actions go back through
 * AppTheme's setters.
 */
#include "shell/settings_page/app_theme_settings_section.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/settings/app_theme.h"
#include "shell/settings_page/accent_color_button.h"
#include "ui/flow_layout.h"
#include "shell/settings_page/settings_expander.h"
#include "shell/settings_page/settings_rows.h"
#include "state/provider_container.h"
#include "ui/section_card.h"
#include "ui/ui_texts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace korvane {

namespace {

// The current accent's base colour in a 25 x 25 square with rounded corners.
class AccentSquare : public QWidget {
public:
    explicit AccentSquare(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName("accentSquare");
        setFixedSize(25, 25);
    }
    void setColor(const QColor& color)
    {
        // The colour is also stored as the dynamic property "color", so it can be read through
        // QObject::property.
        color_ = color;
        setProperty("color", color);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 4, 4);
        painter.fillPath(path, color_);
    }

private:
    QColor color_;
};

} // namespace

AppThemeSettingsSection::AppThemeSettingsSection(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , theme_(container.read<AppTheme>())
    , column_(new QVBoxLayout(this))
    , locale_(this, [this] { build(expander_ && expander_->isExpanded()); })
{
    setObjectName("appThemeSettingsSection");
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    // Expanded exactly when the colour is chosen by hand, decided once when the section is built.
    build(theme_.state().accentColorMode() == AccentColorMode::manual);
    // Connected once here; build only connects widgets that it recreates each time.
    connect(&theme_, &AppTheme::changed, this, [this] { showSettings(); });
}

void AppThemeSettingsSection::build(bool expanded)
{
    // Empties the column, deleting each item and its widget; spacing items have no widget.
    while (QLayoutItem* item = column_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The old buttons died with the expander deleted above, since it owns their container, so
    // their pointers are dropped before new ones are pushed.
    colorButtons_.clear();
    const Translations& t = globalTranslations();
    const auto& section = t.settingsTheme();
    column_->addWidget(sectionTitle(text(section.title()), this));
    column_->addSpacing(16);

    colorModeBox_ = choiceBox("themeMode");
    for (auto mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark})
        colorModeBox_->addItem(text(t.themeMode({TextThemeMode(int(mode))})), int(mode));
    column_->addWidget(new SectionCard(rowContent(text(section.colorMode().title())), colorModeBox_, this));
    column_->addSpacing(8);

    auto* choice = new QWidget;
    auto* choiceRow = new QHBoxLayout(choice);
    choiceRow->setContentsMargins(0, 0, 0, 0);
    choiceRow->setSpacing(8);
    auto* square = new AccentSquare(choice);
    // Stored as a plain QWidget pointer; showSettings casts it back to AccentSquare, which holds
    // because square_ is assigned only here.
    square_ = square;
    choiceRow->addWidget(square);
    accentModeBox_ = choiceBox("accentColorMode");
    for (auto mode : {AccentColorMode::system, AccentColorMode::manual})
        accentModeBox_->addItem(text(t.accentColorMode({TextAccentColorMode(int(mode))})), int(mode));
    choiceRow->addWidget(accentModeBox_);
    // The swatch and the choice move under the title when the row is too narrow for both.
    auto* header = new SectionCard(rowContent(text(section.accentColor().title())), choice);
    // Unframed, because the expander draws one rounded box around both the header and the colours.
    header->setFramed(false);

    auto* colors = new QWidget;
    auto* flow = new FlowLayout(colors, 0);
    flow->setContentsMargins(16, 16, 16, 16);
    // The buttons appear in this fixed order. Each click sets its own colour directly; disabled
    // buttons emit no clicks, so this happens only in manual mode.
    for (auto color : {AccentColorType::yellow, AccentColorType::orange, AccentColorType::red, AccentColorType::magenta,
             AccentColorType::purple, AccentColorType::blue, AccentColorType::teal, AccentColorType::green}) {
        auto* button = new AccentColorButton(color, colors);
        flow->addWidget(button);
        colorButtons_.push_back(button);
        // The colour is captured by value, so each lambda keeps the colour of its own button.
        connect(button, &AccentColorButton::clicked, this, [this, color] { theme_.setAccentColor(color); });
    }
    // The expander reparents the colours widget into itself and starts open only when expanded is
    // true.
    expander_ = new SettingsExpander(header, colors, expanded, this);
    expander_->setObjectName("accentColorExpander");
    column_->addWidget(expander_);

    // Fills the new widgets before their index signals are connected.
    showSettings();
    connect(colorModeBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            theme_.setThemeMode(ThemeMode(colorModeBox_->itemData(index).toInt()));
    });
    connect(accentModeBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            theme_.setAccentColorMode(AccentColorMode(accentModeBox_->itemData(index).toInt()));
    });
}

void AppThemeSettingsSection::showSettings()
{
    const AppThemeSettings& settings = theme_.state();
    // manual drives both the enabled state and the mark of every button.
    const bool manual = settings.accentColorMode() == AccentColorMode::manual;
    selectQuietly(colorModeBox_, int(settings.themeMode()));
    selectQuietly(accentModeBox_, int(settings.accentColorMode()));
    // The square takes the normal shade of AppTheme's current swatch, read again on every change.
    static_cast<AccentSquare*>(square_)->setColor(theme_.swatch().normal);
    for (AccentColorButton* button : colorButtons_) {
        button->setEnabled(manual);
        // A button is marked only in manual mode, and only if it equals the stored colour. For
        // example, system mode with blue stored marks no button and disables all eight.
        button->setMarked(manual && button->color() == settings.accentColor());
    }
}

} // namespace korvane
