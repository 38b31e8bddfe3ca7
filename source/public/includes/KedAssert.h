// The host's assertion channel: records an internal fault with its source and line; never stops the program.
#pragma once

#include "KedTypes.h"

// file is the reporting source as the reporter names it (a tree path without extension).
KED_EXPORT void KedReportAssertion(const char* message, const char* file, int32 line);
