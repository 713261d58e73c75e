#pragma once

#include <QWidget>

#include <functional>

namespace korvane {

class LoadingPage;

// The loading view of start-up: the loading page with its caption.
class AppStartupLoadingView : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* caption = "init applicaiton ...";
    explicit AppStartupLoadingView(QWidget* parent = nullptr);
    LoadingPage* page() const { return page_; }

private:
    LoadingPage* page_;
};

// The error view of start-up: the failure and a "Retry" button.
class AppStartupErrorView : public QWidget {
    Q_OBJECT

public:
    AppStartupErrorView(const QString& message, std::function<void()> onRetry, QWidget* parent = nullptr);
    QString message() const { return message_; }

private:
    QString message_;
};

} // namespace korvane
