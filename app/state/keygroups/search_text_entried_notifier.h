#pragma once

#include "state/notifier.h"

namespace korvane {

class ProviderContainer;

// searchTextEntriedProvider: the picker's search box holds text. Dropped with the picker, so
// every visit starts without a search.
class SearchTextEntriedNotifier : public StateNotifier<bool> {
public:
    static constexpr const char* providerName = "searchTextEntriedProvider";
    static constexpr bool autoDispose = true;

    explicit SearchTextEntriedNotifier(ProviderContainer&) { }

    void set(bool entered)
    {
        if (entered != state())
            setState(entered);
    }
};

} // namespace korvane
