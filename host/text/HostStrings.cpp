// Placeholder until the host's string tables land.
#include "runtime/Translations.h"

void AddHostStrings(Translations&) {}
