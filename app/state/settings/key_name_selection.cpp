/*
 * Picks the key-name and character maps for the keyboard settings and the viewed model, and keeps
 * two auto-disposed providers up to date with them. KeyboardSettingsSelection listens to the
 * config view state and AppKeyboard, and re-runs the subclass's select() on each change, holding
 * either a value or the exception that stopped it. Subclasses must call start() at the end of
 * their own constructor. RefHidKey looks one key up once, in the key-name map it watches.
 */
#include "key_name_selection.h"

#include "model/keys/key_catalogue.h"
#include "model/profile/keyboard_model.h"
#include "state/config_view_state.h"
#include "state/provider_container.h"
#include "state/settings/app_keyboard.h"

#include <sstream>

namespace korvane {

namespace {
// A layout set to jis or us wins. Only automatic looks at the model, so automatic with a US model
// gives false.
bool jisLayout(const AppKeyboardSettings& settings, KorvaneModelType model)
{
    switch (settings.keyboardLayoutType()) {
    case AppKeyboardLayoutType::jis:
        return true;
    case AppKeyboardLayoutType::us:
        return false;
    case AppKeyboardLayoutType::automatic:
        return model == KorvaneModelType::jis;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}
} // namespace

const KeyNameMap& selectKeyNameMap(const AppKeyboardSettings& settings, KorvaneModelType model)
{
    // Any platform but windows, automatic included, takes the macOS maps.
    bool windows = settings.platform() == AppKeyboardPlatform::windows;
    if (jisLayout(settings, model))
        return windows ? hidKeyNamesJisWindows() : hidKeyNamesJisMacOs();
    return windows ? hidKeyNamesUsWindows() : hidKeyNamesUsMacOs();
}

const AsciiCodeMap& selectAsciiCodeMap(const AppKeyboardSettings& settings, KorvaneModelType model)
{
    return jisLayout(settings, model) ? asciiCodeMapJis() : asciiCodeMapUs();
}

template <class Value>
KeyboardSettingsSelection<Value>::KeyboardSettingsSelection(ProviderContainer& container)
    : view_(container.read<KorvaneConfigViewState>())
    , keyboard_(container.read<AppKeyboard>())
{
}

template <class Value>
void KeyboardSettingsSelection<Value>::start()
{
    // Derived once before connecting, so the first value or error is there as soon as start()
    // returns.
    derive();
    QObject::connect(&view_, &Notifier::changed, this, [this] { derive(); });
    QObject::connect(&keyboard_, &Notifier::changed, this, [this] { derive(); });
}

template <class Value>
void KeyboardSettingsSelection<Value>::derive()
{
    // Stays empty when anything throws: no loaded config, an unknown product code, or select()
    // itself.
    std::optional<Value> next;
    std::exception_ptr error;
    try {
        // The model first and whatever the settings say: no configuration, no model.
        const KeyboardModel& model = findKeyboardModel(view_.value().config.firmware().productCode());
        next = select(keyboard_.state(), model.profile.modelType());
    } catch (...) {
        error = std::current_exception();
    }
    // A change is skipped only when both old and new values exist and are equal. A move from one
    // error to another, or from a value to an error, still emits.
    bool same = next && value_ && *next == *value_;
    value_ = std::move(next);
    error_ = error;
    if (!same)
        emit changed();
}

// The member templates are defined here, so only these two value types can be used.
template class KeyboardSettingsSelection<KeyNameMap>;
template class KeyboardSettingsSelection<AsciiCodeMap>;

// start() runs here and not in the base constructor, since derive() calls the pure virtual
// select().
I18nKeymap::I18nKeymap(ProviderContainer& container)
    : KeyboardSettingsSelection(container)
{
    start();
}

KeyNameMap I18nKeymap::select(const AppKeyboardSettings& settings, KorvaneModelType model) const
{
    // A copy: whoever holds it may change it without touching the shared maps.
    return selectKeyNameMap(settings, model);
}

I18nAsciicodemap::I18nAsciicodemap(ProviderContainer& container)
    : KeyboardSettingsSelection(container)
{
    start();
}

AsciiCodeMap I18nAsciicodemap::select(const AppKeyboardSettings& settings, KorvaneModelType model) const
{
    return selectAsciiCodeMap(settings, model);
}

std::string toString(const HidKeyValue& key)
{
    std::ostringstream text;
    // Upper-case hex with a 0x prefix, so 30 becomes "0x1E".
    text << "0x" << std::hex << std::uppercase << key.value;
    return text.str();
}

RefHidKey::RefHidKey(ProviderContainer& container, const HidKeyValue& key)
{
    // value() rethrows the keymap's error when it has none, so construction throws too.
    auto keymap = container.watch<I18nKeymap>();
    // A key missing from the map leaves value_ empty.
    if (const HidKey* entry = keymap->value().find(key.value))
        value_ = *entry;
}

} // namespace korvane
