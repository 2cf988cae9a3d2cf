// The suite's error numbers, and the two ways in which an operation returns its failure.
#pragma once

#include <concepts>
#include <utility>
#include <variant>

namespace vardune {

// Users see these numbers and quote them, so they never change.
enum class ErrorCode {
  kNone = 0,
  kIllegalFunction = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kWriteFault = 25,
  kOutOfPaper = 27,
  kBadHandle = 52,
  kFileNotFound = 53,
  kDeviceError = 57,
  kDiskFull = 61,
  kDamagedFile = 62,  // It ends early, or holds what its format does not allow.
  kBadFileName = 64,
  kDirectoryFull = 67,
  kUnknownUnit = 68,
  kWriteProtected = 70,
  kDriveNotReady = 71,
  kUnknownMedia = 72,
  kNotSameDevice = 74,
  kAccessDenied = 75,
  kPathNotFound = 76,
  kInvalidDrive = 77,
  kTooManyOpenFiles = 78,
  kNoDriveGiven = 82,
  kBufferTooSmall = 83,
  kLockViolation = 85,
  kSharingViolation = 86,
  kReadOnlyFile = 87,
  kOther = 127,
};

// Success (`return {};`) or an error number (`return ErrorCode::kDiskFull;`). True on success.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(ErrorCode error) : error_(error) {}

  explicit operator bool() const { return error_ == ErrorCode::kNone; }
  ErrorCode Error() const { return error_; }

 private:
  ErrorCode error_ = ErrorCode::kNone;
};

// A value or the reason why there is none. True when there is a value.
template <typename T, typename E = ErrorCode>
class [[nodiscard]] Result {
 public:
  Result(const T& value) : held_(std::in_place_index<0>, value) {}
  Result(T&& value) : held_(std::in_place_index<0>, std::move(value)) {}
  Result(E error) : held_(std::in_place_index<1>, std::move(error)) {}

  explicit operator bool() const { return held_.index() == 0; }
  T& operator*() & { return std::get<0>(held_); }
  const T& operator*() const& { return std::get<0>(held_); }
  T operator*() && { return std::get<0>(std::move(held_)); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  T ValueOr(T fallback) const {
    if (*this) return **this;
    return fallback;
  }

  // A default-made E (ErrorCode::kNone) when there is a value.
  E Error() const { return *this ? E{} : std::get<1>(held_); }

 private:
  std::variant<T, E> held_;
};

}  // namespace vardune
