// What F1 shows in PELDOR's worksheets and prompts.
#pragma once

#include "platform/keys.h"

namespace vardune::habitat {

constexpr int kJobNameTopic = 334;
constexpr int kSearchDistanceTopic = 8002;
constexpr int kVelocityLimitTopic = 8003;
constexpr int kInitialVelocityTopic = 8004;
constexpr int kScanMethodTopic = 8010;
constexpr int kLimitMethodTopic = 8011;
constexpr int kCurveSetsTopic = 8801;

// Returns the key that closed the box.
KeyCode ShowFieldHelp(int topic);

}  // namespace vardune::habitat
