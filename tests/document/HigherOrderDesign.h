// A design of higher orders as another program writes its coefficient file: two filters of
// five coefficients, each denominator two sections' multiplied (poles at 0.9 and 0.8, and
// inside 0.71), no title.
#pragma once

#include <string>

inline const std::string kFourthOrderCoefficients = "   b0 b1 b2 b3 b4\r\n"
                                                    "   0.9 -3.6 5.4 -3.6 0.9\r\n"
                                                    "   1.0 -3.0 3.5 -2.0 0.5\r\n"
                                                    "   a0 a1 a2 a3 a4\r\n"
                                                    "   1.0 -3.4 4.33 -2.448 0.5184\r\n"
                                                    "   1.0 -1.5 1.25 -0.5 0.125\r\n";
