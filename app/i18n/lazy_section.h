#pragma once

#include <memory>
#include <mutex>

namespace korvane {

class TranslationRoot;

// A section of the typed texts: made on its first read, then kept for the life of its root.
template <class Section>
class LazySection {
public:
    const Section& get(const TranslationRoot& root) const
    {
        std::call_once(once_, [&] { section_ = std::make_unique<Section>(root); });
        return *section_;
    }

private:
    mutable std::once_flag once_;
    mutable std::unique_ptr<Section> section_;
};

} // namespace korvane
