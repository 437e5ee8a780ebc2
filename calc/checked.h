#pragma once

namespace tarvelo {

// Floating-point failures end a computation: these throw Failure instead of
// yielding an infinity or NaN ("Floating point overflow", "Floating point
// division by zero", "Invalid floating point operation").
double Checked(long double value);
double CheckedDiv(long double num, long double den);

} // namespace tarvelo
