// The text export of an acoustic-Doppler current profiler (ADCP): one crossing of the river.
//
// Two lines of notes and a line of settings are followed by the ensembles, one for each vertical.
// An ensemble has six lines (time, depth readings, distances, position, discharges, and the number
// of bins with the unit words) and then a line for each bin, that is, each layer of the water.
// Numbers are separated by blanks; a word that is no number, or is missing, counts as 0. A number
// beyond the range of a float is a fault of the file, which is then taken as a whole or not at all.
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
  kPointLimit,      // There is more than the kMaxPoints ensembles that were read.
  kDamaged,         // The file ends inside its header or inside the ensemble behind those read.
  kNumberTooLarge,  // A line holds a number that a float cannot hold: no ensemble is read.
};

struct Transect {
  Lines Notes;  // Trimmed; empty ones are left out.
  Units UnitsFlag = Units::kUs;
  std::vector<Ensemble> Ensembles;
  float Flow = 0;  // summed up by the instrument as far as the last of the ensembles
  TransectEnd End = TransectEnd::kComplete;
  int FaultyLine = 0;  // For kNumberTooLarge: the first such line, counted from 1.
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
