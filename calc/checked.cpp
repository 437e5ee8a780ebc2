#include "calc/checked.h"

#include <cmath>

#include "calc/failure.h"

namespace tarvelo {

double Checked(long double value) {
  if (std::isnan(value)) throw Failure("Invalid floating point operation");
  if (std::isinf(value)) throw Failure("Floating point overflow");
  const double narrowed = static_cast<double>(value);
  if (std::isinf(narrowed)) throw Failure("Floating point overflow");
  return narrowed;
}

double CheckedDiv(long double num, long double den) {
  if (std::isnan(num) || std::isnan(den)) throw Failure("Invalid floating point operation");
  if (den == 0) {
    if (num == 0) throw Failure("Invalid floating point operation");
    throw Failure("Floating point division by zero");
  }
  return Checked(num / den);
}

} // namespace tarvelo
