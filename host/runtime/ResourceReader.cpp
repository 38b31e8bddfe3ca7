// Placeholder until the resource reader lands.
#include "ResourceData.h"

bool ReadModuleResources(const std::string& modulePath, ResourceData* out, std::string* error) {
  if (error) *error = "no resource reader";
  return false;
}
