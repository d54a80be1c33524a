// The system clock, injected so reports and presets can be tested.
#pragma once

namespace hx {

struct LocalDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() const = 0;
};

// Reads the local time of the machine.
class SystemClock : public Clock {
 public:
  LocalDateTime Now() const override;
};

// Always answers the same moment (tests, benchmarks).
class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalDateTime t) : t_(t) {}
  LocalDateTime Now() const override { return t_; }
  void Set(LocalDateTime t) { t_ = t; }

 private:
  LocalDateTime t_;
};

}  // namespace hx
