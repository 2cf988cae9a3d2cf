// Tones, in clock ticks of about 55 ms. Under a script they take no time.
#pragma once

namespace vardune {

// Sounds and waits. A frequency below 37 Hz does neither.
void SpeakerTone(int frequency, int ticks);

// A tone as data; the default one is silence.
struct Tone {
  int Frequency = 0;
  int Ticks = 0;
};

inline void SpeakerTone(Tone tone) { SpeakerTone(tone.Frequency, tone.Ticks); }

}  // namespace vardune
