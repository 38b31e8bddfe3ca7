// The module's single plug-in object: its identifier, its resource file and its factories.
#pragma once

#include "IPlugIn.h"
#include "KedString.h"

class PlugIn : public IPlugIn {
 public:
  PlugIn() = default;
  bool16 Load(ISession* session) override;
  bool16 IsReady() override { return kTrue; }
  bool16 NeedsStartupCall() override { return kFalse; }
  bool16 CanUnload() override { return kTrue; }
  void Unloading() override {}
  PluginID GetPluginID() const override { return fPluginID; }
  void SetPluginID(PluginID id) override { fPluginID = id; }
  IDFile GetResourceFile() const override;
  void LoadFactories(PluginID pluginID, ISession* session) override;
  ~PlugIn() override = default;

 private:
  PluginID fPluginID = 0;
};

// The module-wide empty string: the "" answer of name queries.
extern const KedString kEmptyKedString;

extern "C" KED_EXPORT IPlugIn* GetPlugIn();
