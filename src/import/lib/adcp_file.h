// The text export of an acoustic-Doppler current profiler (ADCP): one crossing of the river.
//
// Two lines of notes and a line of settings are followed by the ensembles, one for each vertical.
// An ensemble has six lines (time, depth readings, distances, position, discharges, and the number
// of bins with the unit words) and then a line for each bin, that is, each layer of the water.
// Numbers are separated by blanks. A file is taken as a whole or not at all: every line but the
// notes holds numbers only (but for the unit words), at least as many as are read from it, and the
// ensembles run to the end of the file. So a decimal comma, a tab, a line too many or too few, a
// second crossing behind the first, or a number beyond the range of a float refuses the file.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"
#include "toolkit/data/study.h"
#include "toolkit/text/lines.h"

namespace vardune::import {

// In feet and ft/sec, or in metres and m/sec.
struct Ensemble {
  float Station = 0;   // the distance made good
  float Depth = 0;     // mean of the readings that lie below the instrument's blind zone
  float Velocity = 0;  // mean of the good bins
};

enum class TransectEnd {
  kComplete,
  kPointLimit,      // There are more than kMaxPoints ensembles; the first kMaxPoints are read.
  kNotText,         // The instrument's binary recording.
  kDamaged,         // The file ends inside its header or inside the ensemble on FaultyLine.
  kNoEnsembles,     // The file ends with its header.
  kLineDoesNotFit,  // FaultyLine is not a line of the export, for the reason in Fault.
  kNumberTooLarge,  // FaultyLine holds a number that a float cannot hold.
};

enum class LineFault {
  kNone,
  kNotANumber,     // a word where a number belongs, such as one with a decimal comma
  kTooFewNumbers,  // fewer numbers than are read from the line
  kNoBinCount,     // the line of the unit words does not begin with a whole number
  kNoUnitWords,
};

// Nothing of a file is read unless it ends kComplete or kPointLimit.
struct Transect {
  Lines Notes;  // Trimmed; empty ones are left out.
  Units UnitsFlag = Units::kUs;
  std::vector<Ensemble> Ensembles;
  float Flow = 0;         // summed up by the instrument as far as the last of the ensembles
  int EnsembleCount = 0;  // in the file, those beyond kMaxPoints included
  TransectEnd End = TransectEnd::kComplete;
  int FaultyLine = 0;  // counted from 1
  LineFault Fault = LineFault::kNone;
  // The faulty line stands where an ensemble would begin behind the last whole one: what follows
  // there may be a second crossing, or lines that the instrument's program added.
  bool BehindTheEnsembles = false;

  bool IsRead() const { return End == TransectEnd::kComplete || End == TransectEnd::kPointLimit; }
};

Transect DecodeAdcpFile(std::string_view bytes);

// What tells one file from another: its header and the start of its first ensemble.
struct AdcpFileInfo {
  std::array<std::string, 2> Notes;
  float CellLength = 0;
  float CellCount = 0;
  float Year = 0;
  float Month = 0;
  float Day = 0;
  float Hour = 0;
  float Minute = 0;
  float ElapsedDistance = 0;
  float DistanceMadeGood = 0;
  int BinCount = 0;
  std::string UnitWords;
  Lines FirstBins;  // Up to two.
};

// False for the instrument's own binary recordings, which often lie beside their exports.
bool BeginsAsText(std::string_view bytes);

// kDamagedFile for a file that does not begin as plain text, or ends too early.
Result<AdcpFileInfo> DescribeAdcpFile(std::string_view bytes);

}  // namespace vardune::import
