#pragma once

#include "editor/key_action/filter.h"
#include "editor/param_editors/parameter_editor.h"

#include <cstdint>
#include <functional>

class QObject;
class QWidget;

namespace korvane {

class KeyActionDialog;
class ProviderContainer;

// What showKeyActionDialog is given, for a dialog built now or ahead. `owner` asks for it and
// `slot` tells what for (a key: its layer and index); `miniMap` makes the mini map, if any.
struct KeyActionDialogRequest {
    QObject* owner = nullptr;
    std::int64_t slot = 0;
    QWidget* parent = nullptr;
    Filter filter = Filter::layer;
    BehaviorPtr behavior;
    std::function<QWidget*()> miniMap;
    BehaviorChanged onChanged;
};

// Builds the dialog that the request would open, hidden and in idle slices, a part a turn: made,
// polished and laid out before the click, so that the click only shows it. One at a time: a
// request from another owner or slot replaces it. A change of theme, language or the loaded
// configuration drops it, as its owner going does; so does the pointer leaving the key.
void prepareKeyActionDialog(ProviderContainer& container, KeyActionDialogRequest request);

// Drops what is prepared for this owner.
void dropPreparedKeyActionDialog(const QObject* owner);

// Opens the dialog over the parent's window, the one prepared for the same owner, slot and
// behavior when there is one (what is left of it is built now), else a new one. It deletes itself
// when closed.
KeyActionDialog* showKeyActionDialog(ProviderContainer& container, KeyActionDialogRequest request);

} // namespace korvane
