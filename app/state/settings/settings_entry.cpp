/*
 * Turns a settings-file refusal into a log warning for the session. refusalReasonText gives a
 * short reason for each refusal reason, and logPreferenceStoreRefusal puts it in one warning with
 * the file's path.
 */
#include "state/settings/settings_entry.h"

namespace korvane {

std::string refusalReasonText(PreferenceStoreRefusal::Reason reason)
{
    switch (reason) {
    case PreferenceStoreRefusal::Reason::tooLarge:
        return "larger than 1 MB";
    case PreferenceStoreRefusal::Reason::fifo:
        return "a FIFO";
    case PreferenceStoreRefusal::Reason::folder:
        return "a folder";
    case PreferenceStoreRefusal::Reason::unreadable:
        return "cannot be read: permission denied";
    case PreferenceStoreRefusal::Reason::unwritable:
        return "cannot be written: permission denied";
    case PreferenceStoreRefusal::Reason::notRegular:
        // Falls through to the shared text below, which also covers any value outside the
        // enumerators.
        break;
    }
    return "not a regular file";
}

void logPreferenceStoreRefusal(const PreferenceStoreRefusal& refusal)
{
    // One line holds the path, the reason and what it means for the session.
    appLogger().warning("The settings file " + refusal.file + " was not read (" + refusalReasonText(refusal.reason) + "): the defaults are used; changes to the settings last until quit, and the file is left as it is");
}

} // namespace korvane
