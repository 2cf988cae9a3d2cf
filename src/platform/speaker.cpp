/*
 * Passes a tone on to the host unless it is too low or has no length.
 */
#include "platform/speaker.h"

#include "platform/hosts/host.h"

namespace vardune {

void SpeakerTone(int frequency, int ticks) {
  constexpr int kLowestFrequency = 37;
  if (frequency >= kLowestFrequency && ticks > 0) TheHost().Play({frequency, ticks});
}

}  // namespace vardune
