// The bytes of a file of the device tests' data folder (empty when it is missing).
#pragma once

#include "tests/support/TestFiles.h"

#include <string>

inline std::string ReadFile(const std::string& name)
{
    return ReadFileBytes(std::string(MORVANE_TEST_DATA_DIR) + "/" + name);
}
