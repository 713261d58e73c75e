#pragma once

#include "model/keys/ascii_code_map.h"
#include "model/keys/key_name_map.h"
#include "model/profile/korvane_model_type.h"
#include "state/notifier.h"
#include "state/settings/app_keyboard_settings.h"

#include <exception>
#include <optional>
#include <string>

namespace korvane {

class AppKeyboard;
class KorvaneConfigViewState;
class ProviderContainer;

// The key-name map for the keyboard settings and the viewed model: `auto` layout takes the
// model's, `auto` platform counts as macOS.
const KeyNameMap& selectKeyNameMap(const AppKeyboardSettings& settings, KorvaneModelType model);
// The character map: JIS for a JIS layout (chosen or the model's), US otherwise.
const AsciiCodeMap& selectAsciiCodeMap(const AppKeyboardSettings& settings, KorvaneModelType model);

// Re-derives a value from the viewed configuration and the keyboard settings whenever either
// changes. Without a loaded configuration the model is unknown and the value is that error.
template <class Value>
class KeyboardSettingsSelection : public Notifier {
public:
    bool hasValue() const { return value_.has_value(); }
    // Rethrows the error (the unknown-model KeyboardError) when there is no value.
    const Value& value() const
    {
        if (!value_)
            std::rethrow_exception(error_);
        return *value_;
    }
    std::exception_ptr error() const { return error_; }

protected:
    explicit KeyboardSettingsSelection(ProviderContainer& container);
    virtual Value select(const AppKeyboardSettings& settings, KorvaneModelType model) const = 0;
    // Called by the most derived constructor, once select() can run.
    void start();

private:
    void derive();

    KorvaneConfigViewState& view_;
    AppKeyboard& keyboard_;
    std::optional<Value> value_;
    std::exception_ptr error_;
};

// i18nKeymapProvider: a copy of the current key-name map. Auto-disposed: watch() it.
class I18nKeymap : public KeyboardSettingsSelection<KeyNameMap> {
public:
    static constexpr const char* providerName = "i18nKeymapProvider";
    static constexpr bool autoDispose = true;
    explicit I18nKeymap(ProviderContainer& container);

protected:
    KeyNameMap select(const AppKeyboardSettings& settings, KorvaneModelType model) const override;
};

// i18nAsciicodemapProvider: a copy of the current character-to-key map. Auto-disposed.
class I18nAsciicodemap : public KeyboardSettingsSelection<AsciiCodeMap> {
public:
    static constexpr const char* providerName = "i18nAsciicodemapProvider";
    static constexpr bool autoDispose = true;
    explicit I18nAsciicodemap(ProviderContainer& container);

protected:
    AsciiCodeMap select(const AppKeyboardSettings& settings, KorvaneModelType model) const override;
};

// The argument of refHidKeyProvider: one key value.
struct HidKeyValue {
    std::int64_t value = 0;
    auto operator<=>(const HidKeyValue&) const = default;
};
std::string toString(const HidKeyValue& key);

// refHidKeyProvider: the entry of one key value in the key-name map current when it is created,
// or none. Created afresh when watched again after it was dropped.
class RefHidKey : public Notifier {
public:
    static constexpr const char* providerName = "refHidKeyProvider";
    using Argument = HidKeyValue;
    // Throws the key-name map's error when there is no map (nothing loaded).
    RefHidKey(ProviderContainer& container, const HidKeyValue& key);

    const std::optional<HidKey>& value() const { return value_; }

private:
    std::optional<HidKey> value_;
};

} // namespace korvane
