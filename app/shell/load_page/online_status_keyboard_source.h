#pragma once

#include "shell/update/keyboard_status_source.h"

namespace korvane {

class OnlineStatusStream;
class ProviderContainer;

// The update check's view of the online poll: each new poll result, and a refresh that
// restarts the poll at once.
class OnlineStatusKeyboardSource final : public KeyboardStatusSource {
    Q_OBJECT

public:
    explicit OnlineStatusKeyboardSource(ProviderContainer& container);

    std::optional<ConnectedKeyboard> current() const override;
    void refresh() override;

private:
    OnlineStatusStream& stream_;
};

} // namespace korvane
