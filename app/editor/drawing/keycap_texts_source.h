#pragma once

#include "editor/drawing/keycap_content.h"

#include <QObject>

#include <memory>

namespace korvane {

class KeyNameMap;
class KorvaneSpec;
struct KeyboardModel;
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
// that the keyboard settings and the viewed model select. Before a load there are no key names,
// unless a model was given to draw ahead for. `changed` only when the texts can differ.
class LoadedConfigKeycapTextsSource : public KeycapTextsSource {
    Q_OBJECT

public:
    explicit LoadedConfigKeycapTextsSource(ProviderContainer& container);
    ~LoadedConfigKeycapTextsSource() override;

    KeycapContent contentOf(const Behavior& behavior) const override;

    // Until a load: the names and spec of `model` as the keyboard settings select them, for keys
    // built ahead of its load, so that the load of that model leaves their texts as they are.
    void drawAheadFor(const KeyboardModel& model);

private:
    void refresh();
    const KeyNameMap& keyNames() const;

    ProviderContainer& container_;
    std::shared_ptr<I18nKeymap> keymap_;
    const KorvaneSpec* spec_ = nullptr;
    const KeyboardModel* aheadModel_ = nullptr;
    // The names the keys were last told about.
    std::unique_ptr<KeyNameMap> shownNames_;
};

} // namespace korvane
