#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace korvane::host {

// The answer to one method call: a string value, or the "not implemented" marker.
struct MethodResult {
    std::optional<std::string> value;
    bool notImplemented = false;

    static MethodResult success(std::string v) { return MethodResult{std::move(v), false}; }
    static MethodResult notImplementedMarker() { return MethodResult{std::nullopt, true}; }
};

using MethodHandler = std::function<MethodResult(const std::string& method)>;

// Named channels of the process; a call on a channel without a handler is not implemented.
class BinaryMessenger {
public:
    void setHandler(const std::string& channel, MethodHandler handler) { handlers_[channel] = std::move(handler); }
    bool hasChannel(const std::string& channel) const { return handlers_.count(channel) != 0; }

    MethodResult invoke(const std::string& channel, const std::string& method) const
    {
        auto it = handlers_.find(channel);
        if (it == handlers_.end())
            return MethodResult::notImplementedMarker();
        return it->second(method);
    }

private:
    std::map<std::string, MethodHandler> handlers_;
};

class MethodChannel {
public:
    MethodChannel(BinaryMessenger& messenger, std::string name)
        : messenger_(messenger)
        , name_(std::move(name))
    {
    }

    const std::string& name() const { return name_; }
    void setMethodCallHandler(MethodHandler handler) { messenger_.setHandler(name_, std::move(handler)); }

private:
    BinaryMessenger& messenger_;
    std::string name_;
};

// What a plug-in gets at registration: its name and the process's messenger.
class PluginRegistrar {
public:
    PluginRegistrar(std::string pluginName, BinaryMessenger& messenger)
        : pluginName_(std::move(pluginName))
        , messenger_(messenger)
    {
    }

    const std::string& pluginName() const { return pluginName_; }
    BinaryMessenger& messenger() const { return messenger_; }

private:
    std::string pluginName_;
    BinaryMessenger& messenger_;
};

} // namespace korvane::host
