#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace korvane {

// Runs `rebuild` on the UI thread after each change of the text locale, for as long as it lives;
// views read their texts again there.
class LocaleFollower {
public:
    LocaleFollower(QObject* view, std::function<void()> rebuild);
    ~LocaleFollower();
    LocaleFollower(const LocaleFollower&) = delete;
    LocaleFollower& operator=(const LocaleFollower&) = delete;

private:
    int listener_;
};

} // namespace korvane
