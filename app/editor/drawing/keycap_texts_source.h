#pragma once

#include "editor/drawing/keycap_content.h"

#include <QObject>

#include <functional>
#include <memory>

namespace korvane {

class KeyNameMap;
class KorvaneSpec;
class ProviderContainer;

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

// Follows the loaded configuration (for the model's spec) and the keyboard settings (for the key
// names); the key-name map comes from `keyNames`, asked again after each change.
class LoadedConfigKeycapTextsSource : public KeycapTextsSource {
    Q_OBJECT

public:
    using KeyNamesLookup = std::function<std::shared_ptr<const KeyNameMap>(ProviderContainer&)>;

    LoadedConfigKeycapTextsSource(ProviderContainer& container, KeyNamesLookup keyNames);

    KeycapContent contentOf(const Behavior& behavior) const override;

private:
    void refresh();

    ProviderContainer& container_;
    KeyNamesLookup keyNamesLookup_;
    std::shared_ptr<const KeyNameMap> keyNames_;
    const KorvaneSpec* spec_ = nullptr;
};

} // namespace korvane
