// What the desktop shell's application is: its names (those of its desktop file, so that the
// desktop pairs its windows with the file's icon), the Fusion style, the icon of every window, and
// Qt's own translations (standard dialogs and buttons) for the session's locale.
//
// Choices of this face: Qt's translations are read from the program's data folder (a copy
// installed with it, see ProgramFolders), else from Qt's own folder.
#pragma once

class QApplication;
class Session;

void SetUpShellApplication(QApplication& app, Session& session);
