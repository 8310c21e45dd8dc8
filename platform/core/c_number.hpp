#pragma once
// Decimal numbers read and written in the C locale, whatever the user's
// locale says (settings files must read the same everywhere).

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// A decimal number: optional blanks, optional sign, digits with an optional
// point and fraction (at least one digit), optional exponent (e or E,
// optional sign, digits), optional blanks. No hexadecimal, "inf" or "nan".
std::optional<double> parse_c_decimal(std::string_view text);
// The "%g" form: six significant digits, no trailing zeros.
std::string format_c_g(double value);

}  // namespace plat
