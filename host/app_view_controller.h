#pragma once

#include <QLibrary>
#include <QStringList>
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
    // Where the application library is looked for, in order: next to the executable (a build), then
    // the installed program's library folder. Tests name other places (or none that exists).
    static QStringList defaultLibraryLocations();
    explicit AppViewController(const QStringList& libraryLocations = defaultLibraryLocations(), QWidget* parent = nullptr);

    // The plug-ins that registered, by their registered names, in order.
    const std::vector<QString>& registeredPlugins() const { return registered_; }
    // A plug-in registers under its name; its channels become children of this view.
    QObject* registrarForPlugin(const QString& pluginName);
    BinaryMessenger& messenger() { return messenger_; }

    bool libraryLoaded() const { return entry_ != nullptr; }
    // What a user or packager has to fix: the library file that is missing or damaged, the reason
    // the loader gave for the file that is there, or the entry function the library lacks.
    QString loadError() const { return loadError_; }

private:
    bool load(const QStringList& locations);
    void runEntry();

    QLibrary library_;
    using Entry = void (*)(QObject*);
    Entry entry_ = nullptr;
    QString loadError_;
    std::vector<QString> registered_;
    BinaryMessenger messenger_;
};

} // namespace korvane::host
