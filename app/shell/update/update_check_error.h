#pragma once

#include <stdexcept>
#include <string>

namespace korvane {

// Why an update check failed. The dialog only tells a time-out from everything else.
class UpdateCheckError : public std::runtime_error {
public:
    enum class Kind {
        format, // the address, the document or a version did not pass its check
        type, // a document field holds another JSON kind than the one it is read as
        status, // the server answered outside 200..299
        network, // no answer: connection, TLS or a refused redirect
        timeout, // the request's 10 s or the dialog's 12 s ran out
    };

    UpdateCheckError(Kind kind, const std::string& message)
        : std::runtime_error(message)
        , kind_(kind)
    {
    }

    Kind kind() const { return kind_; }
    bool isTimeout() const { return kind_ == Kind::timeout; }

private:
    Kind kind_;
};

} // namespace korvane
