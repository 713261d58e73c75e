#pragma once

#include "keyboard/repository/korvane_config_repository.h"

namespace korvane {

class ProviderContainer;

// korvaneConfigRepositoryProvider: the keyboard repository over the process's HID keyboard
// service, kept for the life of the process.
class KeyboardRepositoryProvider {
public:
    static constexpr const char* providerName = "korvaneConfigRepositoryProvider";

    explicit KeyboardRepositoryProvider(ProviderContainer& container);
    // Tests shorten the storage wait.
    KeyboardRepositoryProvider(const HidKeyboardService& service, StorageWait storageWait);

    KorvaneConfigRepository& repository() { return repository_; }

private:
    KorvaneConfigRepository repository_;
};

} // namespace korvane
