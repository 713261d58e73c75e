#include "keyboard/online/online_status_stream.h"

#include "keyboard/online/online_poll_generator.h"

namespace korvane {

OnlineStatusStream::OnlineStatusStream(ReadOnlineInfo read, std::chrono::milliseconds interval)
    : read_(std::move(read)), interval_(interval) {
  start();
}

OnlineStatusStream::~OnlineStatusStream() { disposeGenerator(); }

void OnlineStatusStream::refresh() {
  disposeGenerator();
  latest_.reset();
  error_ = nullptr;
  start();
}

void OnlineStatusStream::start() {
  generator_ = new OnlinePollGenerator(read_, interval_, this);
  generator_->round();
}

void OnlineStatusStream::disposeGenerator() {
  if (generator_) generator_->dispose();
  generator_ = nullptr;
}

void OnlineStatusStream::deliver(const OnlineStatus& status) {
  latest_ = status;
  emit changed();
}

void OnlineStatusStream::fail(std::exception_ptr error) {
  error_ = std::move(error);
  generator_ = nullptr;
  emit changed();
}

}  // namespace korvane
