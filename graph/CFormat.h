// C formatting and number scanning in the C numeric locale, whatever locale the program
// runs in: files and settings always get a decimal point, never a decimal comma.
#pragma once

#include <string>

// snprintf with the format and arguments, any length; the C numeric locale.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// True when the format holds exactly one conversion and it takes a double ("%lf",
// "%18.15lf", "%.3e", ...); "%%" is allowed anywhere.
bool IsSingleDoubleFormat(const char* format);

// The C library's scanner of a double ("%lf") in the C locale: it skips leading white
// space and reads the number at the front of the text; ok (when given) tells whether one
// was read. What the program reads goes through ParseWholeDouble, which takes a value
// too small for a double from here, as the C library rounds it.
double ScanDouble(const std::string& text, bool* ok = nullptr);
