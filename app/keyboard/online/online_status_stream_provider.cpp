/*
 * Builds the stream from the container. Each poll reads the online info through the keyboard
 * repository, which lives for the process, at the default interval.
 */
#include "keyboard/online/online_status_stream.h"

#include "keyboard/operations/keyboard_repository_provider.h"
#include "state/provider_container.h"

namespace korvane {

OnlineStatusStream::OnlineStatusStream(ProviderContainer& container)
    : OnlineStatusStream(
        [&repository = container.read<KeyboardRepositoryProvider>().repository()] { return repository.readOnlineInfo(); },
        defaultInterval)
{
}

} // namespace korvane
