#pragma once

#include "model/keygroups/filtered_key_map.h"
#include "state/notifier.h"

#include <memory>
#include <string_view>

namespace korvane {

class CategorizedKeyMapAll;
class I18nKeymap;
class ProviderContainer;

// filteredKeyMapProvider: which picker entries the search shows. Every rebuild of the categorized
// map shows everything again; empty while there is no known model.
class FilteredKeyMapNotifier : public StateNotifier<FilteredKeyMapValue> {
public:
    static constexpr const char* providerName = "filteredKeyMapProvider";
    static constexpr bool autoDispose = true;

    explicit FilteredKeyMapNotifier(ProviderContainer& container);
    ~FilteredKeyMapNotifier() override;

    // Matches against the key-name map current now.
    void search(std::string_view text);

private:
    void reset();

    std::shared_ptr<CategorizedKeyMapAll> all_;
    std::shared_ptr<I18nKeymap> keymap_;
};

} // namespace korvane
