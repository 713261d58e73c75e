#pragma once

#include "editor/drawing/keycap_content.h"

#include <QObject>

#include <memory>

namespace korvane {

class KeyNameMap;
class KorvaneSpec;
class ProviderContainer;
class I18nKeymap;

// Where keycaps get their texts: the key names and the spec the parameters are checked against.
// `changed` tells every keycap following it to work its texts out again.
class KeycapTextsSource : public QObject {
    Q_OBJECT

public:
    virtual KeycapContent contentOf(const Behavior& behavior) const = 0;

signals:
    void changed();
};

// Key names and spec fixed for the source's life: dialogs and tests.
class FixedKeycapTextsSource : public KeycapTextsSource {
    Q_OBJECT

public:
    // The map and the spec must outlive the source; without a spec no check runs.
    FixedKeycapTextsSource(const KeyNameMap& keyNames, const KorvaneSpec* spec);

    KeycapContent contentOf(const Behavior& behavior) const override;

private:
    const KeyNameMap& keyNames_;
    const KorvaneSpec* spec_;
};

struct ConfigViewState;

// The spec of the loaded configuration's model; none before a load, or when its product code
// names no model (logged: the pages that need a model report it themselves).
const KorvaneSpec* loadedModelSpec(const ConfigViewState& view);

// Follows the loaded configuration (the model's spec checks the parameters) and the key-name map
// that the keyboard settings and the viewed model select. Before a load there are no key names.
class LoadedConfigKeycapTextsSource : public KeycapTextsSource {
    Q_OBJECT

public:
    explicit LoadedConfigKeycapTextsSource(ProviderContainer& container);
    ~LoadedConfigKeycapTextsSource() override;

    KeycapContent contentOf(const Behavior& behavior) const override;

private:
    void refresh();

    ProviderContainer& container_;
    std::shared_ptr<I18nKeymap> keymap_;
    const KorvaneSpec* spec_ = nullptr;
};

} // namespace korvane
