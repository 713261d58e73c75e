#pragma once

#include <QObject>

#include <utility>

namespace korvane {

// The one signal every provider offers: its value was replaced.
class Notifier : public QObject {
    Q_OBJECT

signals:
    void changed();
};

// Holds a value that only this notifier replaces, whole; watchers hear `changed` after each
// replacement and read the new value.
template <class State>
class StateNotifier : public Notifier {
public:
    explicit StateNotifier(State initial = State())
        : state_(std::move(initial))
    {
    }

    const State& state() const { return state_; }

protected:
    void setState(State next)
    {
        state_ = std::move(next);
        emit changed();
    }

private:
    State state_;
};

// A value derived from other providers: notifies only when the value really differs, so a
// watcher of one key or one flag is not woken by changes elsewhere.
template <class Value>
class DerivedValue : public Notifier {
public:
    const Value& value() const { return value_; }

protected:
    explicit DerivedValue(Value initial = Value())
        : value_(std::move(initial))
    {
    }

    void update(Value next)
    {
        if (next == value_)
            return;
        value_ = std::move(next);
        emit changed();
    }

private:
    Value value_;
};

} // namespace korvane
