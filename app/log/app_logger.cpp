#include "app_logger.h"

namespace korvane {

namespace {
class SilentLogger final : public AppLogger {
protected:
    void log(Level, const std::string&, const std::string*, const std::string*) override {}
};
} // namespace

AppLogger& appLogger()
{
    static SilentLogger silent;
    return silent;
}

} // namespace korvane
