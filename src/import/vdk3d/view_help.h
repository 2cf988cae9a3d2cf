// The help boxes of the two views; for Ui::ShowGraphHelp.
#pragma once

#include "platform/keys.h"

namespace vardune::import {

constexpr int kRotatableHelpTopic = 2;
constexpr int kSteppedHelpTopic = 4;

KeyCode Show3dHelp(int topic);

}  // namespace vardune::import
