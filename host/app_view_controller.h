#pragma once

#include <QLibrary>
#include <QWidget>

#include <memory>
#include <vector>

#include "method_channel.h"

namespace korvane::host {

// The embedder's view: the window's content, the registry the plug-ins register with, and the
// loader of the application library, whose entry it runs once the plug-ins are registered.
class AppViewController : public QWidget {
    Q_OBJECT

public:
    // The library next to the executable by default; tests name another (or none).
    static QString defaultLibraryPath();
    explicit AppViewController(const QString& libraryPath = defaultLibraryPath(), QWidget* parent = nullptr);

    // The plug-ins that registered, by their registered names, in order.
    const std::vector<QString>& registeredPlugins() const { return registered_; }
    // A plug-in registers under its name; its channels become children of this view.
    QObject* registrarForPlugin(const QString& pluginName);
    BinaryMessenger& messenger() { return messenger_; }

    bool libraryLoaded() const { return entry_ != nullptr; }
    QString loadError() const { return loadError_; }

private:
    void runEntry();

    QLibrary library_;
    using Entry = void (*)(QObject*);
    Entry entry_ = nullptr;
    QString loadError_;
    std::vector<QString> registered_;
    BinaryMessenger messenger_;
};

} // namespace korvane::host
