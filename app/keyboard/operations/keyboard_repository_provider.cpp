/*
 * Builds the keyboard repository over the container's HID keyboard service, or over a given
 * service with a chosen storage wait.
 */
#include "keyboard/operations/keyboard_repository_provider.h"

#include "keyboard/hid/hid_keyboard_service.h"
#include "state/provider_container.h"

namespace korvane {

KeyboardRepositoryProvider::KeyboardRepositoryProvider(ProviderContainer& container)
    : repository_(container.read<HidKeyboardService>())
{
}

KeyboardRepositoryProvider::KeyboardRepositoryProvider(const HidKeyboardService& service, StorageWait storageWait)
    : repository_(service, storageWait)
{
}

} // namespace korvane
