#pragma once
// Numbers as text, always with a point, whatever the locale: the program's fixed and general
// formats, and the strict number parser of decimal input.
#include <QString>

namespace vl {

// x in fixed notation with `decimals` decimals, right-aligned in `width` characters (never cut).
// The value is first taken to 18 significant digits and the last kept digit is rounded half away
// from zero, so 2.675 gives "2.68" and 0.125 gives "0.13". A value that rounds to zero has no
// minus sign. NaN and infinities give "NAN", "INF" and "-INF".
QString formatFixed(long double x, int decimals, int width = 0);

// x in the general format of 15 significant digits: fixed while the decimal exponent lies in
// -4..14 ("0.0001", "123.5", "100000000000000"), else scientific ("1E15", "1.5E-5").
QString formatGeneral(long double x);

// Parses a whole text as a number with a point: optional blanks, sign, digits with an optional
// point, optional exponent. Returns false (and leaves out untouched) when it is not a number
// or lies beyond the range of long double.
bool parseFloat(const QString &text, long double &out);

} // namespace vl
