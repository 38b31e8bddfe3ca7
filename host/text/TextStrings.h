// Keys of the host's own string tables (TextStrings.cpp) that its code looks up.
#pragma once

// What the proposed name of a new set adds to the name of the set it copies (" copy").
inline constexpr const char* kCopySuffixKey = "kKinsokuSetCopySuffix";
