// Why a text typed into a box is no number, as every box's refusal says it. The reading is
// the program's one parse (ParseWholeDouble, ParseWholeLong); a number written with a
// decimal comma ("-3,5") is told as what it is, with the number it stands for written as
// the box takes it ("-3.5"), not as a text that is no number at all.
#pragma once

#include <string>

// The messages for a typed text that is no number.
inline constexpr const char* kEnterNumber = "Please enter a number.";
inline constexpr const char* kEnterInteger = "Please enter an integer.";

// Empty where the text is one finite number; "Please enter a number." for a text that is
// none, or, for a number written with a comma, the number as the box takes it in each
// reading the comma may have (CommaReadings): `"-3,5" has a decimal comma; please enter the
// number with a decimal point: -3.5.`, `"1,000,000" has thousands separators; please enter
// the number without them: 1000000.`, and for "3,000" both 3.000 and 3000.
std::string NoNumberReason(const std::string& text);
// Empty where the text is one whole number; "Please enter an integer." otherwise.
std::string NoIntegerReason(const std::string& text);
// Empty where the text is one whole number from nMin to nMax (written as such, "25", or
// otherwise, "2.5e1"); else "Please enter a whole number of Hz between 1 and 30000." (unit
// "Hz"), led by `"25,5" has a comma; ` for a text with a comma: a box that keeps whole
// numbers takes no fraction, and no advice names one.
std::string NoWholeNumberReason(const std::string& text, long nMin, long nMax, const char* unit);
