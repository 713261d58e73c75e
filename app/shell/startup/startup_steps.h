#pragma once

#include <string>

class QWidget;

namespace korvane {

// The steps of start-up that lean on other parts of the application, one function each.

// Matches the texts' locale from the system; answers its string form, "AppLocale.en" or "AppLocale.ja".
std::string adoptDeviceLocale();

// Registers the embedded keycap font's resource and its licence text, read lazily.
void registerKeycapFont();
// Adds the keycap font to the font database on a worker thread; after registerKeycapFont().
void loadKeycapFont();
// The family name the keycaps draw with, or empty when the font did not load.
std::string keycapFontFamily();

// Builds the font database on a worker thread, so the first frame's first text finds it ready.
void prepareFontsInBackground();

// Gives every window the application's icon.
void setApplicationIcon();

// Builds the list of the two keyboard models from the product profiles.
void buildKeyboardModels();

// Puts the texts above the given view, so that it follows the current locale.
QWidget* wrapInTranslationProvider(QWidget* child);

} // namespace korvane
