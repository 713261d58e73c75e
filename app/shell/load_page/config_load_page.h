#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace korvane {

class ConfigLoadChoices;
class ConnectionStatusCard;
class ProviderContainer;

// The home page: the connection status card and the two ways to load a configuration. It
// only starts operations; their outcome and the move to the editor are the shell's.
class ConfigLoadPage : public QScrollArea {
    Q_OBJECT

public:
    explicit ConfigLoadPage(ProviderContainer& container, QWidget* parent = nullptr);

    ConnectionStatusCard* statusCard() const { return card_; }
    ConfigLoadChoices* choices() const { return choices_; }

    void onLoadFromKeyboard();
    void onLoadFromFile();

private:
    ProviderContainer& container_;
    QVBoxLayout* column_ = nullptr;
    ConnectionStatusCard* card_ = nullptr;
    ConfigLoadChoices* choices_ = nullptr;
};

} // namespace korvane
