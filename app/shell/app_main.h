#pragma once

class QObject;

namespace korvane {

// The application's entry, called by the host's embedder once its plug-ins are registered.
// `engine` is the embedder's view: the window content and the parent of the plug-in channels.
void appMain(QObject* engine);

} // namespace korvane
