#pragma once

// Every behavior class.
#include "model/behavior/behavior.h"
#include "model/behavior/bluetooth_behaviors.h"
#include "model/behavior/command_behaviors.h"
#include "model/behavior/key_behaviors.h"
#include "model/behavior/layer_behaviors.h"
#include "model/behavior/macro_behaviors.h"
#include "model/behavior/no_parameter_behaviors.h"
