// Records as bytes: field after field, little-endian, no separators.
//
// A layout is written down once, as a function template that serves both directions:
//
//   void Layout(auto& io, auto& point) {
//     io.Single(point.Station);
//     io.Singles(point.Velocities);
//   }
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vardune {

class RecordWriter {
 public:
  // Takes an int, or an enum whose values are the file's.
  template <typename Integer>
  void Int16(Integer value) {
    Unsigned(static_cast<std::uint32_t>(value), 2);
  }
  void Int32(int value) { Unsigned(static_cast<std::uint32_t>(value), 4); }
  void Flag(bool value, int stored_true = -1) { Int16(value ? stored_true : 0); }
  void Single(float value);
  void Singles(std::span<const float> values);

  // Cut or blank-padded to `width`; an empty text was never filled and is written as NULs.
  void Text(std::string_view text, std::size_t width);
  void Skip(std::size_t count) { bytes_.append(count, '\0'); }

  // False once a NaN or an infinity has been written: such bytes must not be saved.
  bool AllFinite() const { return all_finite_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  void Unsigned(std::uint32_t value, int width);

  std::string bytes_;
  bool all_finite_ = true;
};

// Reading past the end gives zeros, so a caller reads a whole record and then asks Ok().
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : rest_(bytes) {}

  template <typename Integer>
  void Int16(Integer& value) {
    value = static_cast<Integer>(static_cast<std::int16_t>(Unsigned(2)));
  }
  void Int32(int& value) { value = static_cast<std::int32_t>(Unsigned(4)); }
  void Flag(bool& value, int /*stored_true*/ = -1) { value = Unsigned(2) != 0; }
  void Single(float& value);
  void Singles(std::span<float> values);

  // The field at its full width with NULs as blanks; empty when it was never filled.
  void Text(std::string& text, std::size_t width);
  void Skip(std::size_t count) { Take(count); }

  // False once the bytes have run out or a number was not finite.
  bool Ok() const { return ok_; }
  std::size_t Remaining() const { return rest_.size(); }

 private:
  std::string_view Take(std::size_t count);
  std::uint32_t Unsigned(int width);

  std::string_view rest_;
  bool ok_ = true;
};

}  // namespace vardune
