#pragma once

#include <cstdint>

#include "model/keygroups/categorized_key_map.h"
#include "state/notifier.h"

#include <exception>
#include <memory>

namespace korvane {

class I18nKeymap;
class KorvaneConfigViewState;
class ProviderContainer;

// Everything the picker offers for the viewed configuration's model. Built again on every load
// and every change of the key-name map; without a known model it holds the unknown-model error.
class CategorizedKeyMapAll : public Notifier {
public:
    static constexpr const char* providerName = "categorizedKeyMapAllProvider";
    static constexpr bool autoDispose = true;

    explicit CategorizedKeyMapAll(ProviderContainer& container);
    ~CategorizedKeyMapAll() override;

    // Null while there is no known model.
    const CategorizedKeyMap* value() const { return value_.get(); }
    std::exception_ptr error() const { return error_; }

private:
    void followConfig();
    void rebuild();

    KorvaneConfigViewState& view_;
    std::shared_ptr<I18nKeymap> keymap_;
    std::shared_ptr<const CategorizedKeyMap> value_;
    // The product code value_ was built for.
    std::int64_t builtFor_ = 0;
    std::exception_ptr error_;
};

} // namespace korvane
