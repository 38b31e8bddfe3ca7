// The desktop shell: kedhost's Qt face. Opens a document window on the document (or the built-in
// sample), with the plug-ins' menu entries, runs their dialogs as native Qt dialogs and shows
// alerts as message boxes, until the last window closes.
#pragma once

#include <string>
#include <vector>

class Session;

struct ShellOptions {
  // The document to open; empty: the built-in sample document.
  std::string fDocumentPath;
  // Characters per line the document is shown at (Document::OpenAtMeasure); 0: its own.
  int fMeasure = 0;
  // Opens the plug-in's first menu entry (the Kinsoku Set editor) once the window is shown.
  bool fOpenEditor = false;
  // When set: once the window (and the editor, with fOpenEditor) is shown, writes a screenshot
  // of the screen's windows to this PNG file and quits instead of waiting for the user.
  std::string fScreenshotPath;
  // When set: the JSON state is written to this file on each SIGUSR1 (StateFile).
  std::string fStateFile;
  // Problems met while the program started (plug-ins that were not loaded), shown in one warning
  // once the window is up; not in a screenshot run, which waits for no one.
  std::vector<std::string> fWarnings;
};

// Runs the shell on session (whose plug-ins are loaded) and answers the program's exit code:
// 0, or 1 when the document cannot be opened or the screenshot cannot be written.
int RunDesktopShell(Session& session, const ShellOptions& options);
