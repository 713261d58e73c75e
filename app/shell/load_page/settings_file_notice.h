#pragma once

class QWidget;

namespace korvane {

struct PreferenceStoreRefusal;
class PreferenceStore;

// The warning that the user's settings file was not read: which file, why, and that changes to
// the settings last until quit. It stays for the session; there is nothing to dismiss it for.
QWidget* buildSettingsFileNotice(const PreferenceStoreRefusal& refusal, QWidget* parent);

// The notice when the store refused the user's settings file, else nothing.
QWidget* settingsFileNoticeOf(const PreferenceStore& store, QWidget* parent);

} // namespace korvane
